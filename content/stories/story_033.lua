-- Tutorial. Training: whom to train.
function main()
  local s = ClassBind()
  bgYPos(s, 151)
  rightMessage(s, "ナビ子", 130, "育成へようこそ！\nまずはソウタさん自身を\n鍛えましょう。タップしてください。")
  colorChangeMessage(s, "ソウタさん", 255, 210, 63)
end
