-- Paid in full.
function main()
  local s = ClassBind()
  bgm(s, "story_daily")
  bg(s, 1)
  se(s, 39)
  rightMessage(s, "店長", 101, "助かったよ。はい、お礼。\nところで今日、限定版が入ってね。")
  leftMessage(s, "ソウタ", 115, "ください！")
  rightMessage(s, "ナビ子", 123, "コインが店内で一周しました。")
end
