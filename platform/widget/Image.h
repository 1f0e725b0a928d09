#pragma once

#include "platform/widget/Widget.h"

namespace qf {

class Picture;

/// Shows a picture file, anchored at its centre. It is as large as its picture until it is given a size,
/// which later pictures then keep. A picture with insets stretches as a nine-slice.
class Image : public Widget {
public:
    enum class Scaling {
        Stretch,
        /// As large as fits, in proportion and centred.
        Fit,
        /// In proportion and centred, with what overhangs cut off.
        Cover,
    };

    explicit Image(std::string_view path = {});

    [[nodiscard]] std::string_view kind() const override { return "image"; }

    [[nodiscard]] const std::string& image() const { return path_; }
    /// The empty path shows nothing.
    void setImage(std::string_view path);
    [[nodiscard]] Size naturalSize() const;

    /// Like setSize(), but it holds even when the present picture happens to have that size.
    void setFixedSize(Size size, Scaling scaling = Scaling::Stretch);
    void useNaturalSize();

    /// A gray image is drawn without its tint and opacity, in the gray of its picture's own colours.
    [[nodiscard]] bool gray() const { return gray_; }
    void setGray(bool gray) { change(gray_, gray); }
    /// Adds its light to what lies under it, as a glow does.
    void setAdditive(bool additive) { change(additive_, additive); }

protected:
    [[nodiscard]] std::unique_ptr<Node> cloneSelf() const override;
    void onSizeChanged() override { fixedSize_ = true; }
    void draw(DrawList& list, const DrawState& state) override;

private:
    [[nodiscard]] Rect pictureArea() const;

    std::string path_;
    const Picture* picture_;
    Scaling scaling_ = Scaling::Stretch;
    bool fixedSize_ = false;
    bool gray_ = false;
    bool additive_ = false;
};

inline void darkNode(Image& image) {
    image.setGray(true);
}

}  // namespace qf
