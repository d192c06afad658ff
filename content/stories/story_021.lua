-- Tutorial. Home: the footer's menu button.
function main()
  local s = ClassBind()
  bgYPos(s, 411)
  leftMessage(s, "ナビ子", 136, "「メニュー」では、プロフィールの\n確認や、設定の変更ができます。")
  colorChangeMessage(s, "「メニュー」", 255, 210, 63)
end
