-- Tutorial. Training: abilities.
function main()
  local s = ClassBind()
  bgYPos(s, 721)
  leftMessage(s, "ナビ子", 136, "「能力UP」では、レベルや\n攻撃力、HPを上げられます。")
  colorChangeMessage(s, "「能力UP」", 255, 210, 63)
end
