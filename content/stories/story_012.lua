-- Tutorial. Battle: a turn has gone on a new stock.
function main()
  local s = ClassBind()
  bgYPos(s, 151)
  rightMessage(s, "ナビ子", 133, "山札も手札も使い切ると、\n山札を作り直すために\n1ターンお休みになります。")
  colorChangeMessage(s, "1ターンお休み", 255, 210, 63)
  rightMessage(s, "ナビ子", 136, "仲間がふえればカードもふえます。\n今はぐっとこらえましょう！")
end
