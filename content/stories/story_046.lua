-- Tutorial. Training: the lesson is over.
function main()
  local s = ClassBind()
  bgYPos(s, 151)
  rightMessage(s, "ナビ子", 135,
    "レベルアップ、おめでとう！\n特訓でためて、パワーアップで使う。\nこれが育成の基本です。")
  colorChangeMessage(s, "育成の基本", 255, 210, 63)
  rightMessage(s, "ナビ子", 130, "外出やグッズも試してみてください。\n思わぬ出会いがあるかも？")
end
