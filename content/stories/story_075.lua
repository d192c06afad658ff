-- The deadline haunts the east hall.
function main()
  local s = ClassBind()
  bgm(s, "story_comic")
  bg(s, 6)
  rightMessage(s, "修羅場のスミレ", 22, "新刊……落としました……。\nもう描かなくていいって、\nあの子が言うから……。")
  rightMessage(s, "締切おばけ", 210, "やめちゃえば、締切は来ないよ。\n二度と、永遠にね。")
  leftMessage(s, "ソウタ", 111, "その人の続きを、去年からずっと\n待ってる読者がいるんだ！\nここに！")
end
