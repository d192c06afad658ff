-- The arcade is loud again.
function main()
  local s = ClassBind()
  bgm(s, "story_daily")
  bg(s, 3)
  se(s, 30)
  leftMessage(s, "ソウタ", 110, "この騒音！　落ち着くなあ！")
  rightMessage(s, "ナビ子", 100, "え？　なんですか？")
  leftMessage(s, "ソウタ", 110, "落ち着くなあ！！")
  rightMessage(s, "ナビ子", 122, "ソウタさん、歩行者天国に\n大きな反応です！　幹部がいます！")
end
