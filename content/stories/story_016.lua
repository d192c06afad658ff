-- Tutorial. Home: coins and stones.
function main()
  local s = ClassBind()
  bgYPos(s, 151)
  rightMessage(s, "ナビ子", 136, "こちらはコインと萌石。\nコインはお買い物や特訓に、\n萌石はガチャに使います。")
  colorChangeMessage(s, "コインと萌石", 255, 210, 63)
end
