-- Tutorial. Training: on to the first level.
function main()
  local s = ClassBind()
  bgYPos(s, 721)
  leftMessage(s, "ナビ子", 130, "今回はレベルを上げましょう。\n「能力UP」をタップしてください。")
  colorChangeMessage(s, "「能力UP」", 255, 210, 63)
end
