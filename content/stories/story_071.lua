-- The flames rise just before the fight.
function main()
  local s = ClassBind()
  bgm(s, "story_tense")
  bg(s, 7)
  rightMessage(s, "炎上だるま", 213, "さあ、何か言ってみろ。\n一行だけ切り取って燃やしてやる。")
  leftMessage(s, "ソウタ", 111, "推しが、今日も、尊い！")
  se(s, 26)
  rightMessage(s, "炎上だるま", 213, "くっ、燃やすところがない！")
end
