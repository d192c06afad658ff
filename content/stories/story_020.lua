-- Tutorial. Home: the footer's stage button.
function main()
  local s = ClassBind()
  bgYPos(s, 411)
  leftMessage(s, "ナビ子", 131, "「ヲタ活」から街へ出撃！\n無関心団とのバトルも、\nほかの人との対戦もここからです。")
  colorChangeMessage(s, "「ヲタ活」", 255, 210, 63)
end
