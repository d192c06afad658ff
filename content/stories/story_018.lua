-- Tutorial. Home: the footer's collection button.
function main()
  local s = ClassBind()
  bgYPos(s, 411)
  leftMessage(s, "ナビ子", 136, "「ヲタ」では、デッキの編成や\n仲間の進化、グッズの\nお買い物ができます。")
  colorChangeMessage(s, "「ヲタ」", 255, 210, 63)
end
