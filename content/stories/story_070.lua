-- Her soul is not here.
function main()
  local s = ClassBind()
  bgm(s, "story_tense")
  bg(s, 4)
  rightMessage(s, "ナビ子", 123, "だめです。ここのカプセルに\nヒナさんのソウルはありません。")
  simple_se(s, "event_story_start")
  rightMessage(s, "カイ", 105, "屋上だ。いちばん光るカプセルを\n持ったやつが、階段を上っていった。")
  stop_simple_se(s, "event_story_start")
  leftMessage(s, "ソウタ", 0, "カイ！　どうしてここに？")
  rightMessage(s, "カイ", 105, "……たまたまだ。\nこのうちわも、たまたまだ。")
end
