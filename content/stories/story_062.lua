-- A ticket points to the next target.
function main()
  local s = ClassBind()
  bgm(s, "story_warm")
  bg(s, 5)
  rightMessage(s, "ナビ子", 120, "街に灯りが戻りましたね。\nあちこちで早口が聞こえます。")
  leftMessage(s, "ソウタ", 0, "ん？　団員が何か落としていったぞ。\nライブのチケットだ。")
  stopBgm(s)
  se(s, 43)
  leftMessage(s, "ソウタ", 112, "ヒナちゃんの、今夜の公演……！\n次の狙いはおれの推しか！")
  bgBlackOut(s, 0.8)
  textPoint(s, "つづく", 320, 600, 0, 40)
end
