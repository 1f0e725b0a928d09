/*
 * Keeps a player's list of bookmarked stars and answers the requests to read it, add to it and
 * remove from it. The list lives in BookmarksState, which the three handlers fetch from the
 * player. The star id is its key: add refuses a star that is already listed, and remove looks the
 * entry up by the same id. Changes that succeed are pushed to the player through announce.
 */
#include "script/network/client2server/World.h"
#include "script/rules/world/Bookmarks.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Neighbours.h"
#include "tools/sandbox/handlers/World.h"

namespace qf::sandbox {
namespace {

constexpr std::size_t kMostBookmarks = 50;
constexpr std::size_t kLongestName = 60;  // In bytes.

using enum BookmarkType;
using enum FavouriteChange;

using AddResult = AddBookmarkResult;

// The star id is worked out from the galaxy and position, so it can't disagree with them.
WireFavouriteDoc bookmark(std::string_view name, int galaxyId, int posZ, int kind) {
    return {.docName = std::string{name},
            .starId = starIdAt(galaxyId, posZ),
            .galaxyId = galaxyId,
            .posZ = posZ,
            .docType = kind};
}

WireFavouriteDoc bookmark(const Neighbour& neighbour, BookmarkType kind) {
    return bookmark(neighbour.name, neighbour.galaxyId, neighbour.posZ, toInt(kind));
}

struct BookmarksState {
    static constexpr auto kKey = "bookmarks";
    std::vector<WireFavouriteDoc> docs;
    WIRE_FIELDS(docs)

    void seedVeteran(Player&) {
        constexpr int kRaiderSlot = 2;
        docs = {bookmark("Rich seam", kHomeGalaxy - 1, kSettledMineSlot, toInt(Favourite)),
                bookmark(kNeighbours[0], Friend),
                bookmark(kNeighbours[4], Enemy),
                bookmark("Raider nest", kHomeGalaxy + 1, kRaiderSlot, toInt(Favourite)),
                bookmark(kNeighbours[2], Friend),
                bookmark(kNeighbours[5], Enemy)};
    }
};

void announce(Player& player, const WireFavouriteDoc& doc, FavouriteChange change) {
    player.push(GC_UPFAVOURITEDOC, {doc, toInt(change)});
}

GetFavouriteDocsBackMessage list(Player& player, const GetFavouriteDocsMessage& request) {
    const auto& docs = player.state<BookmarksState>().docs;
    // A kind that no entry has gives an empty list, not an error.
    return {request.docType == toInt(All) ? docs
                                          : selectBy(docs, &WireFavouriteDoc::docType, request.docType)};
}

// Checks run from the star to the name to the kind, and the first that fails decides the answer;
// the list is untouched until all have passed.
AddResult add(Player& player, const AddFavouriteDocMessage& request) {
    auto& docs = player.state<BookmarksState>().docs;
    const auto star = findStar(player, request.starId);
    if (!star) return AddResult::NoSuchStar;
    if (findBy(docs, &WireFavouriteDoc::starId, request.starId)) return AddResult::AlreadyKept;
    // With 49 entries one more is accepted, with 50 it is refused.
    if (docs.size() >= kMostBookmarks) return AddResult::ListFull;
    if (request.docName.empty()) return AddResult::NoName;
    if (request.docName.size() > kLongestName) return AddResult::NameTooLong;
    if (request.docType < toInt(Favourite) || request.docType > toInt(Enemy)) return AddResult::NoSuchKind;
    announce(player,
             docs.emplace_back(bookmark(request.docName, star->galaxyId, star->posZ, request.docType)),
             Added);
    return AddResult::Added;
}

void remove(Player& player, const DelFavouriteDocMessage& request) {
    auto& docs = player.state<BookmarksState>().docs;
    const auto doc = std::ranges::find(docs, request.starId, &WireFavouriteDoc::starId);
    if (doc == docs.end()) return;
    // Must come before the erase, which leaves `doc` invalid.
    announce(player, *doc, Removed);
    docs.erase(doc);
}

}  // namespace

void addBookmark(Features& features) {
    features.keep<BookmarksState>();
    features.on(CG_GETFAVOURITEDOCS, list);
    features.on(CG_ADDFAVOURITEDOC, add);
    features.on(CG_DELFAVOURITEDOC, remove);
}

}  // namespace qf::sandbox
