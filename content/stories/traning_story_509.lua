-- The all-round exam.
function main()
  local s = ClassBind()
  bg(s, 6)
  rightMessage(s, "スタッフ", 106,
    "ヲタク総合検定、受付中でーす。\n筆記、面接、持久走、\nそれから妄想の実技がありまーす。")
  leftMessage(s, "ナビ子", 122, "妄想の実技。")
  rightMessage(s, "スタッフ", 106, "五つの能力、ぜんぶ見まーす。")
end
