-- Tutorial. Training: choosing a level.
function main()
  local s = ClassBind()
  bgYPos(s, 977)
  leftMessage(s, "ナビ子", 136, "最初の1回はサービスです！\n「＋」をタップしてから、\n下の「決定」を押してください。")
  leftDisible(s)
  colorChangeMessage(s, "「＋」", 255, 210, 63)
end
