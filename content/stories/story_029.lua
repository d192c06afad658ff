-- Tutorial. Deck: filling it.
function main()
  local s = ClassBind()
  bgYPos(s, 977)
  leftMessage(s, "ナビ子", 136, "その調子で、5人そろえましょう。\n同じタイプのヲタは、\nひとつのデッキに1人までです。")
  leftDisible(s)
  colorChangeMessage(s, "5人", 255, 210, 63)
  leftMessage(s, "ナビ子", 136, "長押しすると、そのヲタの\n能力やカードを見られますよ。")
  leftDisible(s)
  colorChangeMessage(s, "長押し", 255, 210, 63)
end
