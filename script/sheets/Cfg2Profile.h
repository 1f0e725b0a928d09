#pragma once

#include "script/sheets/ClientDataProxy.h"
#include "script/sheets/InitialRole.h"
#include "script/sheets/auto/Accessors.h"

namespace qf {

/// The game's rules: a field for each sheet of content/sheets/schema.txt, with a getter for each column.
/// No sheet is read before its first use.
///
///     double price = l_cfg2profile->shop_Shop.getSalePrice(offerId);
///     int itemId = l_cfg2profile->shop_Shop.getItemID<int>(offerId);
///     std::string_view name = l_cfg2profile->item_Item_Use.getItemName(itemId);
class Cfg2Profile {
public:
    Cfg2Profile(FileLookup readFile, TextLookup findText);
    ~Cfg2Profile();

    ClientDataProxy dataProxy;
#include "script/sheets/auto/RegistryFields.inc"
};

inline Cfg2Profile* l_cfg2profile = nullptr;

}  // namespace qf
