-- A new book after all.
function main()
  local s = ClassBind()
  bgm(s, "story_warm")
  bg(s, 6)
  flash(s)
  rightMessage(s, "修羅場のスミレ", 22, "描きたい……！\n今からコピー本、作ります！")
  leftMessage(s, "ソウタ", 110, "三部ください。読む用と、保存用と、")
  rightMessage(s, "ナビ子", 124, "布教用ですね。覚えました。\nさあ、日が暮れます。連絡橋へ！")
end
