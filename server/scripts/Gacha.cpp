// The script of the draw. The device draws; the server checks that it could have, takes the price and grants.
#include <algorithm>
#include <functional>

#include "core/Clock.h"
#include "master/Dates.h"
#include "server/Sections.h"
#include "server/scripts/Script.h"

namespace server {
namespace {

/// What a draw yields in place of one of the hero's forms.
constexpr int kFirstCompanionId = 5;

// The window is read without a device's offset, unlike Calendar::inDateWindow, so a request's
// "utc_offset" does not move it.
bool isOnOffer(const Row& type) {
    return type.integer("visible") != 0 &&
           master::inDateWindow(type.text("start_day_time"), type.text("end_day_time"), engine::now());
}

bool canYield(const Row& type, int charaId) {
    // A listed id below 5 is raised to 5 before the comparison: a listed 3 allows character 5 but
    // not 3, a listed 12 allows 12.
    const auto yields = [charaId](int listed) { return std::max(listed, kFirstCompanionId) == charaId; };
    return std::ranges::any_of(type.integers("chara"), yields) ||
           std::ranges::any_of(type.integers("special_chara"), yields);
}

void gacha(const Call& call) {
    Account& account = call.account();
    const int typeId = call.params.integer("type");
    const int price = call.params.integer("point");
    const int count = call.params.integer("num", 1);
    const std::vector<int> charaIds = call.params.integers("l");

    const Row& type = call.master.row("gacha_type", typeId);
    // Type, count and price must agree in one row, so the price of one offer cannot be paired with
    // the count of another.
    const bool offered = std::ranges::any_of(call.master.table("gacha"), [&](const auto& entry) {
        const Row& offer = entry.second;
        return offer.integer("type") == typeId && offer.integer("gacha_num") == count &&
               offer.integer("price") == price;
    });
    if (!offered || !isOnOffer(type)) refuse("このガチャは現在開催されていません。");
    // all_of looks at each id alone, so the length is compared too: nine ids for a count of ten
    // are refused. The same id may come twice.
    if (std::ssize(charaIds) != count || !std::ranges::all_of(charaIds, std::bind_front(canYield, std::cref(type)))) {
        refuse("ガチャの結果が正しくありません。");
    }

    // Stands after both checks, so the price is by now that of a row in "gacha".
    account.spendStones(price);
    call.answer.beginArray("user_get_chara");
    for (const int charaId : charaIds) writeChara(call.answer, account.addChara(charaId));
    call.answer.end();
}

}  // namespace

std::vector<Script> gachaScripts() {
    return {{"gacha.js", gacha}};
}

}  // namespace server
