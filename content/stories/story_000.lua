-- Tutorial. Battle: before the deal.
function main()
  local s = ClassBind()
  bgYPos(s, 151)
  rightMessage(s, "ナビ子", 130, "バトル開始です！\nだいじょうぶ、わたしが\n最初から説明しますね。")
  rightMessage(s, "ナビ子", 136, "まずはおたがいに、\nカードとカプセルが配られます。")
  colorChangeMessage(s, "カードとカプセル", 255, 210, 63)
end
