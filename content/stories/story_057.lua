-- The officer in charge of the town.
function main()
  local s = ClassBind()
  bgm(s, "story_tense")
  bg(s, 1)
  shake(s)
  se(s, 21)
  rightMessage(s, "積みゲーゴーレム", 211, "イツカ……ヤル……。\nセールデ……カッタ……。")
  leftMessage(s, "ソウタ", 112, "うっ、胸が痛い！\nあれはみんなの「あとでやる」が\n固まったものか！")
  centerMessage(s, "ナビ子", 121, "目をそらさないで！\nカプセルを育ててから、\n一気にたたき込むんです！")
  colorChangeMessage(s, "カプセルを育てて", 255, 210, 63)
  centerDisible(s)
  leftMessage(s, "ソウタ", 111, "わかった。「いつか」は今日だ！")
end
