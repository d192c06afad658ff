-- Sleep stalks the dawn queue.
function main()
  local s = ClassBind()
  bgm(s, "story_comic")
  bg(s, 5)
  rightMessage(s, "スタッフ", 106, "走らないでくださーい。\n夢と希望は逃げませーん。\n新刊は逃げまーす。")
  leftMessage(s, "ソウタ", 113, "朝四時起きは……きつい……。")
  rightMessage(s, "睡魔", 215, "おふとんは、いいぞぉ。\n通販でも、買えるぞぉ。")
  select(s, "顔をたたいて目を覚ます", 0, "五分だけ……", 1)
  se(s, 18)
  shake(s)
  leftMessage(s, "ソウタ", 111, "現地でしか吸えない空気がある！", 0)
  centerMessage(s, "ナビ子", 121, "起きなさーい！！", 1)
end
