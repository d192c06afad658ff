-- Tutorial. Battle: too few action points.
function main()
  local s = ClassBind()
  bgYPos(s, 691)
  rightMessage(s, "ナビ子", 132, "あっ、行動力が残りわずか。\n最後の1枚には足りません。\n回復するのは次のターンです。")
  colorChangeMessage(s, "行動力", 255, 210, 63)
end
