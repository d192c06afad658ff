-- The hobby shop has been bought bare.
function main()
  local s = ClassBind()
  bgm(s, "story_comic")
  bg(s, 3)
  rightMessage(s, "店長", 101, "ソウタくん、大変だ。\n新作プラモが一瞬で売り切れた。")
  leftMessage(s, "ソウタ", 110, "大人気じゃないですか。")
  rightMessage(s, "店長", 101, "買ったのは一人だ。")
  se(s, 26)
  rightDisible(s)
  rightMessage(s, "転売ヤー", 202, "ククク。箱は開けない。作らない。\n中身が何かも知らない。")
  leftMessage(s, "ソウタ", 111, "おれは作るつもりで積んでるんだ！\nいっしょにするな！")
  centerMessage(s, "ナビ子", 124, "結果だけ見ると同じですね。")
end
