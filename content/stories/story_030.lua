-- Tutorial. Deck: it is full.
function main()
  local s = ClassBind()
  bgYPos(s, 151)
  rightMessage(s, "ナビ子", 135, "デッキ完成です！\nバトルでは5人のHPを合わせて、\n全員のカードで戦います。")
  colorChangeMessage(s, "デッキ完成", 255, 210, 63)
end
