// The grids of an account with 500 characters and 500 goods, each figure that of the slower grid; and the character
// grid of an account with 1,000, whose logic per frame must not grow with the number owned.
#include <algorithm>

#include "Game/Collection/SellCharaList.h"
#include "Game/Collection/SellGoodsList.h"
#include "Game/ScreenStack.h"
#include "System/Format.h"
#include "engine/ui/ListView.h"
#include "tools/bench/Bench.h"
#include "tools/playtest/Scenario.h"
#include "tools/playtest/Session.h"

namespace {

constexpr int kOpenings = 5;
constexpr int kLogicFrames = 1000;
constexpr int kDrawnFrames = 300;
constexpr float kScrollPerFrame = 11;

/// A new account starts with five characters.
constexpr int kStartingCharas = 5;

/// Logs in with `charas` characters in all and `goods` goods items.
std::string fillAccount(int charas, int goods) {
    return sret(R"(
    local gifts = { charas = {}, goods = {} }
    local chara_kinds, goods_kinds = #master_query("SELECT id FROM chara"), #master_query("SELECT id FROM goods")
    for n = 1, %d do gifts.charas[n] = 5 + n %% (chara_kinds - 5) end
    for n = 1, %d do gifts.goods[n] = n %% goods_kinds end
    require("game").log_in_with(gifts)
    tap("footer/menu_2")
    wait(1)
)",
                charas - kStartingCharas, goods);
}

/// The logic of a frame, the opening, and a drawn frame.
template <class Grid>
std::vector<double> measureGrid(playtest::Session& session, const std::string& name) {
    Ref<Grid> grid;
    const std::vector<double> openings = bench::sample(kOpenings, [&] {
        if (grid) grid->close();
        grid = screens().openPage<Grid>(name);
        grid->Setting();
        session.step();
        session.draw();
    });

    auto& list = grid->template at<ListView>("main/list_head/list");
    const auto scroll = [&] {
        list.scrollTo(list.offset() + kScrollPerFrame);
        session.step();
    };
    const std::vector<double> logic = bench::sample(kLogicFrames, scroll);
    list.scrollTo(0);
    const std::vector<double> frames = bench::sample(kDrawnFrames, [&] {
        scroll();
        session.draw();
    });
    grid->close();
    return {bench::percentile(logic, 99), bench::median(openings), bench::median(frames)};
}

std::vector<double> measureGrids() {
    playtest::Session session;
    playtest::runSteps(session, fillAccount(500, 500));
    session.draw();

    std::vector<double> figures = measureGrid<SellCharaList>(session, "卒業");
    const std::vector<double> goods = measureGrid<SellGoodsList>(session, "グッズ確認/売却");
    std::ranges::transform(figures, goods, figures.begin(), std::ranges::max);
    return figures;
}

double measureLargeGrid() {
    playtest::Session session;
    playtest::runSteps(session, fillAccount(1000, 0));
    return measureGrid<SellCharaList>(session, "卒業").front();
}

const bench::Figure kGrids({{"grid_logic_p99_ms", 1}, {"grid_open_ms", 100}, {"grid_frame_ms", 8}}, measureGrids);
const bench::Figure kLargeGrid("grid_logic_1000_p99_ms", 0.1, measureLargeGrid);

}  // namespace
