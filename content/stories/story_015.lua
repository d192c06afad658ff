-- Tutorial. Home: level and energy.
function main()
  local s = ClassBind()
  bgYPos(s, 151)
  rightMessage(s, "ナビ子", 136,
    "左はあなたのレベル、となりは\n行動力です。ヲタ活に出かけると\nへりますが、時間で回復します。")
  colorChangeMessage(s, "行動力", 255, 210, 63)
end
