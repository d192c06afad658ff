-- A shop assistant approaches.
function main()
  local s = ClassBind()
  bg(s, 1)
  se(s, 43)
  rightMessage(s, "服屋の店員", 205, "何かお探しっすかー？\nそれ、オレも持ってるんすよー。")
  leftMessage(s, "ナビ子", 122, "話しかけられました！\nどうしますか！？")
  select(s, "おまかせで選んでもらう", 0, "全力で逃げる", 1)
  rightMessage(s, "服屋の店員", 205, "推しの色で合わせる感じっすね。\n任せてください！", 0)
  rightMessage(s, "服屋の店員", 205, "またどうぞー！　……速っ！", 1)
end
