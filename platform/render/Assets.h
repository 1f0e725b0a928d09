#pragma once

#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/StringMap.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/Picture.h"

namespace qf {

class DrawList;

/// Finds each picture and font once, through `l_files`, and keeps it for as long as it lives itself; only
/// pixels come and go. What is absent or broken is reported to `l_missing`. Nothing here needs a graphics
/// card.
class Assets {
public:
    /// How long a texture is kept that no frame shows.
    static constexpr double kIdleSeconds = 20;
    /// The same for the pictures of a folder that are kept together: a frame that shows none of them has
    /// left the screen that they belong to.
    static constexpr double kFolderIdleSeconds = 1;
    /// How long after pictures last came or went the screen counts as settled: pages give back the rows that
    /// they took ahead, and the allocator what reading them left free.
    static constexpr double kSettleSeconds = 2;

    /// An empty picture when the file is missing; also, without a report, for the empty path.
    [[nodiscard]] const Picture& picture(std::string_view path);

    /// From now on, the pictures below `folder` share texture pages with no others. They are then drawn
    /// together however late they first appear, at the price of at least one more page, which goes soon after
    /// no frame shows any of them. Those pages are twice as tall as the others, so that a folder
    /// seen at two scales at once, as the city's buildings are while a zoom passes from one size of their
    /// pictures to the next, still lies on one: over several, each building and its name plate in front of
    /// it would take a draw call each, as the pages alternate.
    void keepTogether(std::string_view folder) {
        folderAtlases_.try_emplace(std::string{folder}, kFolderPageRows);
    }

    /// From now on, while the picture at `path` shows, those of its tiles that are out of view are read, one
    /// in each frame that reads no other picture, and kept: for a picture that a view may jump across, as a
    /// scrolling area's ground when it is scrolled to a place, so that the frame of the jump reads none.
    /// Those tiles do not put off the screen's settling: a page that gives back rows samples its pictures a
    /// hair differently after, so the pictures would depend on what was read ahead.
    void readAhead(std::string_view path);

    /// "body", "body-bold" or "heading". Any other name, "Arial" for one, gives the body font.
    [[nodiscard]] const Font& font(std::string_view name);

    /// A line for each picture that is loaded, with its size.
    [[nodiscard]] std::string describePictures() const;

    [[nodiscard]] GlyphAtlas& glyphs() { return glyphs_; }
    /// What the textures of pictures and glyphs take.
    [[nodiscard]] std::size_t textureBytes() const;

    /// From now on, a frame does not wait for a picture file to be decoded, but draws without it until it is.
    void decodeInBackground() { decoded_.decodeInBackground(); }
    /// Whether a frame drew without a picture that another will have.
    [[nodiscard]] bool picturesPending() { return decoded_.pending(); }
    /// How many levels of pictures a frame made ready itself (DecodedPictures::levelsMadeOnAsking).
    [[nodiscard]] std::size_t pictureLevelsMadeInFrames() const { return decoded_.levelsMadeOnAsking(); }

    /// To be called with every finished frame, which may be given pictures read ahead to send.
    void dropIdleTextures(DrawList& frame, double now);
    /// Needed before another renderer takes over, since the pixels went to the last one.
    void dropTextures();

private:
    static constexpr int kFolderPageRows = 2 * PictureAtlas::kPageSide;

    const Font& fontFile(std::string_view path);
    PictureAtlas& atlasFor(std::string_view path);
    void dropPicturesDrawnBefore(double moment);
    /// Once pictures have not come or gone for a while.
    void settle(double now);

    PictureAtlas atlas_;
    StringMap<PictureAtlas> folderAtlases_;
    DecodedPictures decoded_;
    StringMap<Picture> pictures_;
    std::vector<Picture*> readingAhead_;
    /// The bitmaps that the atlases had taken when the last frame ended.
    std::size_t addedBefore_ = 0;
    StringMap<std::unique_ptr<Font>> fonts_;
    GlyphAtlas glyphs_;
    /// When pictures last came or went, and whether the screen settled since.
    double lastChange_ = -std::numeric_limits<double>::infinity();
    bool settled_ = true;
};

inline Assets* l_assets = nullptr;

}  // namespace qf
