-- Tutorial. Battle: the player's capsules.
function main()
  local s = ClassBind()
  bgYPos(s, 581)
  leftMessage(s, "ナビ子", 136, "これがあなたのソウルカプセル。\n中の数字は「好き」の大きさです。")
  colorChangeMessage(s, "ソウルカプセル", 255, 210, 63)
  leftMessage(s, "ナビ子", 134,
    "攻撃カードでカプセルをぶつけると、\n数字の合計に攻撃力を足した\nダメージをあたえます。")
  colorChangeMessage(s, "数字の合計", 255, 210, 63)
end
