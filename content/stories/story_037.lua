-- Tutorial. Training: the first week is over.
function main()
  local s = ClassBind()
  bgYPos(s, 541)
  rightMessage(s, "ナビ子", 130, "力がたまりましたね！\n特訓すると行動力がへります。\n少ないとケガをしやすいので注意。")
  colorChangeMessage(s, "行動力", 255, 210, 63)
  rightMessage(s, "ナビ子", 136, "疲れたら「休む」で回復できます。\nでは「戻る」をタップしてください。")
  colorChangeMessage(s, "「戻る」", 255, 210, 63)
end
