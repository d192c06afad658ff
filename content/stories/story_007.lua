-- Tutorial. Battle: the second card has been used.
function main()
  local s = ClassBind()
  bgYPos(s, 151)
  rightMessage(s, "ナビ子", 135, "いい調子です！\nぶつけて空いた場所には、\n新しいカプセルが補充されます。")
  rightMessage(s, "ナビ子", 136,
    "大きなカプセルをぶつけるほど\nソウルが高まって、次からの\nカプセルも大きくなりますよ。")
  colorChangeMessage(s, "ソウル", 255, 210, 63)
end
