-- Tutorial. Home: the room.
function main()
  local s = ClassBind()
  bgYPos(s, 151)
  rightMessage(s, "ナビ子", 134, "デッキに入れたヲタは、\nこの部屋に集まります。\nタップするとおしゃべりしますよ。")
  colorChangeMessage(s, "デッキに入れたヲタ", 255, 210, 63)
end
