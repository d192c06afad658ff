-- One copy sold.
function main()
  local s = ClassBind()
  bg(s, 6)
  bgm(s, "story_warm")
  rightMessage(s, "ヒナ", 102, "あの、一冊ください。\n表紙を見て、好きだなって思って。")
  leftMessage(s, "ナビ子", 125, "売れました！　売れましたよ！\n……あっ、泣かないで！\nお釣りを渡して！")
end
