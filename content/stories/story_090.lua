-- Tip: a full team.
function main()
  local s = ClassBind()
  bg(s, 0)
  centerMessage(s, "ナビ子", 100, "チームのHPは、メンバー全員の\nHPの合計です。\n五人そろえて出撃しましょう。")
  colorChangeMessage(s, "五人そろえて", 255, 210, 63)
end
