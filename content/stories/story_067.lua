-- Flames on the rooftop.
function main()
  local s = ClassBind()
  bgm(s, "story_tense")
  bg(s, 7)
  shake(s)
  se(s, 21)
  rightMessage(s, "炎上だるま", 213,
    "好きだと言うから、たたかれる。\n目立つから、燃やされる。\n何も好きにならなきゃ安全だ！")
  leftMessage(s, "ソウタ", 113, "たしかに、笑われたこともある。")
  leftMove(s, 60, 255, 0.2)
  leftMessage(s, "ソウタ", 111, "でも、好きでいた時間のほうが\nずっと楽しかった！")
  rightMessage(s, "ナビ子", 121, "よく言いました。\n消火活動、開始です！")
end
