-- Tutorial. Deck: the first member.
function main()
  local s = ClassBind()
  bgYPos(s, 151)
  rightMessage(s, "ナビ子", 136,
    "上がデッキ、下が仲間の一覧です。\n入れたいヲタをタップして、\n「デッキに入れる」を選びましょう。")
  colorChangeMessage(s, "「デッキに入れる」", 255, 210, 63)
end
