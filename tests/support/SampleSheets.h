#pragma once

#include "platform/core/Published.h"
#include "platform/storage/Files.h"
#include "script/base/language/Lang.h"
#include "script/sheets/Cfg2Profile.h"

namespace qf::test {

/// Publishes an `l_cfg2profile` over the exported sample rule set, with its English texts.
class SampleSheets {
public:
    SampleSheets();

private:
    Files files_;
    Lang lang_;
    Published<Cfg2Profile> registry_;
};

}  // namespace qf::test
