-- A first goal.
function main()
  local s = ClassBind()
  bg(s, 0)
  centerMessage(s, "ナビ子", 100, "目標があると、特訓ははかどります。\nまずはレベル3をめざしましょう。")
  colorChangeMessage(s, "レベル3", 255, 210, 63)
  centerMessage(s, "ナビ子", 120, "五つの能力をまんべんなくためて、\n能力UPで使うのがコツですよ。")
end
