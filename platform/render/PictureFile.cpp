#include "platform/render/PictureFile.h"

#include <sstream>

#include <SDL_image.h>

#include "platform/core/CHandle.h"

namespace qf {
namespace {

using namespace std::string_view_literals;
using Surface = CHandle<SDL_Surface, SDL_FreeSurface>;

constexpr auto kPngSignature = "\x89PNG\r\n\x1a\n"sv;
constexpr auto kJpegSignature = "\xff\xd8"sv;
constexpr auto kSliceKey = "slice\0"sv;
constexpr std::size_t kWord = 4;
/// A chunk is its length, its kind, its data and a checksum.
constexpr std::size_t kChunkOverhead = 3 * kWord;

std::uint32_t wordAt(std::string_view bytes) {
    std::uint32_t word = 0;
    for (const char byte : bytes.substr(0, kWord)) {
        word = word << 8 | static_cast<std::uint8_t>(byte);
    }
    return word;
}

/// Resolutions are stored in whole pixels a metre, so the density is rounded to hundredths.
double densityFrom(std::string_view resolution) {
    constexpr double kPixelsPerMetre = 96 / 0.0254;
    const bool inMetres = resolution.ends_with('\1');
    const double density = std::round(wordAt(resolution) / kPixelsPerMetre * 100) / 100;
    return inMetres && density > 0 ? density : 1;
}

Insets insetsFrom(std::string_view text) {
    Insets insets;
    std::istringstream words{std::string(text)};
    words >> insets.left >> insets.bottom >> insets.right >> insets.top;
    const bool sound = words && std::min({insets.left, insets.bottom, insets.right, insets.top}) >= 0;
    return sound ? insets : Insets{};
}

/// No pixels for a size that no graphics card takes.
PixelSize sized(std::uint32_t width, std::uint32_t height) {
    constexpr std::uint32_t kLongestSide = 16384;
    if (std::max(width, height) > kLongestSide) return {};
    return {static_cast<int>(width), static_cast<int>(height)};
}

PixelSize sizeFrom(std::string_view description) {
    if (description.size() < 2 * kWord) return {};
    return sized(wordAt(description), wordAt(description.substr(kWord)));
}

PictureHeader readChunks(std::string_view chunks) {
    PictureHeader header;
    while (chunks.size() >= kChunkOverhead && wordAt(chunks) <= chunks.size() - kChunkOverhead) {
        const std::string_view kind = chunks.substr(kWord, kWord);
        const std::string_view data = chunks.substr(2 * kWord, wordAt(chunks));
        if (kind == "IHDR") header.pixels = sizeFrom(data);
        if (kind == "pHYs") header.density = densityFrom(data);
        if (kind == "tEXt" && data.starts_with(kSliceKey))
            header.insets = insetsFrom(data.substr(kSliceKey.size()));
        chunks.remove_prefix(kChunkOverhead + data.size());
    }
    return header;
}

/// The size in a JPEG's frame header, found by walking its segments up to the first scan; no pixels without
/// one. Segments are a marker (0xff and a kind, after any number of 0xff), then, but for the markers that
/// stand alone, a length of two bytes that counts itself.
PixelSize jpegSize(std::string_view bytes) {
    constexpr std::uint8_t kStartOfScan = 0xda;
    constexpr std::size_t kFrameBytes = 7;
    const auto byteAt = [&](std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); };
    const auto pairAt = [&](std::size_t at) {
        return static_cast<std::uint32_t>(byteAt(at) << 8 | byteAt(at + 1));
    };
    const auto standsAlone = [](std::uint8_t kind) {
        return kind == 0x01 || kind == 0xd8 || kind == 0xd9 || (kind >= 0xd0 && kind <= 0xd7);
    };
    // Every start of frame but the huffman tables (c4), the extensions (c8) and arithmetic coding (cc).
    const auto isFrame = [](std::uint8_t kind) {
        return kind >= 0xc0 && kind <= 0xcf && kind != 0xc4 && kind != 0xc8 && kind != 0xcc;
    };
    std::size_t at = kJpegSignature.size();
    while (at < bytes.size()) {
        if (byteAt(at) != 0xff) return {};
        while (at < bytes.size() && byteAt(at) == 0xff) {
            ++at;
        }
        if (at >= bytes.size()) return {};
        const std::uint8_t kind = byteAt(at++);
        if (standsAlone(kind)) continue;
        if (kind == kStartOfScan || bytes.size() - at < 2) return {};
        const std::uint32_t length = pairAt(at);
        if (length < 2 || length > bytes.size() - at) return {};
        // The length, the precision, then the height and the width.
        if (isFrame(kind)) return length < kFrameBytes ? PixelSize{} : sized(pairAt(at + 5), pairAt(at + 3));
        at += length;
    }
    return {};
}

}  // namespace

std::optional<PictureHeader> readPictureHeader(std::string_view bytes) {
    PictureHeader header;
    if (bytes.starts_with(kPngSignature)) {
        header = readChunks(bytes.substr(kPngSignature.size()));
    } else if (bytes.starts_with(kJpegSignature)) {
        header.pixels = jpegSize(bytes);
    }
    if (header.pixels.width == 0 || header.pixels.height == 0) return std::nullopt;
    return header;
}

std::optional<Bitmap> decodePicture(std::string_view bytes) {
    if (!bytes.starts_with(kPngSignature) && !bytes.starts_with(kJpegSignature)) return std::nullopt;
    Surface rgba{IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE)};
    if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!rgba) return std::nullopt;

    Bitmap bitmap = Bitmap::blank({rgba->w, rgba->h}, Bitmap::kRgba);
    // SDL premultiplies ARGB words only; ours differ just in the order of the colours, which it treats alike.
    SDL_PremultiplyAlpha(rgba->w, rgba->h, SDL_PIXELFORMAT_ARGB8888, rgba->pixels, rgba->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.bytes.data(), rgba->w * Bitmap::kRgba);
    return bitmap;
}

void prepareDecoding() {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

bool writePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    const Surface surface{SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(bitmap.bytes.data()), bitmap.width, bitmap.height, 0,
        bitmap.width * Bitmap::kRgba, SDL_PIXELFORMAT_RGBA32)};
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace qf
