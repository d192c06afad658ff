-- Tutorial. Home: the footer's training button.
function main()
  local s = ClassBind()
  bgYPos(s, 411)
  leftMessage(s, "ナビ子", 136, "「育成」では、ヲタを特訓して\nレベルや能力を上げられます。")
  colorChangeMessage(s, "「育成」", 255, 210, 63)
end
