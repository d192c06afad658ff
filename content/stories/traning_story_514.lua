-- New Year's marathon.
function main()
  local s = ClassBind()
  bg(s, 0)
  se(s, 30)
  centerMessage(s, "ナビ子", 120, "あけましておめでとうございます！\n今年の抱負は決まりましたか？")
  centerMessage(s, "ナビ子", 124, "「全五十話の一挙放送を完走する」\n……初日に達成しそうですね。")
end
