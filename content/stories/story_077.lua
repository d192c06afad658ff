-- The mastermind's reason.
function main()
  local s = ClassBind()
  bgm(s, "story_sad")
  bg(s, 8)
  rightMessage(s, "黒幕ムシュミ", 217,
    "わたしにも昔、好きなものがあった。\n十年遊んだゲームだ。\nある日、サービスが終了した。")
  leftMessage(s, "ソウタ", 113, "それは……つらかったな。")
  rightMessage(s, "黒幕ムシュミ", 217, "好きにならなければ、失わない。\nわたしは皆を救っているのだ。")
  select(s, "思い出まで終わっていない", 0, "そのゲームの話を聞かせて", 1)
  -- The whole scene is queued before any choice is made, so the branches go by each message's condition.
  assert(getSelect(s) == -1)
  rightMessage(s, "黒幕ムシュミ", 217, "知ったような口をきくな！", 0)
  rightMessage(s, "黒幕ムシュミ", 217, "よせ！　話し出したら\n止まらなくなるだろう！", 1)
  exclamation(s, 320, 700)
  bgm(s, "story_tense")
  shake(s)
  leftMessage(s, "ソウタ", 111, "十年ぶんの「好き」を、\nおれたちが思い出させてやる！")
end
