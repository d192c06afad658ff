// The functions through which card scripts reach the battle. All but the first take the battle as their first
// argument. Every argument is checked, in a preview too; a bad one is a script error, and the battle goes on.
#include <algorithm>

#include "Game/Battle/Battle.h"
#include "System/Log.h"
#include "engine/script/ScriptEngine.h"

using engine::ScriptCall;

namespace {

/// Far more than a card needs. Without a limit, an endless script would queue steps that take hours to play.
constexpr int kMostCallsPerScript = 2000;
constexpr int kNone = BattleData::kNone;

/// One call's arguments after the battle, read in order.
class Arguments {
public:
    explicit Arguments(ScriptCall& call) : m_call(call) {}

    // Each read moves on by one, so a body must take its arguments in the order in which the
    // script passes them.
    int integer() { return m_call.integer(m_next++); }
    int atLeastZero() { return std::max(0, integer()); }
    int between(int min, int max) { return m_call.integer(m_next++, min, max); }
    // Converting a double beyond float's range is undefined behaviour, so the number is first held
    // well inside that range.
    float number() { return static_cast<float>(std::clamp(m_call.number(m_next++), -1e30, 1e30)); }
    // If there is no number here, the position does not advance, so this fits only a last,
    // optional argument.
    float numberOr(float fallback) { return m_call.isNumber(m_next) ? number() : fallback; }

    int side() { return between(kPlayer, kOpponent); }
    int type() { return between(0, OtaData::kTypeCount - 1); }
    /// With `lowest` kNone, a script can pass on the answer of a search that found nothing.
    int capsule(int lowest = 0) { return between(lowest, BattleData::kCapsules - 1); }
    int slot(int lowest = 0) { return between(lowest, BattleData::kHandSlots - 1); }

private:
    ScriptCall& m_call;
    // Argument 1 is the battle, which run has already compared with the current one.
    int m_next = 2;
};

}  // namespace

/// Each function is built by one of a few shapes, which reads its arguments and knows what to do in a preview.
class BattleScriptFunctions {
public:
    static std::vector<engine::ScriptFunction> all();

private:
    /// Returns the function's result, if it has one.
    using Body = std::function<std::optional<int>(Battle&, Arguments&)>;

    struct Entry {
        const char* name;
        Body body;
    };

    static std::vector<Entry> entries();
    static void run(const Body& body, ScriptCall& call);

    // Turns an action without a result into a Body whose empty optional tells run to return
    // nothing to the script.
    template <class Action>
    static Body command(Action action) {
        // The action is captured by value because the Body lives on after this call, in the
        // registered function.
        return [action](Battle& battle, Arguments& in) -> std::optional<int> {
            action(battle, in);
            return std::nullopt;
        };
    }

    // Questions are answered in a preview too.

    static Body ofSide(int (Battle::*read)(int) const) {
        return [read](Battle& battle, Arguments& in) { return (battle.*read)(in.side()); };
    }

    static Body ofCard(int (Battle::*read)(int, int) const) {
        return [read](Battle& battle, Arguments& in) {
            // The side needs its own statement: C++ does not fix the order in which function
            // arguments are evaluated, and both reads advance the same position. Reading the two
            // inside one call could swap side and slot.
            const int side = in.side();
            return (battle.*read)(side, in.slot());
        };
    }

    // Takes a plain function pointer, so the lambdas in the table must capture nothing.
    static Body ofCapsule(int (*read)(Battle&, int side, int slot)) {
        return [read](Battle& battle, Arguments& in) {
            const int side = in.side();
            return read(battle, side, in.capsule());
        };
    }

    static Body nthCapsule(int (Battle::*search)(int, int) const) {
        return [search](Battle& battle, Arguments& in) {
            const int side = in.side();
            return (battle.*search)(side, in.integer());
        };
    }

    static Body isTarget(bool Target::*flag) {
        return [flag](Battle& battle, Arguments& in) { return int{battle.m_target[in.side()].*flag}; };
    }

    // These change nothing in a preview.

    static Body onSide(void (*change)(Battle&, int side)) {
        return command([change](Battle& battle, Arguments& in) {
            // The read stands before the preview test, here and in the shapes below; behind it, a
            // bad argument would pass a preview unnoticed and fail only in real play.
            const int side = in.side();
            if (!battle.isPreview()) change(battle, side);
        });
    }

    // The caller picks the reader, and with it the range: setCost turns -5 into 0, setDamage
    // passes -5 on, and changePowerup accepts only a capsule type.
    static Body setsNumber(void (Battle::*change)(int, int), int (Arguments::*read)()) {
        return command([=](Battle& battle, Arguments& in) {
            const int side = in.side();
            const int number = (in.*read)();
            if (!battle.isPreview()) (battle.*change)(side, number);
        });
    }

    // With `lowest` kNone, as for deleteCard, a missing slot is accepted and ignored; with 0, as
    // for stockCard, it is a script error.
    static Body onCard(int lowest, void (*change)(Battle&, int side, int slot)) {
        return command([=](Battle& battle, Arguments& in) {
            const int side = in.side();
            const int slot = in.slot(lowest);
            if (slot != kNone && !battle.isPreview()) change(battle, side, slot);
        });
    }

    static Body buffs(void (Battle::*change)(int, Buff::Kind, float)) {
        return command([change](Battle& battle, Arguments& in) {
            const int side = in.side();
            // This enum can hold any integer. A kind that is none of the three reaches
            // Buff::stack, which ignores it.
            const Buff::Kind kind{in.integer()};
            const float value = in.number();
            if (!battle.isPreview()) (battle.*change)(side, kind, value);
        });
    }

    static Body locks(void (Battle::*lock)(int, int, int)) {
        return command([lock](Battle& battle, Arguments& in) {
            const int side = in.side();
            const int slot = in.capsule();
            const int turns = in.integer();
            if (!battle.isPreview()) (battle.*lock)(side, slot, turns);
        });
    }

    // Nothing here takes a flag back: Battle::resetTarget clears the flags of both sides after
    // each pair of target and skill script, so what a target script sets reaches only the skill
    // script of its own pair.
    static Body targets(bool Target::*flag) {
        return command([flag](Battle& battle, Arguments& in) {
            const int side = in.side();
            if (!battle.isPreview()) battle.m_target[side].*flag = true;
        });
    }

    // In a preview, these mark the capsules that they would touch.

    static Body onCapsule(int lowest, void (*change)(Battle&, int side, int slot)) {
        return command([=](Battle& battle, Arguments& in) {
            const int side = in.side();
            const int slot = in.capsule(lowest);
            // kNone must stop here, because the line below uses the slot as an index.
            if (slot == kNone) return;
            // setBeforeSelect leaves out a capsule that is locked against selection, so a preview
            // can mark fewer capsules than the script names.
            battle.isPreview() ? battle.setBeforeSelect(side, slot) : change(battle, side, slot);
        });
    }

    static Body onTwoCapsules(void (Battle::*change)(int, int, int, int)) {
        return command([change](Battle& battle, Arguments& in) {
            const int sideA = in.side();
            const int slotA = in.capsule();
            const int sideB = in.side();
            const int slotB = in.capsule();
            if (!battle.isPreview()) return (battle.*change)(sideA, slotA, sideB, slotB);
            battle.setBeforeSelect(sideA, slotA);
            battle.setBeforeSelect(sideB, slotB);
        });
    }

    // The functions with a shape of their own.

    static void changeCapsuleNumber(Battle& battle, Arguments& in) {
        const int side = in.side();
        const int slot = in.capsule(kNone);
        const int value = in.atLeastZero();
        if (slot == kNone) return;
        battle.isPreview() ? battle.setBeforeSelect(side, slot) : battle.changeCapsuleNumber(side, slot, value);
    }

    static void changeCapsuleType(Battle& battle, Arguments& in) {
        const int side = in.side();
        const int slot = in.capsule(kNone);
        if (slot == kNone) return;
        // Read only once there is a capsule: after a search that found nothing, the type that
        // comes with kNone is not looked at, and the call does nothing.
        const int type = in.type();
        if (!battle.isPreview()) battle.changeCapsuleType(side, slot, type);
    }

    static void unselectCapsuleNumber(Battle& battle, Arguments& in) {
        const int side = in.side();
        const int slot = in.capsule(kNone);
        if (slot == kNone) return;
        battle.isPreview() ? battle.setBeforeUnSelect(side, slot) : battle.unselectCapsuleNumber(side, slot);
    }

    static void attack(Battle& battle, Arguments& in) {
        const int side = in.side();
        // The tag only reaches the log; Battle::attack does no arithmetic with it.
        const int tag = in.integer();
        const float rate = in.numberOr(1);
        if (!battle.isPreview()) battle.attack(side, tag, rate);
    }

    static void randomSelect(Battle& battle, Arguments& in) {
        const int side = in.side();
        const int count = in.integer();
        battle.isPreview() ? battle.setRandomUse(side) : battle.randomSelect(side, count);
    }

    // Only a hit can knock a side out.
    static void setHp(Battle& battle, Arguments& in) {
        const int side = in.side();
        // The lower bound is applied last, so 1 wins over everything: with a maximum of 300, 500
        // becomes 300 and -20 becomes 1.
        const int hp = std::max(1, std::min(in.integer(), battle.getHpMax(side)));
        if (!battle.isPreview()) battle.setHp(side, hp);
    }

    static int getRandom(Battle& battle, Arguments& in) {
        const int min = in.integer();
        // min is also the lower limit for max, so an inverted range is a script error and does not
        // reach the generator.
        const int max = in.between(min, INT_MAX);
        // Both devices make these draws, so a preview must not use one up, or their generators
        // would drift apart. It answers 0 even where the range is 1 to 6, so a script must cope
        // with that number. The real draw comes from the generator of the side whose script is
        // running, not from a side that the script names.
        return battle.isPreview() ? 0 : battle.getRandomKind(battle.m_script_side, min, max, SharedDraw::Script);
    }

    static void ready(Battle& battle, Arguments&) {
        if (!battle.isPreview()) battle.Ready();
    }

    static void setTurn(Battle& battle, Arguments& in) {
        const int turns = in.integer();
        // Battle::setTurn adds to the turn counter: 2 passed on turn 3 makes it turn 5 once that
        // step is played.
        if (!battle.isPreview()) battle.setTurn(turns);
    }

    static void reCard(Battle& battle, Arguments& in) {
        const int side = in.side();
        std::array<bool, BattleData::kHandSlots> chosen{};
        // One number per hand slot, in slot order, and none may be left out; anything but 0
        // chooses the slot.
        for (bool& flag : chosen) flag = in.integer() != 0;
        if (!battle.isPreview()) battle.reCard(side, chosen);
    }

    static int getTargetKind(Battle&, Arguments& in) {
        // The relation comes before the side: 1 means the side opposite the given one, any other
        // number the side itself.
        const bool other = in.integer() == 1;
        const int side = in.side();
        return other ? otherSide(side) : side;
    }

    static int getTargetCard(Battle& battle, Arguments& in) {
        const int side = in.side();
        return battle.m_target[side].card[in.slot()];
    }
};

// The order of the rows matters, since `all` numbers the log lines by position: a row put in the
// middle shifts the numbers of those after it. Functions with a result, such as getRandom, stand
// without `command`, since they return an int already. deleteCard queues its work as a step, so it
// captures side and slot by value; the lambda's parameters are gone by the time the step runs.
std::vector<BattleScriptFunctions::Entry> BattleScriptFunctions::entries() {
    using B = Battle;
    // clang-format off
    return {
        {"getCardType", ofCard(&B::getCardType)},
        {"getCardCost", ofCard(&B::getCardCost)},
        {"getCard", ofCard(&B::getCard)},
        {"getCapsuleNumber", ofCapsule([](B& b, int side, int i) { return std::max(0, b.m_ota[side][i].value); })},
        {"getCapsuleType", ofCapsule([](B& b, int side, int i) { return b.m_ota[side][i].type; })},
        {"rightSelect", nthCapsule(&B::rightSelect)},
        {"leftSelect", nthCapsule(&B::leftSelect)},
        {"getSelectCapsule", onSide([](B& b, int side) { b.getSelectCapsule(side, false); })},
        {"getSelectCapsuleNumber", ofCapsule([](B& b, int side, int i) -> int { return b.m_hit[side][i]; })},
        {"changeCapsuleNumber", command(changeCapsuleNumber)},
        {"changeCapsuleType", command(changeCapsuleType)},
        {"deleteCapsule", onCapsule(0, [](B& b, int side, int i) { b.deleteCapsule(side, i); })},
        {"deleteJumpCapsule", onTwoCapsules(&B::deleteJumpCapsule)},
        {"selectCapsuleNumber", onCapsule(kNone, [](B& b, int side, int i) { b.selectCapsuleNumber(side, i); })},
        {"exchangeCapsule", onTwoCapsules(&B::exchangeCapsule)},
        {"unselectCapsuleNumber", command(unselectCapsuleNumber)},
        {"attack", command(attack)},
        {"randomSelect", command(randomSelect)},
        {"getDamage", ofSide(&B::getDamage)},
        {"setDamage", setsNumber(&B::setDamage, &Arguments::integer)},
        {"deleteCard", onCard(kNone, [](B& b, int side, int i) { b.push([&b, side, i] { b.deleteCard(side, i); }); })},
        {"stockCard", onCard(0, [](B& b, int side, int i) { b.stockCard(side, i); })},
        {"setHp", command(setHp)},
        {"getHp", ofSide(&B::getHp)},
        {"setCost", setsNumber(&B::setCost, &Arguments::atLeastZero)},
        {"getCost", ofSide(&B::getCost)},
        {"setCostMax", setsNumber(&B::setCostMax, &Arguments::atLeastZero)},
        {"getCostMax", ofSide(&B::getCostMax)},
        {"getHpMax", ofSide(&B::getHpMax)},
        {"getAtkMax", ofSide(&B::getAtkMax)},
        {"getRandom", getRandom},
        {"shuffle", onSide([](B& b, int side) { b.shuffle(side); })},
        {"ready", command(ready)},
        {"setTurn", command(setTurn)},
        {"reCard", command(reCard)},
        {"setBuffCostMax", buffs(&B::setBuffCostMax)},
        {"setBuffDamage", buffs(&B::setBuffDamage)},
        {"setBuffCapNoSelect", locks(&B::setBuffCapNoSelect)},
        {"setBuffCapNoUp", locks(&B::setBuffCapNoUp)},
        {"setBuffCapNoChange", locks(&B::setBuffCapNoChange)},
        {"setBuffReflect", onSide([](B& b, int side) { b.setBuffReflect(side); })},
        {"changePowerup", setsNumber(&B::changePowerup, &Arguments::type)},
        {"getTargetKind", getTargetKind},
        {"setTargetOta", onCapsule(kNone, [](B& b, int side, int i) { b.m_target[side].ota[i] = true; })},
        {"setTargetOtaSecond", onCapsule(kNone, [](B& b, int side, int i) { b.m_target[side].otaSecond[i] = true; })},
        {"setTargetCard", onCard(kNone, [](B& b, int side, int i) { b.m_target[side].card[i] = true; })},
        {"setTargetCost", targets(&Target::cost)},
        {"setTargetHp", targets(&Target::hp)},
        {"setTargetDamage", targets(&Target::damage)},
        {"setTargetPowerup", targets(&Target::powerup)},
        {"setTargetCostMax", targets(&Target::costMax)},
        {"getTargetOta", ofCapsule([](B& b, int side, int i) -> int { return b.m_target[side].ota[i]; })},
        {"getTargetOtaSecond", ofCapsule([](B& b, int side, int i) -> int { return b.m_target[side].otaSecond[i]; })},
        {"getTargetCard", getTargetCard},
        {"getTargetCost", isTarget(&Target::cost)},
        {"getTargetHp", isTarget(&Target::hp)},
        {"getTargetDamage", isTarget(&Target::damage)},
        {"getTargetPowerup", isTarget(&Target::powerup)},
        {"getTargetCostMax", isTarget(&Target::costMax)},
        {"getEne", ofSide(&B::getEne)},
        {"setEne", setsNumber(&B::setEne, &Arguments::atLeastZero)},
        {"endScript", onSide([](B& b, int side) { b.endScript(side); })},
    };
    // clang-format on
}

// A story script, or a handle kept from an earlier battle, must not reach a battle that is gone.
void BattleScriptFunctions::run(const Body& body, ScriptCall& call) {
    Battle* battle = Battle::current();
    // A failure must leave this function, because the next lines use the pointer.
    if (!battle || call.handle(1) != battle) call.failArgument(1, "the battle that ClassBattleBind gives");
    // Tested before counting, so calls 1 to 2000 run and the 2001st fails. Battle::runCardScript
    // sets the count back to 0 before each script.
    if (battle->m_script_calls >= kMostCallsPerScript) call.fail("the script has made too many calls");
    ++battle->m_script_calls;

    Arguments arguments(call);
    if (const std::optional<int> result = body(*battle, arguments)) call.result(*result);
}

std::vector<engine::ScriptFunction> BattleScriptFunctions::all() {
    std::vector<engine::ScriptFunction> functions;
    const auto add = [&functions](const std::string& name, std::function<void(ScriptCall&)> body) {
        // The line is made once, when the list is built, and counts from 1 for ClassBattleBind, so
        // getCardType gets 2. exchangeCapsule is logged under a shorter name, but scripts still
        // call it by its full one.
        const std::string logLine =
            sret("func=%sGlue line=%d", name == "exchangeCapsule" ? "exchangeCap" : name, functions.size() + 1);
        functions.push_back({name, [logLine, body = std::move(body)](ScriptCall& call) {
                                 gameLog(logLine);
                                 body(call);
                             }});
    };
    // This one bypasses run: it needs no battle argument, since it supplies the handle, and it
    // does not count towards the call limit.
    add("ClassBattleBind", [](ScriptCall& call) { call.result(Battle::current()); });
    for (const Entry& entry : entries()) add(entry.name, std::bind_front(run, entry.body));
    return functions;
}

// The registered functions hold no battle; run looks up the current one at each call, so they do
// not go stale when this battle ends.
void Battle::register_func() {
    engine::ScriptEngine::instance().registerFunctions(BattleScriptFunctions::all());
}
