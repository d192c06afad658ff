-- Tutorial. Battle: the opponent's turn.
function main()
  local s = ClassBind()
  bgYPos(s, 151)
  rightMessage(s, "ナビ子", 131, "相手の番です。来ますよ！\n上に並んでいるのが、\n相手のカードとカプセルです。")
  colorChangeMessage(s, "相手の番", 255, 210, 63)
end
