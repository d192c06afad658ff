-- The urge to make a book.
function main()
  local s = ClassBind()
  bg(s, 6)
  rightMessage(s, "修羅場のスミレ", 22, "読みたい話がどこにもない？\nなら、答えはひとつです。")
  leftMessage(s, "ナビ子", 100, "検索のしかたを変える？")
  rightMessage(s, "修羅場のスミレ", 22, "自分で描くんです。\nようこそ、こちら側へ。")
end
