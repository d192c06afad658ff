-- The fallen angel turns out to be a neighbour.
function main()
  local s = ClassBind()
  bg(s, 2)
  bgm(s, "story_comic")
  rightMessage(s, "博士", 104, "やあやあ。わしが漆黒の堕天使じゃ。")
  leftMessage(s, "ナビ子", 122, "博士！？")
  rightMessage(s, "博士", 104, "語尾に「にゃん」を付けておった件は\nないしょじゃぞ。")
end
