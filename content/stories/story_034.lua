-- Tutorial. Training: the room.
function main()
  local s = ClassBind()
  bgYPos(s, 721)
  rightMessage(s, "ナビ子", 136,
    "ここでは1週間ずつ予定を決めて、\n筋力や知識など5つの力をためます。\n「特訓」をタップしてください。")
  colorChangeMessage(s, "「特訓」", 255, 210, 63)
end
