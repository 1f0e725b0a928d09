/*
 * Looks up a key through the global l_cfg2profile, which must be set beforehand, and fills in the
 * values.
 */
#include "script/sheets/SheetText.h"

#include "script/sheets/Cfg2Profile.h"

namespace qf {

std::string sheetText(std::string_view key, std::initializer_list<TextArgument> values) {
    return StringUtil::getReplacedText(l_cfg2profile->lang_client_lang.getValue(key), values);
}

}  // namespace qf
