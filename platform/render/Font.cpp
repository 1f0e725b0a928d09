#include "platform/render/Font.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Ascii.h"
#include "platform/core/CHandle.h"

namespace qf {
namespace {

using TtfFont = CHandle<TTF_Font, TTF_CloseFont>;
using Surface = CHandle<SDL_Surface, SDL_FreeSurface>;

/// The library measures in whole pixels, so measures are taken at a size where that does not matter.
constexpr double kMeasuringSize = 1024;
constexpr double kUsualCapHeight = 0.7;
constexpr double kUsualAdvance = 0.5;
constexpr char32_t kAsciiEnd = 128;
constexpr int kSubpixels = GlyphRequest::kSubpixels;

struct TtfLibrary {
    TtfLibrary() { TTF_Init(); }
    TtfLibrary(const TtfLibrary&) = delete;
    TtfLibrary& operator=(const TtfLibrary&) = delete;
    ~TtfLibrary() { TTF_Quit(); }
};

struct GlyphBox {
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    int advance = 0;
};

GlyphBox boxOf(TTF_Font* font, char32_t code) {
    GlyphBox box;
    TTF_GlyphMetrics32(font, code, &box.left, &box.right, &box.bottom, &box.top, &box.advance);
    return box;
}

/// A font file in memory, read by the pages that a glyph needs. Read through the file itself, every glyph
/// rasterised cost a seek and a read or two, a quarter of its time.
class MappedFile {
public:
    explicit MappedFile(const std::filesystem::path& file) {
        const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) return;
        struct stat status {};
        if (::fstat(descriptor, &status) == 0 && status.st_size > 0) {
            void* mapped = ::mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE,
                                  descriptor, 0);
            if (mapped != MAP_FAILED)
                bytes_ = {static_cast<const std::byte*>(mapped), static_cast<std::size_t>(status.st_size)};
        }
        ::close(descriptor);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile() {
        if (!bytes_.empty()) ::munmap(const_cast<std::byte*>(bytes_.data()), bytes_.size());
    }

    [[nodiscard]] std::span<const std::byte> bytes() const { return bytes_; }

private:
    std::span<const std::byte> bytes_;
};

TtfFont openUnhinted(const MappedFile& file) {
    if (file.bytes().empty()) return TtfFont{};
    SDL_RWops* stream = SDL_RWFromConstMem(file.bytes().data(), static_cast<int>(file.bytes().size()));
    TtfFont font{TTF_OpenFontRW(stream, SDL_TRUE, static_cast<int>(kMeasuringSize))};
    if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

/// Pairs of digits and signs keep their widths, and an f would be measured as a ligature.
bool kerns(char32_t previous, char32_t code) {
    return isLetter(previous) && previous != 'f' && (isLetter(code) || code == '.' || code == ',');
}

/// The library applies a modern font's kerning only to whole texts, so a pair is measured between spaces.
double measureKerning(TTF_Font* font, char previous, char code) {
    const auto width = [font](const std::string& text) {
        int pixels = 0;
        TTF_SizeUTF8(font, (' ' + text + ' ').c_str(), &pixels, nullptr);
        return pixels;
    };
    return (width({previous, code}) + width({}) - width({previous}) - width({code})) / kMeasuringSize;
}

int wholePixelsBelow(int subpixels) {
    return static_cast<int>(std::floor(static_cast<double>(subpixels) / kSubpixels));
}

/// Averages an oversampled glyph, whose surface has its top left corner `right` and `down` of the pen. The
/// result has a clear margin.
GlyphBitmap reduce(const SDL_Surface& large, int right, int down) {
    const int left = wholePixelsBelow(right) - 1;
    const int top = wholePixelsBelow(down) - 1;
    const PixelSize size{wholePixelsBelow(right + large.w) + 2 - left,
                         wholePixelsBelow(down + large.h) + 2 - top};
    std::vector<int> sums(static_cast<std::size_t>(size.width) * size.height);
    const int shift = right - left * kSubpixels;
    for (int y = 0; y < large.h; ++y) {
        const auto* source = static_cast<const std::uint8_t*>(large.pixels) + std::ptrdiff_t{y} * large.pitch;
        int* row = sums.data() + std::ptrdiff_t{(y + down - top * kSubpixels) / kSubpixels} * size.width;
        for (int x = 0; x < large.w; ++x) {
            row[(x + shift) / kSubpixels] += source[x];
        }
    }
    GlyphBitmap glyph{Bitmap::blank(size, Bitmap::kCoverage), left, -top};
    std::ranges::transform(sums, glyph.bitmap.bytes.begin(), [](int sum) {
        return static_cast<std::uint8_t>(sum / (kSubpixels * kSubpixels));
    });
    return glyph;
}

}  // namespace

/// One face serves both measuring and drawing, at the size that each asks for: a face takes a few hundred
/// kilobytes, and glyphs are measured seldom, since their measures are kept.
struct Font::Face {
    TtfLibrary library;
    /// Before the font, which reads it until it is closed.
    std::optional<MappedFile> file;
    TtfFont font;
    int size = static_cast<int>(kMeasuringSize);
    int outline = 0;

    TTF_Font* at(int wanted, int wantedOutline = 0) {
        if (std::exchange(size, wanted) != wanted) TTF_SetFontSize(font.get(), wanted);
        if (std::exchange(outline, wantedOutline) != wantedOutline)
            TTF_SetFontOutline(font.get(), wantedOutline);
        return font.get();
    }
    TTF_Font* measuring() { return at(static_cast<int>(kMeasuringSize)); }
};

Font::Font(const std::optional<std::filesystem::path>& file, std::function<const Font*()> fallback)
    : face_(std::make_unique<Face>()),
      fallback_(std::move(fallback)),
      capHeight_(kUsualCapHeight),
      asciiKerning_(std::size_t{kAsciiEnd} * kAsciiEnd, std::numeric_limits<float>::quiet_NaN()) {
    if (!file) return;
    face_->file.emplace(*file);
    face_->font = openUnhinted(*face_->file);
    if (loaded()) capHeight_ = boxOf(face_->measuring(), 'H').top / kMeasuringSize;
}

Font::~Font() = default;

bool Font::loaded() const {
    return static_cast<bool>(face_->font);
}

const Font& Font::providerOf(char32_t code) const {
    if (loaded() && TTF_GlyphIsProvided32(face_->font.get(), code)) return *this;
    const Font* fallback = fallback_();
    return fallback ? fallback->providerOf(code) : *this;
}

double Font::advance(char32_t code) const {
    const auto [entry, isNew] = advances_.try_emplace(code, kUsualAdvance);
    if (isNew) {
        const Font& font = providerOf(code);
        if (font.loaded()) entry->second = boxOf(font.face_->measuring(), code).advance / kMeasuringSize;
    }
    return entry->second;
}

double Font::widestDigit() const {
    if (!widestDigit_) {
        widestDigit_ = 0.0;
        for (char32_t digit = '0'; digit <= '9'; ++digit)
            widestDigit_ = std::max(*widestDigit_, advance(digit));
    }
    return *widestDigit_;
}

double Font::kerning(char32_t previous, char32_t code) const {
    if (!kerns(previous, code) || !loaded()) return 0;
    float& known = asciiKerning_[previous * kAsciiEnd + code];
    if (std::isnan(known)) {
        known = static_cast<float>(
            measureKerning(face_->measuring(), static_cast<char>(previous), static_cast<char>(code)));
    }
    return known;
}

GlyphBitmap Font::rasterise(const GlyphRequest& request) const {
    const Font& provider = providerOf(request.code);
    if (!provider.loaded()) return {};
    TTF_Font* font = provider.face_->at(request.size);
    const GlyphBox box = boxOf(font, request.code);
    const int above = std::max(TTF_FontAscent(font), box.top);
    if (box.right <= box.left) return {};

    provider.face_->at(request.size, request.outline);
    // A shaded surface has one byte a pixel, which is the coverage.
    const Surface large{TTF_RenderGlyph32_Shaded(font, request.code, {255, 255, 255, 255}, {0, 0, 0, 255})};
    if (!large) return {};
    return reduce(*large, std::min(box.left, 0) - request.outline + request.phase, -above - request.outline);
}

}  // namespace qf
