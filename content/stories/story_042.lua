-- Tutorial. Training: menu levels.
function main()
  local s = ClassBind()
  bgYPos(s, 721)
  leftMessage(s, "ナビ子", 136, "「特訓LvUp」で特訓を強化すると、\n1回でたまる力がふえます。")
  colorChangeMessage(s, "「特訓LvUp」", 255, 210, 63)
end
