-- The idol has vanished.
function main()
  local s = ClassBind()
  bgm(s, "story_sad")
  allbg(s, 4, 90, 80, 130)
  textPoint(s, "第二章\n消えた推しのステージ", 320, 620, 2, 44)
  bg(s, 0)
  leftMessage(s, "ソウタ", 113, "「公演は、なんとなく中止します」\n……なんとなくって何だよ。")
  rightMessage(s, "ナビ子", 123, "ヒナさん本人のソウルが\n抜かれたのかもしれません。")
  leftMessage(s, "ソウタ", 111, "推しがくれた元気で生きてきたんだ。\n今度はおれが返す番だ！")
  bgm(s, "story_daily")
  rightMessage(s, "母", 103, "ソウタ、ごはんはー？")
  leftMessage(s, "ソウタ", 0, "……食べてから行く！")
end
