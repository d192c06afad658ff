-- Tutorial. Training: the power-up button.
function main()
  local s = ClassBind()
  bgYPos(s, 591)
  leftMessage(s, "ナビ子", 136, "ためた力は、使ってはじめて\n強さになります。\n「パワーアップ」をタップ！")
  colorChangeMessage(s, "「パワーアップ」", 255, 210, 63)
end
