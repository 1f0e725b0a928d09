/*
 * Loads pictures and fonts on first request and looks after the atlases that hold their pixels.
 * picture() and font() search their maps first and read a file only for a new path. With each
 * finished frame, dropIdleTextures() notes what was drawn, may read one tile ahead, lets idle
 * pixels go and ends in settle(), which trims the pages after a quiet spell. Dropping pixels
 * leaves the entries in the maps alone.
 */
#include "platform/render/Assets.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "platform/core/Memory.h"
#include "platform/core/MissingContent.h"
#include "platform/render/DrawList.h"
#include "platform/render/PictureFile.h"
#include "platform/storage/Files.h"

namespace qf {
namespace {

constexpr std::string_view kBodyFont = "fonts/body.otf";
constexpr std::string_view kBoldFont = "fonts/body-bold.otf";
constexpr std::string_view kHeadingFont = "fonts/heading.otf";
constexpr std::string_view kFallbackFont = "fonts/fallback.ttc";

Picture loadPicture(std::string_view path, PictureAtlas& atlas, DecodedPictures& decoded) {
    if (path.empty()) return {};
    const auto bytes = l_files->read(path);
    // An unreadable file and an unreadable header end alike, in a report and an empty picture.
    // picture() stores that too, so each path is reported once.
    if (const auto header = bytes ? readPictureHeader(*bytes) : std::nullopt)
        return {atlas, path, *header, &decoded};
    l_missing->report("image", path);
    return {};
}

}  // namespace

const Picture& Assets::picture(std::string_view path) {
    if (const auto known = pictures_.find(path); known != pictures_.end()) return known->second;
    // The atlas is chosen once, at the first load, so keepTogether() has no effect on pictures
    // already in the map.
    return pictures_.emplace(path, loadPicture(path, atlasFor(path), decoded_)).first->second;
}

void Assets::readAhead(std::string_view path) {
    if (path.empty()) return;
    // Found as any other first, so that a missing one is reported.
    static_cast<void>(picture(path));
    // picture() has just stored an entry, even for a missing file, so this find() cannot miss.
    Picture* held = &pictures_.find(path)->second;
    if (std::ranges::find(readingAhead_, held) == readingAhead_.end()) readingAhead_.push_back(held);
}

PictureAtlas& Assets::atlasFor(std::string_view path) {
    for (auto& [folder, atlas] : folderAtlases_) {
        // A plain text prefix: "a/b/" takes "a/b/c.png", while "a/b" would take "a/bc.png" as
        // well.
        if (path.starts_with(folder)) return atlas;
    }
    return atlas_;
}

void Assets::dropPicturesDrawnBefore(double moment) {
    atlas_.dropDrawnBefore(moment);
    for (auto& [folder, atlas] : folderAtlases_) {
        atlas.dropDrawnBefore(moment);
    }
}

void Assets::dropIdleTextures(DrawList& frame, double now) {
    for (const DrawList::Batch& batch : frame.batches()) {
        // Marked before the drops below, which go by the time of the last drawing.
        if (batch.pictures) batch.pictures->lastDrawn = now;
    }
    // A frame that read pictures of its own is left to them.
    const auto added = [this] {
        std::size_t count = atlas_.added();
        for (const auto& [folder, atlas] : folderAtlases_) {
            count += atlas.added();
        }
        return count;
    };
    // True only if this frame added no bitmap of its own. It turns false after the first tile
    // sent, yet the remaining pictures are still visited.
    bool read = added() == addedBefore_;
    for (Picture* picture : readingAhead_) {
        if (Texture* tile = picture->readTileAhead(now, read)) {
            frame.send(*tile);
            read = false;
        }
    }
    // Counted after reading ahead, or the next frame would take that tile for a picture of its
    // own.
    addedBefore_ = added();
    decoded_.dropUsedBefore(now - DecodedPictures::kKeepSeconds);
    bool dropped = atlas_.dropDrawnBefore(now - kIdleSeconds);
    for (auto& [folder, atlas] : folderAtlases_) {
        // A folder is dropped as a whole, and only when nothing of it was drawn within the last
        // second. The call stands left of the || so that it runs even when something was dropped
        // before.
        if (!atlas.drawnSince(now - kFolderIdleSeconds)) dropped = atlas.dropDrawnBefore(now) || dropped;
    }
    if (dropped) {
        lastChange_ = now;
        settled_ = false;
    }
    settle(now);
}

void Assets::settle(double now) {
    const auto added = [this] {
        double last = atlas_.lastAdded();
        for (const auto& [folder, atlas] : folderAtlases_) {
            last = std::max(last, atlas.lastAdded());
        }
        return last;
    };
    if (const double last = added(); last > lastChange_) {
        lastChange_ = last;
        settled_ = false;
    }
    // With the last change at 10 s, the pages are trimmed at the first call from 12 s on, and then
    // not again until another change clears settled_.
    if (settled_ || now - lastChange_ < kSettleSeconds) return;
    atlas_.fitPages();
    for (auto& [folder, atlas] : folderAtlases_) {
        atlas.fitPages();
    }
    giveBackFreeMemory();
    settled_ = true;
}

std::size_t Assets::textureBytes() const {
    std::size_t bytes = atlas_.textureBytes() + glyphs_.textureBytes();
    for (const auto& [folder, atlas] : folderAtlases_) {
        bytes += atlas.textureBytes();
    }
    return bytes;
}

void Assets::dropTextures() {
    // Infinity lies after any drawing time, so no picture is spared for having been shown
    // recently.
    dropPicturesDrawnBefore(std::numeric_limits<double>::infinity());
    decoded_.clear();
    glyphs_.clear();
}

std::string Assets::describePictures() const {
    std::string lines;
    for (const auto& [path, picture] : pictures_) {
        lines += fmt::format("{} {} x {}\n", path, picture.size().width, picture.size().height);
    }
    return lines;
}

const Font& Assets::font(std::string_view name) {
    if (name == "heading") return fontFile(kHeadingFont);
    return fontFile(name == "body-bold" ? kBoldFont : kBodyFont);
}

const Font& Assets::fontFile(std::string_view path) {
    if (const auto known = fonts_.find(path); known != fonts_.end()) return *known->second;
    // The next font is looked up only when asked for: heading leads to body, body to fallback, and
    // fallback to null, which ends the chain. The captured view stays valid because fontFile() is
    // only given the constants above.
    auto font = std::make_unique<Font>(l_files->find(path), [this, path]() -> const Font* {
        if (path == kFallbackFont) return nullptr;
        return &fontFile(path == kBodyFont ? kFallbackFont : kBodyFont);
    });
    if (!font->loaded()) l_missing->report("font", path);
    return *fonts_.emplace(path, std::move(font)).first->second;
}

}  // namespace qf
