-- A scalper took the children's share.
function main()
  local s = ClassBind()
  bg(s, 3)
  bgm(s, "story_tense")
  rightMessage(s, "店長", 101, "子どもたちが予約していた限定品を、\n転売ヤーに持っていかれた！")
  leftMessage(s, "ナビ子", 121, "まだ店の近くにいるはずです。\n外出して追いかけましょう！")
  colorChangeMessage(s, "外出", 255, 210, 63)
end
