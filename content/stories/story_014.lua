-- Tutorial. Home.
function main()
  local s = ClassBind()
  bgYPos(s, 151)
  rightMessage(s, "ナビ子", 130, "ここがホーム。\nわたしたちの作戦基地です。\nかんたんにご案内しますね。")
  colorChangeMessage(s, "ホーム", 255, 210, 63)
end
