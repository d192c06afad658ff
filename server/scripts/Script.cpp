#include "server/scripts/Script.h"

namespace server {

void Call::sendEverything() const {
    Account& caller = account();
    for (Section section : {Section::Charas, Section::Goods, Section::Stages, Section::Friends}) caller.send(section);
}

void Call::grantListedItems() const {
    Account& caller = account();
    for (int goodsId : params.integers("l")) caller.addGoods(goodsId);
    for (int charaId : params.integers("c")) caller.addChara(charaId);
}

}  // namespace server
