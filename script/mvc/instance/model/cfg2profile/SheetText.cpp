/*
 * Looks up a text by its key through l_cfg2profile, which must be set by then, and fills in the
 * values.
 */
#include "script/mvc/instance/model/cfg2profile/SheetText.h"

#include "script/mvc/instance/model/cfg2profile/Cfg2Profile.h"

namespace qf {

std::string sheetText(std::string_view key, std::initializer_list<TextArgument> values) {
    return StringUtil::getReplacedText(l_cfg2profile->lang_client_lang.getValue(key), values);
}

}  // namespace qf
