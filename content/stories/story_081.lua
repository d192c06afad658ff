-- The last words before the last fight.
function main()
  local s = ClassBind()
  bgm(s, "story_tense")
  bg(s, 8)
  rightMessage(s, "黒幕ムシュミ", 217, "ここまで来たか。\n言っておくが、わたしは強いぞ。\n十年、毎日ログインしたからな。")
  leftMessage(s, "ソウタ", 111, "その手が覚えてるなら、大丈夫だ。\nみんな、行くぞ！")
end
