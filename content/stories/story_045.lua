-- Tutorial. Training: the confirmation.
function main()
  local s = ClassBind()
  bgYPos(s, 151)
  rightMessage(s, "ナビ子", 136, "どれだけ強くなるか確かめたら、\n「能力UP」をタップ！")
  rightDisible(s)
  colorChangeMessage(s, "「能力UP」", 255, 210, 63)
end
