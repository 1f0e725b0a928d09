#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/StringMap.h"
#include "platform/render/Texture.h"

namespace qf {

/// The margins of a nine-slice picture that keep their size, in design units.
struct Insets {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;

    friend constexpr bool operator==(const Insets&, const Insets&) = default;
};

/// What a picture file says about its pixels.
struct PictureHeader {
    PixelSize pixels;
    /// Pixels to a design unit: a PNG's resolution over 96 dpi.
    double density = 1;
    /// From a PNG's text chunk "slice": "left bottom right top".
    Insets insets;
};

/// The pixels held around each piece of a picture that is held cut down, so that filtering at its edge reads
/// what it would in the whole picture. A shape counts them in what its pieces cost.
inline constexpr int kPieceRim = 1;

/// Which of a picture's pixels show: where a picture is mostly empty, only its pieces are drawn, and a
/// software renderer is spared the transparent rest.
struct PictureShape {
    /// Every pixel is opaque.
    bool opaque = false;
    /// Every pixel is transparent.
    bool blank = false;
    /// Of a nine-slice picture: every pixel of the middle, which stretches both ways, is opaque, and so is
    /// every one that filtering reaches from it.
    bool opaqueMiddle = false;
    /// In the picture's pixels from its top left: the most rows, one after another, that are opaque all
    /// across, less the pixels at their rim that filtering mixes with their neighbours. Drawn over anything,
    /// a picture shows only itself there. Empty when there are none, or the picture is opaque in full.
    PixelRect opaqueRows;
    /// In the picture's pixels from its top left: where any pixel, or a neighbour that filtering reaches,
    /// shows. Either boxes apart from one another, or bands of rows from the top down that touch those
    /// above and below. Empty when the picture is drawn whole.
    std::vector<PixelRect> pieces;

    [[nodiscard]] static PictureShape of(const Bitmap& bitmap);
};

/// Where the pixels of a piece of a picture lie in its texture.
struct StoredPiece {
    /// In the picture's pixels from its top left.
    PixelRect picture;
    /// The texture's pixel that holds its top left one.
    int x = 0;
    int y = 0;
};

/// A level of a picture made ready for its texture: what shows of it, and the pixels that the texture is to
/// take. Making it reads every pixel, so the window does it on the threads that decode.
struct PreparedLevel {
    PictureShape shape;
    /// Of the whole level.
    PixelSize pixels;
    /// Where they lie in `texels`; empty when it is the whole level.
    std::vector<StoredPiece> pieces;
    /// What the texture takes: the pieces that show, side by side with their rims, or the whole level. Of a
    /// picture held in tiles, the whole level, which its tiles are cut from as they come into view. Null when
    /// the level shows nothing.
    std::shared_ptr<const Bitmap> texels;
    bool tiled = false;

    /// Of a picture of that size in design units and with those nine-slice margins.
    [[nodiscard]] static PreparedLevel of(std::shared_ptr<const Bitmap> level, Size size,
                                          const Insets& insets);
};

/// A part of a picture much larger than the screen, held in a texture of its own, so that the picture is
/// read only as far as it comes into view. Its texture is null until then, and again once it is dropped.
struct PictureTile {
    /// In the picture's pixels from its top left.
    PixelRect picture;
    Weak<Texture> texture;
    /// The texture's pixel that holds its top left one.
    int x = 0;
    int y = 0;
};

/// Owns the textures of the pictures drawn lately. Small ones share pages, so that they are drawn together.
class PictureAtlas {
public:
    /// In pixels, a page's width, and its height unless the atlas is given another. Pages are small enough to
    /// fill. A picture no wider or taller than half of this shares a page, so that the city's buildings, of a
    /// few hundred pixels a side each, take a few draw calls and not one each; larger ones get a texture of
    /// their own.
    static constexpr int kPageSide = 1024;

    /// With pages of that many rows.
    explicit PictureAtlas(int pageRows = kPageSide) : pageRows_(pageRows) {}

    [[nodiscard]] TextureRegion add(std::shared_ptr<const Bitmap> bitmap);
    /// In a texture of its own, which goes when nothing draws it, as a tile of a large picture must.
    [[nodiscard]] TextureRegion addAlone(std::shared_ptr<const Bitmap> bitmap);
    /// The same for pixels that no frame asked for yet, read ahead of the view: they come without counting
    /// as a picture that came, so the screen settles when it would have without them.
    [[nodiscard]] TextureRegion addAhead(std::shared_ptr<const Bitmap> bitmap);
    /// The clock's seconds when a bitmap was last added, not counting those read ahead.
    [[nodiscard]] double lastAdded() const { return lastAdded_; }
    /// How many bitmaps it took.
    [[nodiscard]] std::size_t added() const { return added_; }
    /// Its pages give back the rows that they took ahead of their bitmaps.
    void fitPages();
    /// True when it dropped any.
    bool dropDrawnBefore(double moment);
    [[nodiscard]] std::size_t textureBytes() const;
    /// Whether a frame showed any of its textures from that moment on.
    [[nodiscard]] bool drawnSince(double moment) const;

private:
    TextureRegion single(std::shared_ptr<const Bitmap> bitmap);

    int pageRows_;
    std::vector<std::unique_ptr<AtlasPage>> pages_;

    std::vector<std::unique_ptr<Texture>> singles_;
    double lastAdded_ = -std::numeric_limits<double>::infinity();
    std::size_t added_ = 0;
};

/// How many sizes of a picture there are: its pixels, and each halving of the one before.
inline constexpr std::size_t kPictureLevels = 5;

/// The pixels of the picture files read lately, with the halvings made of them, each made ready for its
/// texture, so that a picture drawn at several scales in a row (as a screen pops in) or held in tiles that
/// come into view one after another is decoded once. What the textures need is copied into them; the rest is
/// kept for `kKeepSeconds` after it was last asked for, and of `kMostBytes` at most, the pictures asked for
/// least lately going first.
///
/// A file is decoded when it is first asked for, at once, or on threads of its own once decoding in the
/// background has begun; it is then not there until it is done, and a frame that asked for it draws without
/// it. Those threads also halve it down to the level first asked for and make ready every level on the way,
/// which a pop-in asks for next; a coarser level asked for later is made at once. Only the thread that made
/// this one asks.
class DecodedPictures {
public:
    static constexpr double kKeepSeconds = 2;
    static constexpr std::size_t kMostBytes = std::size_t{64} << 20;
    static constexpr int kDecodingThreads = 2;

    DecodedPictures();
    DecodedPictures(const DecodedPictures&) = delete;
    DecodedPictures& operator=(const DecodedPictures&) = delete;
    ~DecodedPictures();

    struct Read {
        /// Null when the file cannot be read or decoded, or is still being decoded.
        std::shared_ptr<const PreparedLevel> level;
        bool pending = false;
    };
    /// The file at `path` halved `level` times and made ready as a picture of that size and those margins
    /// (which are the file's own, so the first to ask decides), decoded only when no finer level of it is
    /// kept.
    [[nodiscard]] Read read(const std::string& path, std::size_t level, Size size, const Insets& insets,
                            double now);
    /// From now on, files are decoded on other threads, so that no frame waits for them.
    void decodeInBackground();
    /// Whether a file asked for is still being decoded, or was done after the last call: either way a
    /// frame that asks again will draw it.
    [[nodiscard]] bool pending();
    /// What was last asked for before that moment.
    void dropUsedBefore(double moment);
    void clear();
    [[nodiscard]] std::size_t bytes() const { return bytes_; }
    /// How many levels the thread that asks made ready itself, having found them neither kept nor made by
    /// the decoding threads: each is a frame that read every pixel of a level.
    [[nodiscard]] std::size_t levelsMadeOnAsking() const { return madeOnAsking_; }

private:
    struct Job;
    class Decoders;
    struct File {
        std::array<std::shared_ptr<const Bitmap>, kPictureLevels> levels;
        std::array<std::shared_ptr<const PreparedLevel>, kPictureLevels> prepared;
        std::shared_ptr<Job> decoding;
        double lastUsed = 0;
        std::size_t bytes = 0;
    };

    /// False when the file cannot be decoded; the file is then forgotten.
    bool decode(StringMap<File>::iterator file, std::size_t level, Size size, const Insets& insets);
    void keep(File& file, std::size_t level, std::shared_ptr<const Bitmap> bitmap);
    void keep(File& file, std::size_t level, std::shared_ptr<const PreparedLevel> prepared);
    /// Until they fit, but never the file being read.
    void dropOldestBut(const File& reading);

    StringMap<File> files_;
    std::size_t bytes_ = 0;
    std::size_t madeOnAsking_ = 0;
    std::unique_ptr<Decoders> decoders_;
};

/// A picture file, whose pixels are read when it is drawn and the atlas does not hold them. A default one
/// stands for a missing file: it has no size and draws nothing.
class Picture {
public:
    Picture() = default;
    /// Without `decoded`, the file is decoded anew for each level and each tile that it reads.
    Picture(PictureAtlas& atlas, std::string_view path, const PictureHeader& header,
            DecodedPictures* decoded = nullptr);

    [[nodiscard]] bool empty() const { return atlas_ == nullptr; }
    /// In design units.
    [[nodiscard]] Size size() const { return size_; }
    [[nodiscard]] const Insets& insets() const { return insets_; }
    [[nodiscard]] bool sliced() const { return insets_ != Insets{}; }

    /// The pixels to draw from when a unit of the picture covers `pixelsPerUnit` of the screen: a reduced
    /// copy where it would sparkle otherwise. Without a texture when the file turns out to be broken, or
    /// shows nothing.
    [[nodiscard]] TextureRegion region(double pixelsPerUnit) const { return level(pixelsPerUnit).region(); }
    /// What shows of the pixels that region() gives for the same scale.
    [[nodiscard]] const PictureShape& shape(double pixelsPerUnit) const { return level(pixelsPerUnit).shape; }

    /// What the textures hold of the picture at that scale: all of it at region(), or only the pieces that
    /// show, each with a rim of what lies around it so that filtering reads what it read before; or, for a
    /// picture much larger than the screen, its tiles, each with such a rim.
    struct Texels {
        TextureRegion region;
        /// Of the whole picture at that scale.
        PixelSize pixels;
        /// Empty when the region holds the whole picture.
        std::span<const StoredPiece> pieces;
        /// When not empty, the region is, and only the tiles hold pixels.
        std::span<const PictureTile> tiles;
        const PictureShape* shape = nullptr;
    };
    static constexpr Rect kWhole{0, 0, 1, 1};
    /// `inView` is what may show of the picture, in shares of its width and height from its top left: of a
    /// picture held in tiles, those that it meets are read if they are not held.
    [[nodiscard]] Texels texels(double pixelsPerUnit, const Rect& inView = kWhole) const;

    /// Of a picture held in tiles, once a frame drew any of them at `now`: keeps every tile of that level
    /// that it holds as long as one shows, and, when `read`, reads one more of those out of view, whose
    /// texture it gives.
    Texture* readTileAhead(double now, bool read);

private:
    /// The pixels, halved as often as its index says.
    struct Level {
        Weak<Texture> texture;
        PixelRect area;
        PictureShape shape;
        PixelSize pixels;
        std::vector<StoredPiece> pieces;
        std::vector<PictureTile> tiles;

        [[nodiscard]] TextureRegion region() const { return {texture.get(), area}; }
        [[nodiscard]] bool held() const { return texture || !tiles.empty(); }
    };

    static constexpr std::size_t kLevels = kPictureLevels;

    [[nodiscard]] const Level& level(double pixelsPerUnit, const Rect& inView = kWhole) const;
    [[nodiscard]] std::size_t levelFor(double pixelsPerUnit) const;
    /// Null, and the picture marked broken, when the file cannot be read.
    [[nodiscard]] std::shared_ptr<const PreparedLevel> read(std::size_t level) const;
    void load(std::size_t level, const Rect& inView) const;
    /// Reads the tiles in view that are not held.
    void loadTiles(std::size_t level, const Rect& inView) const;
    void holdTiles(Level& held, const Bitmap& bitmap, const Rect& inView) const;
    void holdTile(PictureTile& tile, const Bitmap& bitmap, bool ahead = false) const;

    PictureAtlas* atlas_ = nullptr;
    DecodedPictures* decoded_ = nullptr;
    std::string path_;
    Size size_;
    Insets insets_;
    double density_ = 1;
    mutable std::array<Level, kLevels> levels_;
    mutable bool broken_ = false;
};

}  // namespace qf
