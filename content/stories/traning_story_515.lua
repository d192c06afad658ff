-- An idea at three in the morning.
function main()
  local s = ClassBind()
  bg(s, 0)
  se(s, 28)
  centerMessage(s, "ナビ子", 122, "午前三時に飛び起きて、\n何をメモしているんですか？")
  centerMessage(s, "ナビ子", 124, "「実は双子」……。\n朝になっても名案だといいですね。")
end
