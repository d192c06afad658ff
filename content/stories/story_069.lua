-- He only wanted someone to talk to.
function main()
  local s = ClassBind()
  bgm(s, "story_warm")
  bg(s, 6)
  rightMessage(s, "古参マウント", 204, "本当は……昔の話を\n誰かに聞いてほしかっただけなんだ。")
  leftMessage(s, "ソウタ", 110, "聞かせてよ。おれの知らない\nヒナちゃんの話。")
  bgBlackOut(s, 0.5)
  textPoint(s, "四時間後", 320, 600, 1.5)
  bgBlackIn(s, 0.5)
  rightMessage(s, "ナビ子", 121, "ライブハウスへ行きますよ！！")
end
