-- Tutorial. The stage types.
function main()
  local s = ClassBind()
  bgYPos(s, 151)
  rightMessage(s, "ナビ子", 136, "ここが「ヲタ活」。\nバトルの入り口です。")
  rightDisible(s)
  colorChangeMessage(s, "「ヲタ活」", 255, 210, 63)
end
