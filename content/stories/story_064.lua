-- A spoiler in the park.
function main()
  local s = ClassBind()
  bgm(s, "story_comic")
  bg(s, 2)
  leftMessage(s, "ソウタ", 0, "ヒナちゃんが毎朝練習してた公園だ。\n手がかりがあるはず。")
  rightMessage(s, "ネタバレ魔", 203, "手がかり？　教えてあげようか。\nこの事件の黒幕はねえ……")
  se(s, 26)
  shake(s)
  leftMessage(s, "ソウタ", 112, "わーっ！　わーっ！\n聞こえない！")
  centerMessage(s, "ナビ子", 122, "聞いたほうが早いですよ！？")
  centerDisible(s)
  leftMessage(s, "ソウタ", 111, "自分の目で確かめたいんだ！")
end
