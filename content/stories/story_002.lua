-- Tutorial. Battle: the enlarged card.
function main()
  local s = ClassBind()
  bgYPos(s, 977)
  leftMessage(s, "ナビ子", 136, "これがカードの効果です。\n対象になるカプセルが光るので、\n使う前に確かめられます。")
  leftDisible(s)
  colorChangeMessage(s, "カードの効果", 255, 210, 63)
  leftMessage(s, "ナビ子", 136, "使うときは、手札のカードを\n上へフリック！　やってみましょう。")
  leftDisible(s)
  colorChangeMessage(s, "上へフリック", 255, 210, 63)
end
