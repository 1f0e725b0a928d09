/*
 * Moves both lookups on into `dataProxy`, and leaves destruction to the members.
 */
#include "script/sheets/Cfg2Profile.h"

#include <utility>

namespace qf {

Cfg2Profile::Cfg2Profile(FileLookup readFile, TextLookup findText)
    : dataProxy(std::move(readFile), std::move(findText)) {}

Cfg2Profile::~Cfg2Profile() = default;

}  // namespace qf
