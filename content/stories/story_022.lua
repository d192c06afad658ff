-- Tutorial. Home: the footer's draw button.
function main()
  local s = ClassBind()
  bgYPos(s, 411)
  leftMessage(s, "ナビ子", 135, "そして、お待ちかねの「ガチャ」！\nさっそく行ってみましょう。")
  colorChangeMessage(s, "「ガチャ」", 255, 210, 63)
end
