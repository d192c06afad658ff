-- Tutorial. Battle: the end-turn button.
function main()
  local s = ClassBind()
  bgYPos(s, 691)
  leftMessage(s, "ナビ子", 136, "できることがなくなったら、\n「ターン終了」をタップ。\n相手の番になります。")
  colorChangeMessage(s, "ターン終了", 255, 210, 63)
end
