-- An old hand looks down on newcomers.
function main()
  local s = ClassBind()
  bgm(s, "story_comic")
  bg(s, 6)
  rightMessage(s, "古参マウント", 204, "きみ、いつから？\nぼくは結成の三年前から\n推してるけど。")
  leftMessage(s, "ソウタ", 112, "時空がゆがんでる！")
  select(s, "好きに年数は関係ない", 0, "おれは前世からだ", 1)
  rightMessage(s, "古参マウント", 204, "ぐっ、まぶしい……！\n正論は禁止だぞ！", 0)
  centerMessage(s, "ナビ子", 124, "同じ土俵に上がらないでください。", 1)
  centerDisible(s)
  rightMessage(s, "古参マウント", 204, "新規は列の後ろで\nおとなしくしていたまえ！")
end
