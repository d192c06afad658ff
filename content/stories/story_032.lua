-- Tutorial. Deck: its trait.
function main()
  local s = ClassBind()
  bgYPos(s, 151)
  rightMessage(s, "ナビ子", 136, "デッキにはそれぞれ特性があって、\n引きやすいカードが変わります。")
  colorChangeMessage(s, "特性", 255, 210, 63)
  rightMessage(s, "ナビ子", 130, "これで準備はばっちり。\n「ヲタ活」へ行きましょう！")
  colorChangeMessage(s, "「ヲタ活」", 255, 210, 63)
end
