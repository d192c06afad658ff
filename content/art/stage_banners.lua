-- The banners of the stage types, by their place in the list, of the event stages and of the kinds of versus battle.
local banner, palette = require("banners").bake, require "palette"

banner("banner_mode_0.png", "🗺️", "ストーリー", "無関心団から「好き」を取りもどせ！", palette.sky)
banner("banner_mode_1.png", "⚔️", "対戦", "ほかのヲタと腕くらべ！", palette.red)
banner("banner_mode_2.png", "🎪", "イベント", "コインや進化グッズを集めよう", palette.orange)

banner("banner_event_3.png", "💰", "コインざくざく商店街", "毎日開催！コインをかせごう", "#f5b400")
banner("banner_event_4.png", "⛏️", "週末グッズ発掘隊", "土日限定！進化グッズをねらえ", palette.green)

banner("banner_pvp_0.png", "🏆", "ランクバトル", "勝ち進んで頂点をめざせ！", palette.red)
banner("banner_pvp_1.png", "⚔️", "フリーバトル", "ランクを気にせず腕だめし", palette.sky)
banner("banner_pvp_2.png", "🤝", "フレンドバトル", "仲間を探して真剣勝負", palette.green)
