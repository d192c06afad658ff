-- Tutorial. Battle: the first card has been used.
function main()
  local s = ClassBind()
  bgYPos(s, 151)
  rightMessage(s, "ナビ子", 135, "お見事です！\nカプセルは育ててからぶつける。\nこれが勝利のコツですよ。")
  colorChangeMessage(s, "育ててからぶつける", 255, 210, 63)
end
