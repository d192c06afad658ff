-- The rival approves.
function main()
  local s = ClassBind()
  bg(s, 7)
  bgm(s, "story_warm")
  centerMessage(s, "カイ", 105, "やるな。これは祖母からだ。\n「孫と遊んでくれてありがとう」\n……読むんじゃなかった。")
end
