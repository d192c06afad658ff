-- A soul that has outgrown its capsule.
function main()
  local s = ClassBind()
  bg(s, 8)
  flash(s)
  centerMessage(s, "博士", 104, "なんと見事なソウルじゃ！\nレベルが上限に届いたら、\n進化も考えてみるとよいぞ。")
  colorChangeMessage(s, "進化", 255, 210, 63)
end
