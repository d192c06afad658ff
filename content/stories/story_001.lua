-- Tutorial. Battle: the HP bars.
function main()
  local s = ClassBind()
  bgYPos(s, 151)
  rightMessage(s, "ナビ子", 136, "これはHPです。左があなた、\n右が相手。先に相手のHPを\n0にすれば勝ちですよ。")
  colorChangeMessage(s, "HP", 255, 210, 63)
end
