#pragma once

namespace qf {

/// A bookmark's `docType`. Asking for the list, 0 stands for all of them.
enum class BookmarkType { All, Favourite, Friend, Enemy };

/// The server's answers to adding a bookmark. Each has its text, "ADDFAVOURITEDOC_RESULT_" and the number.
enum class AddBookmarkResult {
    NoSuchStar = 1,
    AlreadyKept,
    ListFull,
    NoName,
    NameTooLong,
    NoSuchKind,
    Added
};

}  // namespace qf
