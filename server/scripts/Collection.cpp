// The scripts of draws, characters, goods and the profile.
#include <algorithm>

#include "server/scripts/Script.h"

namespace server {

namespace {

/// The ids below this are the hero's forms.
constexpr int kHeroForms = 5;
constexpr std::size_t kMostGraduates = 5;
constexpr std::size_t kFewestCharas = 5;
constexpr int kStonesPerRarity = 5;

// The request's "coin" is the stones that the player was shown.
void sellCharas(const Call& call) {
    Account& account = call.account();
    const std::vector<std::string> objectIds = call.params.texts("l");
    if (objectIds.size() > kMostGraduates) refuse("一度に卒業できるのは5人までです。");

    int stones = 0;
    for (const std::string& objectId : objectIds) {
        const int masterId = account.chara(objectId).masterId;
        if (masterId < kHeroForms) refuse("主人公は卒業できません。");
        stones += (call.master.row("chara", masterId).integer("rare") + 1) * kStonesPerRarity;
        account.removeChara(objectId);
    }
    if (account.charas().size() < kFewestCharas) refuse("ヲタが5人より少なくなるため卒業できません。");
    if (stones != call.params.integer("coin")) refuse("萌石の数が正しくありません。");
    account.addFreeStones(stones);
}

// The character keeps the level and the training that the server has on record.
void evolveChara(const Call& call) {
    Account& account = call.account();
    Chara chara = account.chara(call.params.text("charaId"));
    const Row& form = call.master.row("chara", chara.masterId);
    if (call.params.integer("masterId") != form.integer("next")) refuse("その姿には進化できません。");
    if (chara.level < call.master.game().integer("max_lv_" + form.text("rare"))) refuse("レベルが足りません。");

    std::vector<int> offered;
    for (const std::string& objectId : call.params.texts("l")) {
        offered.push_back(account.goods(objectId).masterId);
        account.removeGoods(objectId);
    }
    if (!std::ranges::is_permutation(offered, form.integers("evolution"))) refuse("進化に必要なグッズが違います。");

    chara.masterId = form.integer("next");
    for (const int card : call.master.row("chara", chara.masterId).integers("behavior")) {
        if (std::ranges::count(chara.cards, card) == 0) chara.cards.push_back(card);
    }
    account.updateChara(chara);
}

}  // namespace

std::vector<Script> collectionScripts() {
    return {
        {"chara_sell.js", sellCharas},
        {"chara_evolution.js", evolveChara},
    };
}

}  // namespace server
