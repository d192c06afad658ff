-- The shelves are full again.
function main()
  local s = ClassBind()
  bgm(s, "story_daily")
  bg(s, 3)
  se(s, 29)
  rightMessage(s, "店長", 101, "ありがとう！　在庫が戻ったよ。\nお一人様一点まで、だ。")
  leftMessage(s, "ソウタ", 115, "じゃあ、おれも一点！")
  rightMessage(s, "ナビ子", 100, "その前に、部屋の十七箱を\n組み立てましょうね。")
  leftMessage(s, "ソウタ", 113, "数えてたのか……。")
  rightMessage(s, "ナビ子", 100, "手ごわくなってきました。\n育成でヲタをきたえておくと\n安心ですよ。")
  colorChangeMessage(s, "育成", 255, 210, 63)
end
