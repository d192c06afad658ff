-- Tutorial. Battle: the hand.
function main()
  local s = ClassBind()
  bgYPos(s, 581)
  leftMessage(s, "ナビ子", 136, "こちらは手札です。カプセルを\n育てるのも、ぶつけるのも、\nカードの役目なんですよ。")
  colorChangeMessage(s, "手札", 255, 210, 63)
  leftMessage(s, "ナビ子", 130, "まずは左はしの「気合注入」を\nタップしてみてください。")
  colorChangeMessage(s, "気合注入", 255, 210, 63)
end
