-- Lucky bags.
function main()
  local s = ClassBind()
  bg(s, 3)
  centerMessage(s, "店長", 101, "年末恒例の福袋だよ。\n在庫処分じゃないよ。本当だよ。\nひとつ持っていくかい？")
  select(s, "やめておく", 0, "小さいほうを選ぶ", 1, "大きいほうを選ぶ", 2)
  centerMessage(s, "店長", 101, "大人になったねえ。", 0)
  centerMessage(s, "店長", 101, "お目が高い！", 1)
  centerMessage(s, "店長", 101, "……返品はできないからね。", 2)
end
