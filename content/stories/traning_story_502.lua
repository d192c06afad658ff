-- The haul is too heavy to carry.
function main()
  local s = ClassBind()
  bg(s, 3)
  rightMessage(s, "店長", 101, "お買い上げ、紙袋八つぶんだね。\n配送にするかい？")
  leftMessage(s, "ナビ子", 124, "「今すぐ開けたいから持って帰る」\nという顔をしています。")
  rightMessage(s, "店長", 101, "それなら筋力をつけておいで。\n取り置きは六週間だよ。")
  colorChangeMessage(s, "筋力", 255, 210, 63)
end
