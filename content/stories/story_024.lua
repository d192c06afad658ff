-- Tutorial. The draw screen: the first draw.
function main()
  local s = ClassBind()
  bgYPos(s, 411)
  leftMessage(s, "ナビ子", 130, "萌石を300個用意しておきました。\n11連ガチャで、仲間を\nどーんと呼び出しましょう！")
  colorChangeMessage(s, "11連ガチャ", 255, 210, 63)
end
