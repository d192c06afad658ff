-- How everybody looks (see figure.lua for the fields). Pictures and motions are all drawn from these rows.
local cast = {}

--- By the id in "chara".
cast.characters = {
  [0] = { -- ソウタ
    hair = "messy", hair_color = "#4a3328", outfit = "hoodie", color = "#e94f4f", accent = "#ffffff",
    glasses = "round", iris = "#a8683a", prop = "🎮",
  },
  [1] = { -- 目覚めしソウタ
    hair = "messy", hair_color = "#4a3328", outfit = "jersey", color = "#e94f4f", accent = "#ffffff",
    glasses = "round", iris = "#a8683a", hat = "headband", hat_color = "#ffffff", mouth = "grin", prop = "🕹️",
  },
  [2] = { -- 歴戦のソウタ
    hair = "spiky", hair_color = "#4a3328", outfit = "coat", color = "#c9304a", accent = "#332b5c",
    glasses = "square", iris = "#a8683a", eyes = "sharp", hat = "headset", hat_color = "#35b6f2", mark = "plaster",
    back = "scarf", back_color = "#ffd23f", prop = "🎮",
  },
  [3] = { -- 伝説のソウタ
    hair = "spiky", hair_color = "#f08a2c", outfit = "armor", color = "#e94f4f", accent = "#dfe4f5",
    glasses = "round", iris = "#e94f4f", mouth = "grin", back = "cape", back_color = "#4636b3", legs = "#c9304a",
    prop = "🗡️",
  },
  [4] = { -- ヲタ王ソウタ
    hair = "flame", hair_color = "#ffd23f", outfit = "uniform", color = "#ffffff", accent = "#e94f4f",
    glasses = "round", iris = "#e94f4f", hat = "crown", hat_color = "#ffb01f", back = "cape", back_color = "#e0304e",
    legs = "#ffffff", shoes = "#ffd23f", prop = "🏆",
  },
  [5] = { -- 連打のレンジ
    hair = "crop", hair_color = "#2f3358", outfit = "tee", color = "#ffd23f", accent = "#e94f4f", hat = "cap",
    hat_color = "#35b6f2", eyes = "dot", mouth = "grin", mark = "plaster", prop = "🕹️",
  },
  [6] = { -- 乗り鉄ススム
    hair = "bowl", hair_color = "#3a3560", outfit = "plaid", color = "#3f9fe0", accent = "#ffffff",
    glasses = "square", eyes = "dot", back = "backpack", back_color = "#f0a040", prop = "🎫",
  },
  [7] = { -- 最前のタケル
    hair = "spiky", hair_color = "#8a5a36", outfit = "happi", color = "#ff5c9a", accent = "#332b5c", hat = "headband",
    hat_color = "#ff5c9a", mouth = "laugh", iris = "#a8683a", prop = "📣",
  },
  [8] = { -- 再起動のリブ
    hair = "swept", hair_color = "#5b6b8c", outfit = "hoodie", color = "#59c9a5", accent = "#ffffff", eyes = "sleepy",
    mouth = "flat", iris = "#2f9e6e", prop = "💻",
  },
  [9] = { -- ピンボケのマコ
    hair = "bob", hair_color = "#e8883a", outfit = "overalls", color = "#4f7fd9", accent = "#fff3c4", eyes = "lashes",
    mark = "freckles", iris = "#2f9e6e", prop = "📷",
  },
  [10] = { -- 戦闘員タナカ
    hair = "crop", hair_color = "#33304f", outfit = "stripes", color = "#3a3160", accent = "#ffffff",
    glasses = "shades", mouth = "flat", back = "scarf", back_color = "#e94f4f", legs = "#3a3160", prop = "🥊",
  },
  [11] = { -- 素組みのネジオ
    hair = "side", hair_color = "#6b4a3a", outfit = "overalls", color = "#7f8fa8", accent = "#ffffff",
    hat = "hard_hat", hat_color = "#ffd23f", eyes = "dot", mouth = "small", prop = "🔩",
  },
  [12] = { -- 年号のフミ
    hair = "braids", hair_color = "#4a3a6b", outfit = "sailor", color = "#3d4a7a", accent = "#e94f4f",
    glasses = "round", eyes = "lashes", mouth = "small", legs = "#ffffff", shoes = "#6b4a3a", prop = "📜",
  },
  [13] = { -- 一話切りのキリオ
    hair = "messy", hair_color = "#2f9e6e", outfit = "plaid", color = "#d9534f", accent = "#ffe08a", hat = "bandana",
    hat_color = "#4f5fd9", glasses = "swirl", back = "backpack", back_color = "#6f8f4a", prop = "📺",
  },
  [14] = { -- 寝落ちのネム
    hair = "long", hair_color = "#b9a4f5", outfit = "hoodie", color = "#8fd8ff", accent = "#ffffff", hat = "beanie",
    hat_color = "#6f5bea", eyes = "sleepy", mouth = "small", legs = "#8fd8ff", prop = "👾",
  },
  [15] = { -- 時刻表のトキコ
    hair = "ponytail", hair_color = "#3f6fd0", outfit = "suit", color = "#2f9e8e", accent = "#ffd23f",
    glasses = "red", eyes = "lashes", iris = "#35b6f2", prop = "⏱️",
  },
  [16] = { -- 研究生ミルク
    hair = "twintails", hair_color = "#ff7fb2", outfit = "tee", color = "#35b6f2", accent = "#ffffff",
    eyes = "lashes", iris = "#e0508a", prop = "🎤",
  },
  [17] = { -- 自作のジサク
    hair = "afro", hair_color = "#7a4fd0", outfit = "vest", color = "#3a3160", accent = "#7dffa8", glasses = "square",
    mouth = "grin", skin = "#e0a877", prop = "🖥️",
  },
  [18] = { -- 野鳥待ちのモリ
    hair = "crop", hair_color = "#6b4a3a", outfit = "vest", color = "#8aa653", accent = "#f3e6d3", hat = "safari",
    hat_color = "#d9c08a", eyes = "narrow", mark = "moustache", legs = "#7a6a4a", prop = "🔭",
  },
  [19] = { -- 変身待ちのゴウ
    hair = "pompadour", hair_color = "#3a3560", outfit = "jersey", color = "#ffffff", accent = "#e94f4f",
    eyes = "sharp", mouth = "grin", back = "scarf", back_color = "#e94f4f", iris = "#e94f4f", prop = "🏍️",
  },
  [20] = { -- はんだのハンナ
    hair = "ponytail", hair_color = "#f2b53a", outfit = "overalls", color = "#f07a3a", accent = "#ffffff",
    hat = "goggles", hat_color = "#c98a3a", eyes = "lashes", mouth = "fang", iris = "#2f9e6e", prop = "🔧",
  },
  [21] = { -- 城めぐりのゴン
    hair = "topknot", hair_color = "#33304f", outfit = "kimono", color = "#4f9a6a", accent = "#f3e6d3",
    eyes = "narrow", mouth = "small", shoes = "#c9a26a", prop = "🏯",
  },
  [22] = { -- 修羅場のスミレ
    hair = "bob", hair_color = "#6a4aa8", outfit = "jersey", color = "#b03a5b", accent = "#ffffff", hat = "beret",
    hat_color = "#e94f4f", glasses = "round", eyes = "sleepy", mouth = "wobble", legs = "#b03a5b", prop = "✒️",
  },
  [23] = { -- 夢見の覇者ネム
    hair = "long", hair_color = "#b9a4f5", outfit = "dress", color = "#4f4aa8", accent = "#ffd23f",
    hat = "bunny_ears", hat_color = "#ffffff", eyes = "sleepy", mouth = "cat", legs = "#ffffff", prop = "🌙",
  },
  [24] = { -- 名車掌トキコ
    hair = "ponytail", hair_color = "#3f6fd0", outfit = "uniform", color = "#2c3f8f", accent = "#ffffff",
    hat = "conductor", hat_color = "#2c3f8f", glasses = "red", eyes = "lashes", iris = "#35b6f2", prop = "🚄",
  },
  [25] = { -- センター・ミルク
    hair = "twintails", hair_color = "#ff7fb2", outfit = "dress", color = "#ffffff", accent = "#ff5c9a",
    hat = "ribbon", hat_color = "#ffd23f", eyes = "lashes", mouth = "laugh", iris = "#e0508a", legs = "#ff9dc0",
    back = "wings", back_color = "#ffe3f0", prop = "🎤",
  },
  [26] = { -- 水冷魔人ジサク
    hair = "afro", hair_color = "#35c9e8", outfit = "coat", color = "#3a3160", accent = "#7dffa8", glasses = "visor",
    mouth = "grin", skin = "#e0a877", prop = "🧊",
  },
  [27] = { -- 森の主モリ
    hair = "crop", hair_color = "#e6e3ef", outfit = "coat", color = "#4f9a4a", accent = "#c9a26a", hat = "safari",
    hat_color = "#6f9a4a", eyes = "narrow", mark = "beard", back = "cape", back_color = "#9bc75a", legs = "#7a6a4a",
    prop = "🦉",
  },
  [28] = { -- 熱血仮装ゴウ
    hair = "crop", hair_color = "#3a3560", outfit = "armor", color = "#e0304e", accent = "#ffffff", hat = "hero",
    hat_color = "#e0304e", eyes = "sharp", mouth = "grin", back = "scarf", back_color = "#ffd23f", iris = "#e94f4f",
    legs = "#e0304e", prop = "💥",
  },
  [29] = { -- 工場長ハンナ
    hair = "ponytail", hair_color = "#f2b53a", outfit = "armor", color = "#f07a3a", accent = "#8f9ab8",
    hat = "antenna", hat_color = "#7dffa8", eyes = "lashes", mouth = "fang", iris = "#2f9e6e", legs = "#8f9ab8",
    prop = "🦾",
  },
  [30] = { -- 天下人ゴン
    hair = "crop", hair_color = "#33304f", outfit = "armor", color = "#3a3160", accent = "#c9304a", hat = "kabuto",
    hat_color = "#3a3160", eyes = "sharp", mark = "moustache", mouth = "flat", back = "cape", back_color = "#4f9a6a",
    prop = "🚩",
  },
  [31] = { -- 壁際の女王スミレ
    hair = "wavy", hair_color = "#6a4aa8", outfit = "dress", color = "#b03a5b", accent = "#ffd23f", hat = "beret",
    hat_color = "#332b5c", glasses = "round", eyes = "lashes", mouth = "smirk", prop = "📚",
  },
  [32] = { -- 最速のハヤテ
    hair = "flame", hair_color = "#3fd0a0", outfit = "jersey", color = "#332b5c", accent = "#7dffa8",
    hat = "headphones", hat_color = "#ffffff", eyes = "sharp", mouth = "smirk", iris = "#2f9e6e", legs = "#332b5c",
    prop = "⏩",
  },
  [33] = { -- 終点の仙人
    hair = "bald", hair_color = "#f2f0fa", outfit = "kimono", color = "#5f7fc9", accent = "#ffd23f", hat = "halo",
    hat_color = "#ffd23f", eyes = "narrow", mark = "beard", shoes = "#c9a26a", prop = "🚂",
  },
  [34] = { -- 箱推し姫レイカ
    hair = "drills", hair_color = "#ffd867", outfit = "dress", color = "#8f6bf0", accent = "#ffffff", hat = "crown",
    hat_color = "#dfe4f5", eyes = "lashes", mouth = "laugh", iris = "#35b6f2", legs = "#ffffff", shoes = "#8f6bf0",
    prop = "💐",
  },
  [35] = { -- 電脳猫ゼロ
    hair = "bob", hair_color = "#e9ecfa", outfit = "hoodie", color = "#332b5c", accent = "#3ff0e0", hat = "cat_ears",
    hat_color = "#332b5c", eyes = "sharp", mouth = "cat", mark = "whiskers", iris = "#19c9c0", legs = "#332b5c",
    shoes = "#3ff0e0", prop = "⌨️",
  },
  [36] = { -- 激写伯爵
    hair = "swept", hair_color = "#c9c4dd", outfit = "suit", color = "#4a3a7a", accent = "#e94f4f", hat = "top_hat",
    hat_color = "#332b5c", glasses = "monocle", mark = "moustache", mouth = "small", back = "cape",
    back_color = "#c9304a", legs = "#4a3a7a", shoes = "#332b5c", prop = "📸",
  },
  [37] = { -- 怪獣娘ガオ
    hair = "bob", hair_color = "#f07a3a", outfit = "stripes", color = "#4fbf6a", accent = "#c9f08a", hat = "monster",
    hat_color = "#4fbf6a", eyes = "lashes", mouth = "fang", iris = "#e8883a", back = "tail", back_color = "#4fbf6a",
    legs = "#4fbf6a", shoes = "#4fbf6a", prop = "🏢",
  },
  [38] = { -- 合体博士
    hair = "flame", hair_color = "#e6e3ef", outfit = "coat", color = "#ffffff", accent = "#35b6f2", glasses = "swirl",
    mouth = "laugh", prop = "🤖",
  },
  [39] = { -- 姫軍師シズカ
    hair = "long", hair_color = "#33304f", outfit = "kimono", color = "#e0304e", accent = "#ffd23f", hat = "flower",
    hat_color = "#ffb3d0", eyes = "lashes", mouth = "small", iris = "#e0304e", legs = "#ffffff", shoes = "#e0304e",
    prop = "🎴",
  },
  [40] = { -- 魔法少女ルルカ
    hair = "buns", hair_color = "#ff9a5c", outfit = "dress", color = "#ff5c9a", accent = "#ffe08a", hat = "witch",
    hat_color = "#8f4fd9", eyes = "lashes", mouth = "laugh", iris = "#8f4fd9", legs = "#ffffff", shoes = "#ff5c9a",
    back = "cape", back_color = "#8f4fd9", prop = "🪄",
  },
}

--- By the id in "enemy": a look, or one of figure/monsters.lua. An enemy that names a character looks like it.
cast.enemies = {
  [0] = { -- 割り込みヤンキー
    hair = "pompadour", hair_color = "#f2c53a", outfit = "uniform", color = "#332b5c", accent = "#e94f4f",
    eyes = "sharp", brows = "cross", mouth = "smirk", mark = "plaster", legs = "#332b5c", prop = "⛓️",
  },
  [1] = { -- 子分のサブ
    hair = "mohawk", hair_color = "#e94f4f", outfit = "tee", color = "#4a4666", accent = "#ffd23f", eyes = "dot",
    brows = "cross", mouth = "fang", prop = "🏏",
  },
  [2] = { -- 転売ヤー
    hair = "side", hair_color = "#33304f", outfit = "hoodie", color = "#6b6685", accent = "#ffffff",
    glasses = "shades", mark = "mask", back = "backpack", back_color = "#c9a26a", prop = "🛍️",
  },
  [3] = { -- ネタバレ魔
    hair = "bowl", hair_color = "#9a4fd0", outfit = "stripes", color = "#ffd23f", accent = "#332b5c", hat = "horns",
    hat_color = "#e94f4f", eyes = "narrow", mouth = "laugh", back = "bat_wings", back_color = "#6a4aa8", prop = "📢",
  },
  [4] = { -- 古参マウント
    hair = "bald", hair_color = "#8c86a8", outfit = "plaid", color = "#8a6a4a", accent = "#f3e6d3",
    glasses = "square", eyes = "sleepy", mouth = "smirk", mark = "moustache", prop = "📼",
  },
  [5] = { -- パリピ先輩
    hair = "spiky", hair_color = "#ff9a3c", outfit = "vest", color = "#19c9c0", accent = "#ffffff",
    glasses = "shades", mouth = "grin", skin = "#d99a62", legs = "#ffffff", prop = "🍹",
  },
  [6] = { -- 風紀委員長
    hair = "long", hair_color = "#2f3358", outfit = "sailor", color = "#2f6e5e", accent = "#ffd23f",
    glasses = "square", eyes = "sharp", brows = "cross", mouth = "flat", legs = "#332b5c", prop = "📋",
  },
  [7] = { -- 残業部長
    hair = "side", hair_color = "#77738f", outfit = "suit", color = "#5a5f7a", accent = "#35b6f2", glasses = "square",
    eyes = "sleepy", brows = "cross", mouth = "wobble", skin = "#ecd9c9", legs = "#5a5f7a", shoes = "#332b5c",
    prop = "💼",
  },
  [8] = { -- 片づけオカン
    hair = "afro", hair_color = "#8a4a5a", outfit = "apron", color = "#f08a5c", accent = "#ffd23f", eyes = "sharp",
    brows = "cross", mouth = "shout", legs = "#ffffff", prop = "🧹",
  },
  [9] = { monster = "slime" }, -- 金欠スライム
  [10] = { monster = "ghost" }, -- 締切おばけ
  [11] = { monster = "golem" }, -- 積みゲーゴーレム
  [12] = { monster = "machine" }, -- 爆死ガチャ
  [13] = { monster = "blaze" }, -- 炎上だるま
  [14] = { monster = "bug" }, -- バグ虫
  [15] = { monster = "sandman" }, -- 睡魔
  [16] = { monster = "king" }, -- 無関心大王
  [17] = { -- 黒幕ムシュミ
    hair = "flame", hair_color = "#e6e3ef", outfit = "coat", color = "#332b5c", accent = "#8f2747", hat = "horns",
    hat_color = "#8f6bf0", glasses = "eyepatch", eyes = "sharp", brows = "cross", mouth = "smirk", iris = "#e0304e",
    skin = "#e3d9f5", back = "cape", back_color = "#8f2747", legs = "#332b5c", shoes = "#332b5c", prop = "🔮",
  },
}

--- People who appear only in stories, by their portrait number.
cast.extras = {
  [100] = { -- 案内役のナビ子
    hair = "buns", hair_color = "#5fd0e8", outfit = "apron", color = "#4636b3", accent = "#ff5c9a", hat = "frill",
    hat_color = "#ff5c9a", eyes = "lashes", iris = "#4f7fd9", legs = "#ffffff", shoes = "#4636b3", prop = "✨",
  },
  [101] = { -- ショップの店長
    hair = "crop", hair_color = "#4a3328", outfit = "overalls", color = "#2f9e6e", accent = "#ffffff",
    hat = "bandana", hat_color = "#f0a040", eyes = "narrow", mark = "beard", skin = "#eab98c", prop = "📦",
  },
  [102] = { -- 幼なじみのヒナ
    hair = "ponytail", hair_color = "#a8683a", outfit = "sailor", color = "#5f8fe0", accent = "#ff5c9a",
    hat = "star_pin", hat_color = "#ffd23f", eyes = "lashes", iris = "#a8683a", legs = "#3d4a7a", shoes = "#6b4a3a",
  },
  [103] = { -- ソウタの母
    hair = "wavy", hair_color = "#6b4a3a", outfit = "apron", color = "#7fc98a", accent = "#ffd23f", eyes = "narrow",
    mouth = "small", legs = "#ffffff", prop = "🍳",
  },
  [104] = { -- カプセル博士
    hair = "bald", hair_color = "#f2f0fa", outfit = "coat", color = "#ffffff", accent = "#6f5bea", glasses = "round",
    eyes = "dot", mark = "moustache", prop = "🧪",
  },
  [105] = { -- ライバルのカイ
    hair = "swept", hair_color = "#2f4fa8", outfit = "coat", color = "#332b5c", accent = "#35b6f2", eyes = "sharp",
    mouth = "smirk", iris = "#35b6f2", back = "scarf", back_color = "#ffffff", legs = "#332b5c", prop = "🃏",
  },
  [106] = { -- イベント係員
    hair = "side", hair_color = "#4a3328", outfit = "vest", color = "#ff9f1c", accent = "#ffffff", hat = "cap",
    hat_color = "#2f9e6e", eyes = "dot", prop = "🚧",
  },
}

return cast
