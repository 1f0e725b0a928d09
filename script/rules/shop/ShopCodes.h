#pragma once

namespace qf {

/// A row's `Buy_Type`: which shop sells it.
enum class ShopKind { Gold = 1, Alliance = 3, Medal = 4 };

/// A row's `Price_Type`: what it is paid in.
enum class PriceType { Gold = 1, Medal = 4 };

/// The server's answers to a purchase. Each has its text, "TARGET_BUYSHOPITEM_RESULT_" and the number.
enum class BuyShopItemResult {
    Bought = 1,
    NoSuchOffer,
    TooPoor,
    BadCount,
    LevelTooLow,     ///< The alliance's level is below the good's.
    SoldOut,         ///< Less is left than was asked for.
    StockTooLow,     ///< The alliance's resources do not pay for it.
    NotAllowed = 9,  ///< Only the deputy and the leader buy for the alliance.
};

}  // namespace qf
