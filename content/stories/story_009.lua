-- Tutorial. Battle: discarding.
function main()
  local s = ClassBind()
  bgYPos(s, 581)
  leftMessage(s, "ナビ子", 136,
    "いらないカードは、行動力を\n20使って捨てられます。空いた\n手札には次のカードが来ますよ。")
  colorChangeMessage(s, "捨てられます", 255, 210, 63)
  leftMessage(s, "ナビ子", 130, "残ったカードを下へフリックして、\n捨ててみましょう。")
  colorChangeMessage(s, "下へフリック", 255, 210, 63)
end
