-- The king of indifference bars the bridge.
function main()
  local s = ClassBind()
  bgm(s, "story_tense")
  bg(s, 5)
  shake(s)
  se(s, 21)
  rightMessage(s, "無関心大王", 216, "へえ。ふーん。そうなんだ。")
  leftMessage(s, "ソウタ", 112, "ぐあっ！　熱く語ったあとに\nいちばん聞きたくない三連撃！")
  centerMessage(s, "カイ", 105, "立て、ソウタ。\nおまえの話は長いが、\nつまらなかったことはない。")
  centerDisible(s)
  leftMessage(s, "ソウタ", 111, "カイ……！　よし、聞かせてやる。\nおれの好きなものの話を、最初から！")
end
