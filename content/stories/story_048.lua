-- Tutorial. The stage types: the story.
function main()
  local s = ClassBind()
  bgYPos(s, 151)
  rightMessage(s, "ナビ子", 136,
    "「ストーリー」では、街をめぐって\n無関心団と戦います。勝てば\n経験値やグッズが手に入りますよ。")
  rightDisible(s)
  colorChangeMessage(s, "「ストーリー」", 255, 210, 63)
end
