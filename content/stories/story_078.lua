-- The doors open.
function main()
  local s = ClassBind()
  bgm(s, "story_daily")
  bg(s, 6)
  se(s, 30)
  rightMessage(s, "スタッフ", 106, "ただいまより、大ヲタ祭を\n開催いたしまーす！")
  se(s, 29)
  leftMessage(s, "ソウタ", 115, "この拍手、何度聞いても泣ける。")
  rightMessage(s, "ナビ子", 100, "地下への道は東ホールの先です。\n寄り道は禁止ですよ。")
  leftMessage(s, "ソウタ", 114, "最短ルートなら、ひと月前から\n地図に書きこんである。")
end
