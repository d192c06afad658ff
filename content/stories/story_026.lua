-- Tutorial. After the first draw: on to the deck.
function main()
  local s = ClassBind()
  bgYPos(s, 151)
  rightMessage(s, "ナビ子", 136, "でも、呼んだだけでは戦えません。\n次は、いっしょに戦う\nデッキを組みましょう。")
  colorChangeMessage(s, "デッキ", 255, 210, 63)
end
