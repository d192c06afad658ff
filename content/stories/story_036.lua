-- Tutorial. Training: the push button.
function main()
  local s = ClassBind()
  bgYPos(s, 721)
  leftMessage(s, "ナビ子", 131, "気合を入れて「PUSH!」です！\n特訓が終わったら、画面を\nタップして結果を見ましょう。")
  colorChangeMessage(s, "「PUSH!」", 255, 210, 63)
end
