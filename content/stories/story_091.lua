-- Tip: energy.
function main()
  local s = ClassBind()
  bg(s, 0)
  centerMessage(s, "ナビ子", 100,
    "出撃に使う行動力は、\n3分ごとに1ずつ回復します。\n待つあいだは育成がおすすめです。")
  colorChangeMessage(s, "3分ごとに1ずつ", 255, 210, 63)
end
