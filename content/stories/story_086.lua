-- The find of the day.
function main()
  local s = ClassBind()
  bgm(s, "story_daily")
  bg(s, 3)
  se(s, 46)
  leftMessage(s, "ソウタ", 115, "こ、これは！　ずっと探してた\n幻の初回特典！")
  rightMessage(s, "ナビ子", 100, "裏に名前が書いてありますよ。\n「そうた」って。")
  leftMessage(s, "ソウタ", 112, "母さーん！？")
end
