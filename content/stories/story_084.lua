-- The weekend dig.
function main()
  local s = ClassBind()
  bgm(s, "story_daily")
  bg(s, 3)
  rightMessage(s, "博士", 104, "週末は中古屋のワゴンを掘るのじゃ。\n下の地層ほど、お宝が眠っておる。")
  leftMessage(s, "ソウタ", 115, "進化に使えるグッズも出るんですか？")
  colorChangeMessage(s, "進化に使えるグッズ", 255, 210, 63)
  rightMessage(s, "博士", 104, "うむ。ただし番人がおる。\n発掘できるのは週末だけじゃぞ。")
end
