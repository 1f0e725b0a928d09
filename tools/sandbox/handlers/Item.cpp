#include "script/network/client2server/City.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Goods.h"

namespace qf::sandbox {
namespace {

ReItemListMessage itemList(Player& player) {
    return {player.state<Wallet>().items};
}

}  // namespace

void addItem(Features& features) {
    features.keep<Wallet>();
    features.on(CG_GET_ITEM_LIST, GC_RE_ITEM_LIST, itemList);
}

}  // namespace qf::sandbox
