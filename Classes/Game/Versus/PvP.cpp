/*
 * Builds one banner button for each kind of battle and opens the matching lobby when it is tapped.
 * All three lobbies pass through openLobby as a PvpRank, the base they share, and only the rank
 * line can be refused.
 */
#include "Game/Versus/PvP.h"

#include "Game/ScreenStack.h"
#include "Game/Versus/PvpFree.h"
#include "Game/Versus/PvpFriend.h"
#include "Game/Versus/Ranks.h"
#include "System/Effects.h"
#include "engine/ui/ListView.h"

namespace {

constexpr int kLobbyTag = 255;

void openLobby(PvpRank& lobby) {
    lobby.setName(lobby.getMenuName());
    lobby.setTag(kLobbyTag);
    screens().setPopupFooter(lobby);
    lobby.Setting();
}

}  // namespace

void PvP::Setting() {
    loadMenu("Pvp.csb");
    for (const Line line : {Line::Rank, Line::Free, Line::Friend}) {
        auto& button = appendStaggeredRow(at<ListView>("list"), "OtaLine.csb").at<Button>("button");
        // The picture is chosen by the enumerator's number, so reordering Line would swap the
        // banners.
        button.at<Sprite>("banner").setTexture(sret("banner_pvp_%d.png", line));
        onTap(passThrough(button), Se::Button, [this, line] { changeMode(line); });
    }
    loopAnimeStart(at("bg"));
    onRelease(passThrough(at<Button>("return_button")), Se::Button, [this] { close(); });
}

void PvP::changeMode(Line line) {
    switch (line) {
        case Line::Rank:
            // Asked at each tap, since the menu may stay open across the change of hours.
            if (checkRankHours()) openLobby(create<PvpRank>());
            break;
        case Line::Free: openLobby(create<PvpFree>()); break;
        case Line::Friend: openLobby(create<PvpFriend>()); break;
    }
}
