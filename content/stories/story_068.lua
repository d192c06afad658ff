-- A hair ribbon by the fountain.
function main()
  local s = ClassBind()
  bgm(s, "story_daily")
  bg(s, 2)
  se(s, 28)
  rightMessage(s, "ナビ子", 100, "噴水のそばにリボンが。\nヒナさんのものでしょうか。")
  leftMessage(s, "ソウタ", 114, "三枚目のシングルの、初回盤の、\n裏ジャケットで左に着けてたやつだ。")
  rightMessage(s, "ナビ子", 122, "頼もしいのに、少しこわい。")
  leftMessage(s, "ソウタ", 0, "会場の物販列へ行ってみよう。")
end
