-- Tutorial. Training: the menus.
function main()
  local s = ClassBind()
  bgYPos(s, 721)
  leftMessage(s, "ナビ子", 136,
    "特訓メニューです。のびる力は\nメニューごとにちがいます。\n今回は「筋トレ」で決まりです！")
  colorChangeMessage(s, "特訓メニュー", 255, 210, 63)
end
