-- Tip: discarding.
function main()
  local s = ClassBind()
  bg(s, 0)
  centerMessage(s, "ナビ子", 100, "いらないカードは下へフリック。\n行動力を20使って、\n手札から捨てられます。")
  colorChangeMessage(s, "下へフリック", 255, 210, 63)
end
