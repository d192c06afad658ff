-- The first souls go home.
function main()
  local s = ClassBind()
  bgm(s, "story_warm")
  bg(s, 1)
  flash(s)
  se(s, 46)
  rightMessage(s, "ナビ子", 125, "見てください、カプセルが開きます！")
  rightMessage(s, "乗り鉄ススム", 6, "はっ！　ぼくは何を……。\n電車を見て「移動手段だ」なんて\n思っていた……！")
  leftMessage(s, "ソウタ", 110, "おかえり。たぶんそれが普通だけど、\nおかえり。")
  rightMessage(s, "ナビ子", 100, "団員はホビーショップのほうへ\n逃げました。追いましょう！")
end
