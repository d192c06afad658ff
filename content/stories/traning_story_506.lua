-- Not this time.
function main()
  local s = ClassBind()
  bg(s, 0)
  bgm(s, "story_sad")
  centerMessage(s, "ナビ子", 123, "玄関で三時間、靴をはいたまま\n終わってしまいましたね……。")
  centerMessage(s, "ナビ子", 120, "靴がはけたなら前進です。\nまた誘ってもらいましょう。")
end
