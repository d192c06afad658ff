-- Tutorial. The collection's hub.
function main()
  local s = ClassBind()
  bgYPos(s, 151)
  rightMessage(s, "ナビ子", 136, "デッキは「編成」で組みます。\nタップしてください。")
  colorChangeMessage(s, "「編成」", 255, 210, 63)
end
