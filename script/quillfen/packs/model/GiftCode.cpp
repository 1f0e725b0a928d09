/*
 * Finds out by encoding the very request that would be sent: no encoded result means no fit.
 */
#include "script/quillfen/packs/model/GiftCode.h"

#include "script/network/Codec.h"
#include "script/network/client2server/Gift.h"

namespace qf {

bool fitsOneFrame(std::string_view code) {
    const UseGiftCodeMessage message{.giftcode = std::string{code}};
    return encodeMessage(CG_USE_GIFTCODE.id, RecordView{message}).has_value();
}

}  // namespace qf
