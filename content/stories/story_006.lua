-- Tutorial. Battle: action points.
function main()
  local s = ClassBind()
  bgYPos(s, 691)
  rightMessage(s, "ナビ子", 136,
    "カードを使うと、コストのぶんだけ\n行動力がへります。残っていれば、\n1ターンに何枚でも使えますよ。")
  colorChangeMessage(s, "行動力", 255, 210, 63)
  rightMessage(s, "ナビ子", 130, "続けてもう1枚。\n攻撃カードでぶつけちゃいましょう！")
  colorChangeMessage(s, "攻撃カード", 255, 210, 63)
end
