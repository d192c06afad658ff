-- A day with no plans.
function main()
  local s = ClassBind()
  bg(s, 1)
  centerMessage(s, "ナビ子", 100, "予定のない休日です。\nどうやってすごしますか？")
  select(s, "本屋をめぐる", 0, "聖地を巡礼する", 1, "ひたすら寝る", 2)
  centerMessage(s, "ナビ子", 120, "一冊だけ、のつもりですね。\nわかります。", 0)
  centerMessage(s, "ナビ子", 125, "あの階段も、あの踏切も、\nぜんぶ本物です！", 1)
  centerMessage(s, "ナビ子", 124, "おやすみなさい。\n録画はしておきますね。", 2)
end
