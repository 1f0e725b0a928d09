#include "platform/render/Bitmap.h"

#include <algorithm>

namespace qf {

Bitmap Bitmap::blank(PixelSize size, int channels) {
    return {size.width, size.height, channels,
            std::vector<std::uint8_t>(static_cast<std::size_t>(size.width) * size.height * channels)};
}

Bitmap Bitmap::halved(const PixelRect& area) const {
    Bitmap half = blank({(area.width + 1) / 2, (area.height + 1) / 2}, channels);
    std::uint8_t* out = half.bytes.data();
    for (int y = 0; y < area.height; y += 2) {
        const std::uint8_t* upper = at(area.x, area.y + y);
        const std::uint8_t* lower = at(area.x, area.y + std::min(y + 1, area.height - 1));
        for (int x = 0; x < area.width; x += 2) {
            const int next = x + 1 < area.width ? channels : 0;
            for (int i = x * channels; i < (x + 1) * channels; ++i) {
                *out++ = static_cast<std::uint8_t>(
                    (upper[i] + upper[i + next] + lower[i] + lower[i + next] + 2) / 4);
            }
        }
    }
    return half;
}

}  // namespace qf
