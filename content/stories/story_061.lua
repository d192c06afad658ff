-- The golem stirs just before the fight.
function main()
  local s = ClassBind()
  bgm(s, "story_tense")
  bg(s, 1)
  rightMessage(s, "積みゲーゴーレム", 211, "マタ……セールガ……キタ……。")
  shake(s)
  leftMessage(s, "ソウタ", 112, "ひと回り大きくなった！？")
  centerMessage(s, "ナビ子", 121, "カートに入れる前に倒しましょう！")
end
