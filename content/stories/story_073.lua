-- The eve of the great festival.
function main()
  local s = ClassBind()
  bgm(s, "story_tense")
  allbg(s, 6, 100, 100, 150)
  textPoint(s, "最終章\n決戦！大ヲタ祭", 320, 620, 2, 44)
  bg(s, 0)
  rightMessage(s, "博士", 104, "やつらは会場の地下に\n巨大なカプセルを作っておる。\n来場者全員ぶんが入る大きさじゃ。")
  leftMessage(s, "ソウタ", 0, "博士、おれたちに必要なものは？")
  rightMessage(s, "博士", 104, "育成と進化。それから、\n水分と小銭と歩きやすい靴じゃ。")
  colorChangeMessage(s, "育成と進化", 255, 210, 63)
  leftMessage(s, "ソウタ", 114, "いつもの大ヲタ祭だな。行こう！")
end
