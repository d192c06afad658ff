-- Tutorial. Deck: the other decks.
function main()
  local s = ClassBind()
  bgYPos(s, 151)
  rightMessage(s, "ナビ子", 136,
    "デッキは全部で9種類。\n右の矢印で次のデッキを見たら、\n左の矢印でもどってきてください。")
  colorChangeMessage(s, "9種類", 255, 210, 63)
end
