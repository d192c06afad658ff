-- Tutorial. Training: the power-up panel.
function main()
  local s = ClassBind()
  bgYPos(s, 721)
  leftMessage(s, "ナビ子", 136, "パワーアップの方法は3つ。\n順番に説明しますね。")
  colorChangeMessage(s, "3つ", 255, 210, 63)
end
