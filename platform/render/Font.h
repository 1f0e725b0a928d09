#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/render/Bitmap.h"

namespace qf {

/// A glyph's coverage, and where its top left corner lies from the pen: to the right, and up.
struct GlyphBitmap {
    Bitmap bitmap;
    int left = 0;
    int top = 0;
};

/// How a glyph is to be rasterised. Lengths are in subpixels.
struct GlyphRequest {
    static constexpr int kSubpixels = 4;

    char32_t code = 0;
    int size = 0;
    /// Above 0, the stroke around the glyph in place of the glyph.
    int outline = 0;
    /// How far right of a pixel's edge the pen stands.
    int phase = 0;

    friend bool operator==(const GlyphRequest&, const GlyphRequest&) = default;
};

/// A typeface at every size. Its measures are fractions of the font size and do not depend on the window, so
/// a text wraps alike everywhere.
class Font {
public:
    /// `fallback` supplies the font for the characters that this one lacks; it is asked only when one is met.
    Font(const std::optional<std::filesystem::path>& file, std::function<const Font*()> fallback);
    ~Font();

    /// False when the file is absent or broken; everything then comes from the fallback.
    [[nodiscard]] bool loaded() const;

    [[nodiscard]] double advance(char32_t code) const;
    [[nodiscard]] double kerning(char32_t previous, char32_t code) const;
    /// The advance of the widest of 0 to 9.
    [[nodiscard]] double widestDigit() const;
    [[nodiscard]] double capHeight() const { return capHeight_; }

    [[nodiscard]] GlyphBitmap rasterise(const GlyphRequest& request) const;

private:
    struct Face;

    [[nodiscard]] const Font& providerOf(char32_t code) const;

    std::unique_ptr<Face> face_;
    std::function<const Font*()> fallback_;
    double capHeight_;
    mutable std::unordered_map<char32_t, double> advances_;
    mutable std::optional<double> widestDigit_;
    /// NaN until a pair is measured.
    mutable std::vector<float> asciiKerning_;
};

}  // namespace qf
