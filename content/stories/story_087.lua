-- Tip: training.
function main()
  local s = ClassBind()
  bg(s, 0)
  centerMessage(s, "ナビ子", 100, "勝てないときは育成です。\n能力を上げると、バトルでの\n攻撃力とHPがのびますよ。")
  colorChangeMessage(s, "育成", 255, 210, 63)
end
