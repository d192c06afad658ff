-- A challenge from the rival.
function main()
  local s = ClassBind()
  bg(s, 7)
  bgm(s, "story_tense")
  centerMessage(s, "カイ", 105, "少しは強くなったようだな。\nゲームセンターにバグ虫が出た。\nおれは四分で倒した。")
  centerMessage(s, "カイ", 105, "おまえにできるか、見せてみろ。\n……べつに、残りを退治して\nほしいわけではない。")
end
