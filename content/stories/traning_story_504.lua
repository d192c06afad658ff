-- An invitation to a first meet-up.
function main()
  local s = ClassBind()
  bg(s, 0)
  se(s, 45)
  centerMessage(s, "ナビ子", 125, "オフ会のお誘いですよ！\nネットで三年の付き合いの、\nあの「漆黒の堕天使」さんから！")
  centerMessage(s, "ナビ子", 100, "身だしなみと話のネタ、\n当日までに用意しましょうね。")
end
