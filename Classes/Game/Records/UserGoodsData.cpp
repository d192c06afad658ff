/*
 * Keeps one flag for each master id in the local store, such as "goods_history_12", and only ever
 * sets it.
 */
#include "Game/Records/UserGoodsData.h"

#include "System/Format.h"
#include "System/UserDefaultCache.h"

bool getGoodsHistory(int masterId) {
    return localStore().getBoolForKey(sret("goods_history_%d", masterId));
}

void enableGoodsHistory(int masterId) {
    localStore().setBoolForKey(sret("goods_history_%d", masterId), true);
}
