-- The bags go by post.
function main()
  local s = ClassBind()
  bg(s, 3)
  centerMessage(s, "店長", 101, "期限だから、配送にしておいたよ。\n宛名の横に、中身も大きく\n書いておいたからね。")
  se(s, 26)
  shake(s)
  centerMessage(s, "ナビ子", 122, "それがいちばん困るやつです！")
end
