-- A parcel from home.
function main()
  local s = ClassBind()
  bg(s, 0)
  se(s, 31)
  rightMessage(s, "母", 103, "カレー、作りすぎたから置いとくよ。\nみんなで食べなさい。")
  leftMessage(s, "ナビ子", 120, "いつもすみません！")
  rightMessage(s, "母", 103, "あと、床の人形は\n大きい順に並べといたからね。")
  leftMessage(s, "ナビ子", 122, "名場面の再現が！")
end
