-- Tutorial. Battle: the lesson is over.
function main()
  local s = ClassBind()
  bgYPos(s, 151)
  rightMessage(s, "ナビ子", 130,
    "カードがもどってきました！\n説明はここまで。あとは思いきり\n「好き」をぶつけてください！")
end
