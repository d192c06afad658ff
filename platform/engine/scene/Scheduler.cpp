// The scheduler, and the half of Node that it drives.
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace engine {

struct Node::RunningAction {
    ActionRef action;
    int tag;
    ActionRun run;
    std::uint64_t startFrame;
};

struct Node::Timer {
    std::string key;
    float interval;
    Callback callback;
    float elapsed = 0;
    bool cancelled = false;
};

void Scheduler::enlist(Node& node) {
    // A node set aside returns with its old order and waits in m_woken, since inserting it into
    // m_nodes now would shift the entries advance() is walking by index.
    if (std::exchange(node.m_setAside, false)) {
        --Node::s_setAside;
        node.m_enlisted = true;
        m_woken.push_back({Weak<Node>(node), node.m_enlistOrder});
        return;
    }
    // The flag keeps a node from being listed twice. New orders only grow, so appending keeps
    // m_nodes sorted, as the merge in takeBackWoken() requires.
    if (!std::exchange(node.m_enlisted, true)) m_nodes.push_back({Weak<Node>(node), ++m_enlistments});
}

void Scheduler::takeBackWoken() {
    if (m_woken.empty()) return;
    std::ranges::sort(m_woken, {}, &Entry::order);
    const auto middle = static_cast<std::ptrdiff_t>(m_nodes.size());
    m_nodes.insert(m_nodes.end(), std::make_move_iterator(m_woken.begin()), std::make_move_iterator(m_woken.end()));
    m_woken.clear();
    // With 1, 4, 6 listed and 5, 2 woken, the sort gives 2, 5 and the merge 1, 2, 4, 5, 6.
    std::inplace_merge(m_nodes.begin(), m_nodes.begin() + middle, m_nodes.end(),
                       [](const Entry& a, const Entry& b) { return a.order < b.order; });
}

void Scheduler::advance(float seconds) {
    takeBackWoken();
    // By index: callbacks enlist more nodes, which wait for the next frame.
    const std::size_t count = m_nodes.size();
    for (const auto step : {&Node::advanceActions, &Node::advanceSchedules}) {
        for (std::size_t i = 0; i < count; ++i) {
            const Ref<Node> node = m_nodes[i].node.get();
            // Checked in both passes, because a callback may have taken the node out of the scene
            // or destroyed it since.
            if (node && node->isInScene()) (node.get()->*step)(seconds);
        }
    }
    std::erase_if(m_nodes, [](const Entry& entry) {
        Node* node = entry.node.get();
        // The assignment is meant: a node without work loses its flag along with its entry, so its
        // next enlist() puts it at the back.
        if (!node || !(node->m_enlisted = node->hasWork())) return true;
        if (!node->onlyWaits()) return false;
        node->m_enlisted = false;
        node->m_setAside = true;
        node->m_enlistOrder = entry.order;
        ++Node::s_setAside;
        return true;
    });
}

void Node::wakeBeneath() {
    // enlist() lowers this count, so once the last such node is woken the remaining calls return
    // at once.
    if (s_setAside == 0) return;
    if (m_setAside) Director::instance().scheduler().enlist(*this);
    for (const Ref<Node>& child : m_children) child->wakeBeneath();
}

void Node::run(ActionRef action, int tag) {
    Director& director = Director::instance();
    // Listed before start(), so that stopping actions from within start() finds this one too. The
    // frame number makes advanceActions() pass over it until the count has moved on.
    m_actions.push_back(std::make_shared<RunningAction>(RunningAction{action, tag, {*this}, director.frameCount()}));
    director.scheduler().enlist(*this);
    action->start(*this);
}

void Node::after(float seconds, Callback callback, int tag) {
    // Being an action, the delay stands still while actions are paused, unlike a timer from
    // schedule(), and stopAction() with its tag cancels it.
    run(act::sequence({act::delay(seconds), act::call(std::move(callback))}), tag);
}

void Node::stopActions(const std::function<bool(const RunningAction&)>& matches) {
    for (const auto& running : std::vector(m_actions)) {
        if (running->run.stopped || !matches(*running)) continue;
        // Marked and removed before interrupt(), which may itself stop actions: a nested call then
        // cannot interrupt this one twice, and the outer walk skips whatever the nested one
        // stopped.
        running->run.stopped = true;
        std::erase(m_actions, running);
        running->action->interrupt(*this);
    }
}

void Node::stopAction(int tag) {
    stopActions([tag](const RunningAction& running) { return running.tag == tag; });
}

void Node::stopAction(const Action& action) {
    stopActions([&action](const RunningAction& running) { return running.action.get() == &action; });
}

void Node::stopAllActions() {
    stopActions([](const RunningAction&) { return true; });
}

bool Node::hasAction(int tag) const {
    return std::ranges::any_of(m_actions, [tag](const auto& running) { return running->tag == tag; });
}

bool Node::hasActions() const {
    return !m_actions.empty();
}

bool Node::actionsWait() const {
    // A pause on any ancestor holds this node's actions as well.
    for (const Node* node = this; node; node = node->parent()) {
        if (node->m_actionsPaused) return true;
    }
    return false;
}

void Node::advanceActions(float seconds) {
    if (m_actions.empty() || actionsWait()) return;
    const std::uint64_t frame = Director::instance().frameCount();
    const auto advance = [&](const std::shared_ptr<RunningAction>& running) {
        if (running->run.stopped || running->startFrame == frame || !m_inScene) return;
        if (running->action->advance(running->run, seconds)) std::erase(m_actions, running);
    };
    // An action may stop or start others, so they are walked in a copy; most nodes run one, which needs no list.
    if (m_actions.size() == 1) return advance(std::shared_ptr(m_actions.front()));
    for (const auto& running : std::vector(m_actions)) advance(running);
}

void Node::scheduleUpdate() {
    m_updates = true;
    Director::instance().scheduler().enlist(*this);
}

void Node::schedule(std::string key, float interval, Callback callback) {
    // Replaces a timer with the same key, and must come before the key is moved from.
    unschedule(key);
    m_timers.push_back(std::make_shared<Timer>(Timer{std::move(key), interval, std::move(callback)}));
    Director::instance().scheduler().enlist(*this);
}

void Node::unschedule(std::string_view key) {
    // Assigns and tests at once: advanceSchedules() may be walking a copy that still holds the
    // timer, and the flag stops it there.
    std::erase_if(m_timers, [key](const auto& timer) { return timer->cancelled = timer->key == key; });
}

void Node::advanceSchedules(float seconds) {
    if (m_updates) update(seconds);
    if (m_timers.empty()) return;
    for (const auto& timer : std::vector(m_timers)) {
        timer->elapsed += seconds;
        if (timer->cancelled || !m_inScene || timer->elapsed < timer->interval) continue;
        // Fires at most once a frame and carries over no more than one interval. With interval
        // 0.5, an elapsed 0.6 leaves 0.1, while 1.7 leaves 0.5, so it fires again next frame and
        // the other 0.7 is lost.
        timer->elapsed = std::min(timer->elapsed - timer->interval, timer->interval);
        timer->callback();
    }
}

void Node::cleanUp() {
    stopAllActions();
    m_updates = false;
    for (const auto& timer : std::exchange(m_timers, {})) timer->cancelled = true;
    // By index with the size read anew, as interrupted actions may change the list of children.
    for (std::size_t i = 0; i < m_children.size(); ++i) m_children[i]->cleanUp();
}

}  // namespace engine
