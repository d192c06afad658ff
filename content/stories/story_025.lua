-- Tutorial. After the first draw.
function main()
  local s = ClassBind()
  bgYPos(s, 151)
  rightMessage(s, "ナビ子", 135, "濃い人たちが来てくれましたね！\n★の数が多いヲタほど、\n高いレベルまで育ちますよ。")
  colorChangeMessage(s, "★の数", 255, 210, 63)
end
