-- Tutorial. Training: cards.
function main()
  local s = ClassBind()
  bgYPos(s, 721)
  rightMessage(s, "ナビ子", 136,
    "「カード装備」では、新しいカードを\nアンロックしたり、バトルに\n持っていくカードを選んだりします。")
  colorChangeMessage(s, "「カード装備」", 255, 210, 63)
end
