-- Tutorial. The draw screen.
function main()
  local s = ClassBind()
  bgYPos(s, 411)
  leftMessage(s, "ナビ子", 136, "ガチャのカプセルには、\n熱いソウルを持ったヲタが\n眠っているんです。")
  colorChangeMessage(s, "ガチャ", 255, 210, 63)
end
