#include "Game/MainScene.h"

#include "Game/GameManager.h"
#include "Game/Records/PlayerRecords.h"
#include "Game/Versus/NetworkLogic.h"
#include "System/DBManager.h"
#include "System/Log.h"
#include "System/WideLayout.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"

namespace {

/// The root layout is 854 wide; the narrow design shows its middle 640.
constexpr float kSideMargin = 107;

}  // namespace

MainScene::MainScene() : m_game(std::make_unique<GameManager>()) {}

MainScene::~MainScene() = default;

void MainScene::Setting() {
    setName("base");
    scheduleUpdate();
    engine::Director::instance().setKeyHandler(guarded([this](engine::Key key) {
        gameLog("MainScene::onKeyReleased");
        if (key == engine::Key::Back) m_game->setBackKeyReleasedRequest(true);
    }));

    const auto place = [this](auto& node, const char* name) -> auto& {
        removeChild(name);
        node.setPosition({is_iPad() ? 0 : -kSideMargin, 0});
        return add(node, name);
    };
    m_game->init(place(engine::loadLayout("MainScene.csb"), "MainScene"));
    auto& db = place(create<DBManager>(), "db");
    db.Setting();
    // A grant whose answer comes only now goes into the records as any other does.
    db.setLateAnswerHandler([](const std::string& response) { playerRecords().dataSync(response); });
    place(create<NetworkLogic>(), "net").Setting();
    m_game->Setting();
}

void MainScene::update(float) {
    m_game->update();
}
