-- Tip: the preview.
function main()
  local s = ClassBind()
  bg(s, 0)
  centerMessage(s, "ナビ子", 100,
    "カードをタップすると、\n効果の対象になるカプセルが\n光ります。使う前に確かめましょう。")
  colorChangeMessage(s, "タップ", 255, 210, 63)
end
