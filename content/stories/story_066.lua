-- The singer has forgotten why she sings.
function main()
  local s = ClassBind()
  bgm(s, "story_sad")
  bg(s, 4)
  centerMessage(s, "ヒナ", 102, "歌？　ダンス？\n……べつに、どっちでもいいかな。")
  centerMove(s, 320, 235, 0.6)
  leftMessage(s, "ソウタ", 113, "そんな。雨の日も、客が三人の日も、\n全力で歌ってたじゃないか。")
  centerDisible(s)
  bgm(s, "story_comic")
  rightMessage(s, "パリピ先輩", 205, "ウェーイ！　ハコ空いてんなら\nオレらで使っちゃうんで！\n曲？　なんでもよくね？")
  leftMessage(s, "ソウタ", 111, "よくない！\nそのステージを返してもらう！")
end
