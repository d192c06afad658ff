-- Tutorial. Home: level and energy.
function main()
  local s = ClassBind()
  bgYPos(s, 10)
  rightMessage(s, "ナビ子", 136,
    "左はあなたのレベル、となりは\nスタミナです。バトルに出ると\nへりますが、時間で回復します。")
  colorChangeMessage(s, "スタミナ", 255, 210, 63)
end
