// The draw screen: a page for each draw type on offer, with its single and its multi draw.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "System/Screen.h"

class GachaTop : public Screen {
public:
    GachaTop();

    /// Whether the player still has the stones for the draw that the tutorial asks for.
    static bool canPayTutorialDraw();

    /// Builds the pages anew; it is called again after every draw.
    void Setting();
    void update(float seconds) override;

private:
    /// A type's rows of "gacha".
    struct Offers {
        std::optional<int> single;
        std::optional<int> multi;
    };

    static Offers offersOf(int typeId);
    void gachaCreate(int typeId, Offers offers);
    void askToDraw(int typeId, int gachaId);
    void useGacha(int typeId, int gachaId);
    void drawn(const Json& answer, const std::vector<bool>& newFlags);
    /// The object ids of the characters received.
    static std::vector<std::string> getCharaList(const Json& answer);
};
