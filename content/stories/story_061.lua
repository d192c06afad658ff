-- The street is free.
function main()
  local s = ClassBind()
  bgm(s, "story_warm")
  bg(s, 1)
  flash(s)
  rightMessage(s, "積みゲーゴーレム", 211, "チュートリアル……\nタノシカッタ……。")
  rightDisible(s)
  se(s, 47)
  leftMessage(s, "ソウタ", 113, "そこで止まってたんだな……。\n帰ったら一本、始めてみるよ。")
end
