-- The shopping street needs a hand.
function main()
  local s = ClassBind()
  bgm(s, "story_comic")
  bg(s, 1)
  leftMessage(s, "ソウタ", 113, "今月の残高、三けた……。\nまだ五日なのに。")
  rightMessage(s, "店長", 101,
    "それなら商店街の見回りを頼むよ。\n財布を軽くする魔物が出るんだ。\nお礼はコインではずむから。")
  colorChangeMessage(s, "コイン", 255, 210, 63)
  leftMessage(s, "ソウタ", 111, "おれの財布も、そいつのせいか！")
  rightMessage(s, "ナビ子", 124, "それは自分のせいです。")
end
