#include "platform/render/Picture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

#include "platform/core/Clock.h"
#include "platform/core/MissingContent.h"
#include "platform/render/PictureFile.h"
#include "platform/storage/Files.h"

namespace qf {
namespace {

/// Bilinear filtering looks smooth up to this many texels to a pixel.
constexpr double kMostTexelsPerPixel = 2.4;

/// A picture is held cut down only where that saves at least this share of its pixels.
constexpr double kLeastSavedShare = 1.0 / 8;

/// The box around the pixels that show, with the rim; nothing when it would not save enough.
/// The middle of a nine-slice picture, which stretches both ways, in its pixels from the top left, with the
/// pixels around it that filtering reaches.
PixelRect middleOf(const Bitmap& bitmap, const Insets& insets, Size size) {
    const double across = bitmap.width / size.width;
    const double down = bitmap.height / size.height;
    const int left = static_cast<int>(std::floor(insets.left * across)) - 1;
    const int top = static_cast<int>(std::floor(insets.top * down)) - 1;
    const int right = static_cast<int>(std::ceil(bitmap.width - insets.right * across)) + 1;
    const int bottom = static_cast<int>(std::ceil(bitmap.height - insets.bottom * down)) + 1;
    return {left, top, right - left, bottom - top};
}

bool opaqueWithin(const Bitmap& bitmap, const PixelRect& area) {
    constexpr std::uint8_t kOpaque = 255;
    // Filtering mixes the pixels at the picture's sides with the rim around it.
    if (bitmap.channels != Bitmap::kRgba || area.empty() || area.x < 0 || area.y < 0 ||
        area.x + area.width > bitmap.width || area.y + area.height > bitmap.height)
        return false;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            if (bitmap.at(x, y)[3] != kOpaque) return false;
        }
    }
    return true;
}

std::vector<StoredPiece> cropped(const Bitmap& bitmap) {
    int left = bitmap.width;
    int right = 0;
    int top = bitmap.height;
    int bottom = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.at(x, y)[3] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = std::max(bottom, y + 1);
        }
    }
    left = std::max(left - kPieceRim, 0);
    top = std::max(top - kPieceRim, 0);
    right = std::min(right + kPieceRim, bitmap.width);
    bottom = std::min(bottom + kPieceRim, bitmap.height);
    const double kept = static_cast<double>(right - left) * (bottom - top);
    if (kept > (1 - kLeastSavedShare) * bitmap.width * bitmap.height) return {};
    return {{.picture = {left, top, right - left, bottom - top}}};
}

/// With its rim.
PixelSize outer(const StoredPiece& piece) {
    return {piece.picture.width + 2 * kPieceRim, piece.picture.height + 2 * kPieceRim};
}

/// Places the pieces, in their order, each in the first row no wider than `rowWidth` that has room for
/// it, and gives the size of all the rows.
PixelSize placed(std::span<StoredPiece* const> order, int rowWidth) {
    struct Row {
        int y = 0;
        int height = 0;
        int width = 0;
    };
    std::vector<Row> rows;
    int width = 0;
    for (StoredPiece* piece : order) {
        const PixelSize size = outer(*piece);
        auto row =
            std::ranges::find_if(rows, [&](const Row& row) { return row.width + size.width <= rowWidth; });
        if (row == rows.end()) {
            row =
                rows.insert(rows.end(), {rows.empty() ? 0 : rows.back().y + rows.back().height, size.height});
        }
        piece->x = row->width + kPieceRim;
        piece->y = row->y + kPieceRim;
        row->width += size.width;
        width = std::max(width, row->width);
    }
    return {width, rows.back().y + rows.back().height};
}

/// Sets where each piece lies when they are held side by side in rows, and gives the size of all of them.
PixelSize arranged(std::vector<StoredPiece>& pieces) {
    double area = 0;
    int widest = 0;
    for (const StoredPiece& piece : pieces) {
        area += static_cast<double>(outer(piece).width) * outer(piece).height;
        widest = std::max(widest, outer(piece).width);
    }
    // Tallest and widest first, so that rows waste little under and beside their pieces.
    std::vector<StoredPiece*> order;
    for (StoredPiece& piece : pieces) {
        order.push_back(&piece);
    }
    std::ranges::stable_sort(order, std::ranges::greater{}, [](const StoredPiece* piece) {
        return std::pair{piece->picture.height, piece->picture.width};
    });
    const int rowWidth = std::max(widest, static_cast<int>(std::ceil(std::sqrt(area))));
    return placed(order, rowWidth);
}

/// The pieces where arranged() put them, each with the pixels of its rim copied from around it (and the
/// edge repeated where the picture ends, as the renderer's clamping does).
Bitmap packed(const Bitmap& bitmap, const std::vector<StoredPiece>& pieces, PixelSize size) {
    Bitmap held = Bitmap::blank(size, bitmap.channels);
    const int channels = bitmap.channels;
    for (const StoredPiece& piece : pieces) {
        const PixelRect& shown = piece.picture;
        // The columns that lie within the picture are copied a row at a time; those beyond its sides repeat
        // its edge.
        const int first = std::clamp(shown.x - kPieceRim, 0, bitmap.width);
        const int last = std::clamp(shown.x + shown.width + kPieceRim, first, bitmap.width);
        for (int row = -kPieceRim; row < shown.height + kPieceRim; ++row) {
            const int from = std::clamp(shown.y + row, 0, bitmap.height - 1);
            std::uint8_t* to = held.at(piece.x - kPieceRim, piece.y + row);
            for (int column = shown.x - kPieceRim; column < shown.x + shown.width + kPieceRim; ++column) {
                if (column == first && first < last) {
                    std::copy_n(bitmap.at(first, from), (last - first) * channels, to);
                    to += (last - first) * channels;
                    column = last - 1;
                    continue;
                }
                to = std::copy_n(bitmap.at(std::clamp(column, 0, bitmap.width - 1), from), channels, to);
            }
        }
    }
    return held;
}

/// A picture longer than this on a side, in design units, is larger than any screen held upright in that
/// direction, and so it is held in tiles.
constexpr double kLongestWholeSide = 1024;
/// The most pixels of a tile on a side; a picture is cut into tiles of even sizes.
constexpr int kLongestTileSide = 512;

/// Cuts a side of `length` pixels into even spans.
std::vector<std::pair<int, int>> spansOf(int length) {
    const int count = (length + kLongestTileSide - 1) / kLongestTileSide;
    std::vector<std::pair<int, int>> spans;
    for (int index = 0; index < count; ++index) {
        spans.emplace_back(length * index / count, length * (index + 1) / count);
    }
    return spans;
}

std::vector<PictureTile> tilesOf(PixelSize pixels) {
    std::vector<PictureTile> tiles;
    for (const auto& [top, bottom] : spansOf(pixels.height)) {
        for (const auto& [left, right] : spansOf(pixels.width)) {
            tiles.push_back({.picture = {left, top, right - left, bottom - top}});
        }
    }
    return tiles;
}

/// Whether the tile, with the pixel around it that filtering reaches, meets what is in view.
bool meets(const PixelRect& tile, const Rect& inView, PixelSize pixels) {
    const Rect view{inView.x * pixels.width, inView.y * pixels.height, inView.width * pixels.width,
                    inView.height * pixels.height};
    const Rect reach{tile.x - 1.0, tile.y - 1.0, tile.width + 2.0, tile.height + 2.0};
    return reach.intersects(view);
}

std::shared_ptr<const PreparedLevel> prepared(std::shared_ptr<const Bitmap> level, Size size,
                                              const Insets& insets) {
    return std::make_shared<const PreparedLevel>(PreparedLevel::of(std::move(level), size, insets));
}

std::shared_ptr<const PreparedLevel> decodedAnew(const std::string& path, std::size_t level, Size size,
                                                 const Insets& insets) {
    const auto bytes = l_files->read(path);
    auto bitmap = bytes ? decodePicture(*bytes) : std::nullopt;
    if (!bitmap) return nullptr;
    for (std::size_t halvings = 0; halvings < level; ++halvings) {
        bitmap = bitmap->halved();
    }
    return prepared(std::make_shared<const Bitmap>(std::move(*bitmap)), size, insets);
}

}  // namespace

PreparedLevel PreparedLevel::of(std::shared_ptr<const Bitmap> level, Size size, const Insets& insets) {
    const Bitmap& bitmap = *level;
    const bool sliced = insets != Insets{};
    PreparedLevel prepared{.shape = PictureShape::of(bitmap), .pixels = {bitmap.width, bitmap.height}};
    if (sliced) prepared.shape.opaqueMiddle = opaqueWithin(bitmap, middleOf(bitmap, insets, size));
    // A picture that shows nothing takes no texture.
    if (prepared.shape.blank) return prepared;
    // A nine-slice picture is stretched by its margins, so it is held whole.
    std::vector<StoredPiece> pieces;
    if (!sliced && !prepared.shape.opaque) {
        pieces = cropped(bitmap);
        PixelSize held = pieces.empty() ? prepared.pixels : arranged(pieces);
        // The pieces that show are held only where, side by side, they take fewer texels than that.
        if (!prepared.shape.pieces.empty()) {
            std::vector<StoredPiece> shown;
            for (const PixelRect& piece : prepared.shape.pieces) {
                shown.push_back({.picture = piece});
            }
            const PixelSize area = arranged(shown);
            if (static_cast<double>(area.width) * area.height <
                static_cast<double>(held.width) * held.height) {
                pieces = std::move(shown);
                held = area;
            }
        }
        if (!pieces.empty()) {
            prepared.texels = std::make_shared<const Bitmap>(packed(bitmap, pieces, held));
            prepared.pieces = std::move(pieces);
            return prepared;
        }
    }
    prepared.tiled = !sliced && std::max(size.width, size.height) > kLongestWholeSide;
    prepared.texels = std::move(level);
    return prepared;
}

/// A file's bytes, decoded on another thread, halved and made ready down to a level.
struct DecodedPictures::Job {
    std::string bytes;
    std::size_t deepest = 0;
    Size size;
    Insets insets;
    /// Each made of the one before; empty when the file could not be decoded.
    std::vector<std::shared_ptr<const Bitmap>> levels;
    std::vector<std::shared_ptr<const PreparedLevel>> prepared;
    std::atomic<bool> done = false;
    /// Once the thread that asks has seen it done.
    bool noticed = false;

    void run() {
        auto bitmap = decodePicture(bytes);
        bytes = {};
        if (bitmap) {
            levels.push_back(std::make_shared<const Bitmap>(std::move(*bitmap)));
            while (levels.size() <= deepest) {
                levels.push_back(std::make_shared<const Bitmap>(levels.back()->halved()));
            }
            for (const auto& level : levels) {
                this->prepared.push_back(qf::prepared(level, size, insets));
            }
        }
        done.store(true, std::memory_order_release);
    }
};

/// Threads that decode jobs in the order they came, until they are dropped; what they have not begun then is
/// left undone.
class DecodedPictures::Decoders {
public:
    Decoders() {
        prepareDecoding();
        for (int thread = 0; thread < kDecodingThreads; ++thread) {
            threads_.emplace_back([this] { work(); });
        }
    }
    Decoders(const Decoders&) = delete;
    Decoders& operator=(const Decoders&) = delete;

    ~Decoders() {
        {
            const std::scoped_lock lock{mutex_};
            stopping_ = true;
        }
        waiting_.notify_all();
        for (std::thread& thread : threads_) {
            thread.join();
        }
    }

    void add(std::shared_ptr<Job> job) {
        {
            const std::scoped_lock lock{mutex_};
            jobs_.push_back(std::move(job));
        }
        waiting_.notify_one();
    }

private:
    void work() {
        // Without a graphics card, the frame is drawn by threads that share the cores with these, and a
        // frame waits for the last of them: so these take only what the frame leaves. A picture decoded a
        // frame later shows a frame later; a frame kept waiting holds up everything on the screen.
        constexpr int kLeastPriority = 19;
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kLeastPriority);
        for (;;) {
            std::shared_ptr<Job> job;
            {
                std::unique_lock lock{mutex_};
                waiting_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                if (stopping_) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            job->run();
        }
    }

    std::mutex mutex_;
    std::condition_variable waiting_;
    std::deque<std::shared_ptr<Job>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

DecodedPictures::DecodedPictures() = default;
DecodedPictures::~DecodedPictures() = default;

void DecodedPictures::decodeInBackground() {
    if (!decoders_) decoders_ = std::make_unique<Decoders>();
}

bool DecodedPictures::pending() {
    bool pending = false;
    for (auto& [path, file] : files_) {
        if (!file.decoding || file.decoding->noticed) continue;
        pending = true;
        file.decoding->noticed = file.decoding->done.load(std::memory_order_acquire);
    }
    return pending;
}

DecodedPictures::Read DecodedPictures::read(const std::string& path, std::size_t level, Size size,
                                            const Insets& insets, double now) {
    auto known = files_.find(path);
    // Kept too long, should no frame since have dropped it.
    if (known != files_.end() && known->second.lastUsed < now - kKeepSeconds) {
        bytes_ -= known->second.bytes;
        files_.erase(known);
        known = files_.end();
    }
    if (known == files_.end()) {
        known = files_.try_emplace(path).first;
        if (!decode(known, level, size, insets)) return {};
    }
    File& file = known->second;
    file.lastUsed = now;
    if (file.decoding) {
        if (!file.decoding->done.load(std::memory_order_acquire)) return {.pending = true};
        const auto job = std::move(file.decoding);
        if (job->levels.empty()) {
            files_.erase(known);
            return {};
        }
        for (std::size_t made = 0; made < job->levels.size(); ++made) {
            keep(file, made, std::move(job->levels[made]));
            keep(file, made, std::move(job->prepared[made]));
        }
    }
    if (!file.prepared[level]) {
        std::size_t finest = level;
        while (!file.levels[finest]) {
            --finest;
        }
        for (std::size_t halved = finest + 1; halved <= level; ++halved) {
            keep(file, halved, std::make_shared<const Bitmap>(file.levels[halved - 1]->halved()));
        }
        keep(file, level, prepared(file.levels[level], size, insets));
        ++madeOnAsking_;
    }
    auto prepared = file.prepared[level];
    dropOldestBut(file);
    return {.level = std::move(prepared)};
}

bool DecodedPictures::decode(StringMap<File>::iterator file, std::size_t level, Size size,
                             const Insets& insets) {
    auto bytes = l_files->read(file->first);
    if (bytes && decoders_) {
        auto job = std::make_shared<Job>();
        job->bytes = std::move(*bytes);
        job->deepest = level;
        job->size = size;
        job->insets = insets;
        file->second.decoding = job;
        decoders_->add(std::move(job));
        return true;
    }
    auto bitmap = bytes ? decodePicture(*bytes) : std::nullopt;
    if (!bitmap) {
        files_.erase(file);
        return false;
    }
    keep(file->second, 0, std::make_shared<const Bitmap>(std::move(*bitmap)));
    return true;
}

void DecodedPictures::keep(File& file, std::size_t level, std::shared_ptr<const Bitmap> bitmap) {
    file.bytes += bitmap->bytes.size();
    bytes_ += bitmap->bytes.size();
    file.levels[level] = std::move(bitmap);
}

void DecodedPictures::keep(File& file, std::size_t level, std::shared_ptr<const PreparedLevel> prepared) {
    // Pieces packed apart take bytes of their own; a level held whole is its bitmap.
    if (prepared->texels && prepared->texels != file.levels[level]) {
        file.bytes += prepared->texels->bytes.size();
        bytes_ += prepared->texels->bytes.size();
    }
    file.prepared[level] = std::move(prepared);
}

void DecodedPictures::dropOldestBut(const File& reading) {
    while (bytes_ > kMostBytes) {
        auto oldest = files_.end();
        for (auto file = files_.begin(); file != files_.end(); ++file) {
            if (&file->second == &reading || file->second.bytes == 0) continue;
            if (oldest == files_.end() || file->second.lastUsed < oldest->second.lastUsed) oldest = file;
        }
        if (oldest == files_.end()) return;
        bytes_ -= oldest->second.bytes;
        files_.erase(oldest);
    }
}

void DecodedPictures::dropUsedBefore(double moment) {
    std::erase_if(files_, [&](const auto& file) {
        if (file.second.lastUsed >= moment) return false;
        bytes_ -= file.second.bytes;
        return true;
    });
}

void DecodedPictures::clear() {
    files_.clear();
    bytes_ = 0;
}

TextureRegion PictureAtlas::add(std::shared_ptr<const Bitmap> bitmap) {
    lastAdded_ = l_clock->seconds();
    const PixelRect whole{0, 0, bitmap->width, bitmap->height};
    if (std::max(whole.width, whole.height) > kPageSide / 2) return addAlone(std::move(bitmap));
    ++added_;
    // Only the newest page is filled: what first appears together is drawn together.
    if (!pages_.empty()) {
        if (const auto region = pages_.back()->add(*bitmap)) return *region;
    }
    return *pages_
                .emplace_back(std::make_unique<AtlasPage>(Bitmap::kRgba, PixelSize{kPageSide, pageRows_},
                                                          AtlasPage::Growth::AsNeeded))
                ->add(*bitmap);
}

TextureRegion PictureAtlas::addAlone(std::shared_ptr<const Bitmap> bitmap) {
    lastAdded_ = l_clock->seconds();
    return single(std::move(bitmap));
}

TextureRegion PictureAtlas::addAhead(std::shared_ptr<const Bitmap> bitmap) {
    return single(std::move(bitmap));
}

TextureRegion PictureAtlas::single(std::shared_ptr<const Bitmap> bitmap) {
    ++added_;
    const PixelRect whole{0, 0, bitmap->width, bitmap->height};
    auto& single =
        singles_.emplace_back(std::make_unique<Texture>(PixelSize{whole.width, whole.height}, Bitmap::kRgba));
    single->paste({.bitmap = std::move(bitmap)});
    return {single.get(), whole};
}

void PictureAtlas::fitPages() {
    for (const auto& page : pages_) {
        page->fit();
    }
}

bool PictureAtlas::drawnSince(double moment) const {
    const auto drawn = [moment](const auto& texture) { return texture->lastDrawn >= moment; };
    return std::ranges::any_of(pages_, drawn) || std::ranges::any_of(singles_, drawn);
}

std::size_t PictureAtlas::textureBytes() const {
    std::size_t bytes = 0;
    for (const auto& page : pages_) {
        bytes += page->bytes();
    }
    for (const auto& single : singles_) {
        bytes += single->bytes();
    }
    return bytes;
}

bool PictureAtlas::dropDrawnBefore(double moment) {
    const auto stale = [moment](const auto& texture) { return texture->lastDrawn < moment; };
    return std::erase_if(pages_, stale) + std::erase_if(singles_, stale) > 0;
}

Picture::Picture(PictureAtlas& atlas, std::string_view path, const PictureHeader& header,
                 DecodedPictures* decoded)
    : atlas_(&atlas),
      decoded_(decoded),
      path_(path),
      size_{header.pixels.width / header.density, header.pixels.height / header.density},
      insets_(header.insets),
      density_(header.density) {}

std::size_t Picture::levelFor(double pixelsPerUnit) const {
    std::size_t level = 0;
    for (double texels = density_; texels > kMostTexelsPerPixel * pixelsPerUnit && level + 1 < kLevels;
         texels /= 2) {
        ++level;
    }
    return level;
}

const Picture::Level& Picture::level(double pixelsPerUnit, const Rect& inView) const {
    const std::size_t level = levelFor(pixelsPerUnit);
    if (!levels_[level].held() && !broken_ && !levels_[level].shape.blank) load(level, inView);
    return levels_[level];
}

std::shared_ptr<const PreparedLevel> Picture::read(std::size_t level) const {
    const auto [prepared, pending] =
        decoded_ ? decoded_->read(path_, level, size_, insets_, l_clock->seconds())
                 : DecodedPictures::Read{.level = decodedAnew(path_, level, size_, insets_)};
    if (!prepared && !pending) {
        broken_ = true;
        l_missing->report("image", path_);
    }
    return prepared;
}

void Picture::load(std::size_t level, const Rect& inView) const {
    const auto prepared = read(level);
    if (!prepared) return;
    Level& held = levels_[level];
    // A picture that shows nothing takes no texture, and is not read again.
    if (!prepared->texels) {
        held.shape = prepared->shape;
        return;
    }
    if (prepared->tiled) {
        held = {.shape = prepared->shape, .pixels = prepared->pixels};
        return holdTiles(held, *prepared->texels, inView);
    }
    const auto [texture, area] = atlas_->add(prepared->texels);
    std::vector<StoredPiece> pieces = prepared->pieces;
    for (StoredPiece& piece : pieces) {
        piece.x += area.x;
        piece.y += area.y;
    }
    // Loaded to be drawn, even where it turns out to be out of view, so it is not dropped before it could be.
    texture->lastDrawn = std::max(texture->lastDrawn, l_clock->seconds());
    held = {texture, area, prepared->shape, prepared->pixels, std::move(pieces)};
}

void Picture::holdTiles(Level& held, const Bitmap& bitmap, const Rect& inView) const {
    if (held.tiles.empty()) held.tiles = tilesOf(held.pixels);
    for (PictureTile& tile : held.tiles) {
        if (!tile.texture && meets(tile.picture, inView, held.pixels)) holdTile(tile, bitmap);
    }
}

void Picture::holdTile(PictureTile& tile, const Bitmap& bitmap, bool ahead) const {
    std::vector<StoredPiece> piece{{.picture = tile.picture}};
    const PixelSize size = arranged(piece);
    auto pixels = std::make_shared<const Bitmap>(packed(bitmap, piece, size));
    const auto [texture, area] =
        ahead ? atlas_->addAhead(std::move(pixels)) : atlas_->addAlone(std::move(pixels));
    texture->lastDrawn = std::max(texture->lastDrawn, l_clock->seconds());
    tile.texture = texture;
    tile.x = area.x + piece.front().x;
    tile.y = area.y + piece.front().y;
}

Texture* Picture::readTileAhead(double now, bool read) {
    const auto shown = [now](const PictureTile& tile) {
        return tile.texture && tile.texture->lastDrawn >= now;
    };
    const auto level = std::ranges::find_if(
        levels_, [&](const Level& each) { return std::ranges::any_of(each.tiles, shown); });
    if (level == levels_.end()) return nullptr;
    for (PictureTile& tile : level->tiles) {
        if (tile.texture) tile.texture->lastDrawn = now;
    }
    const auto missing =
        std::ranges::find_if(level->tiles, [](const PictureTile& tile) { return !tile.texture; });
    if (!read || missing == level->tiles.end()) return nullptr;
    const auto prepared = this->read(static_cast<std::size_t>(level - levels_.begin()));
    if (!prepared) return nullptr;
    holdTile(*missing, *prepared->texels, true);
    return missing->texture.get();
}

void Picture::loadTiles(std::size_t level, const Rect& inView) const {
    Level& held = levels_[level];
    const auto missing = [&](const PictureTile& tile) {
        return !tile.texture && meets(tile.picture, inView, held.pixels);
    };
    if (broken_ || std::ranges::none_of(held.tiles, missing)) return;
    if (const auto prepared = read(level)) holdTiles(held, *prepared->texels, inView);
}

Picture::Texels Picture::texels(double pixelsPerUnit, const Rect& inView) const {
    const Level& held = level(pixelsPerUnit, inView);
    if (!held.tiles.empty()) loadTiles(levelFor(pixelsPerUnit), inView);
    return {held.region(), held.pixels, held.pieces, held.tiles, &held.shape};
}

}  // namespace qf
