-- Tutorial. The stage types: versus, and the end of the tutorial.
function main()
  local s = ClassBind()
  bgYPos(s, 151)
  rightMessage(s, "ナビ子", 136, "「対戦」では、ほかのプレイヤーと\n腕くらべができます。")
  rightDisible(s)
  colorChangeMessage(s, "「対戦」", 255, 210, 63)
  rightMessage(s, "ナビ子", 136,
    "案内はおしまいです。勝てないときは\n「育成」をのぞいてくださいね。\nそれでは、よいヲタ活を！")
  rightDisible(s)
  colorChangeMessage(s, "「育成」", 255, 210, 63)
end
