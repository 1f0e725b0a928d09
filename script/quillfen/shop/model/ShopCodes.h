#pragma once

namespace qf {

/// A row's `Buy_Type`: which shop sells it.
enum class ShopKind { Gold = 1, Medal = 4 };

/// A row's `Price_Type`: what it is paid in.
enum class PriceType { Gold = 1, Medal = 4 };

/// The server's answers to a purchase. Each has its text, "TARGET_BUYSHOPITEM_RESULT_" and the number.
enum class BuyShopItemResult { Bought = 1, NoSuchOffer, TooPoor, BadCount };

}  // namespace qf
