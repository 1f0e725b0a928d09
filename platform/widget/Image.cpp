/*
 * Draws one picture scaled into the node's area, which follows the picture's size until a size is
 * fixed. fixedSize_ holds that choice, and setImage() goes by it.
 */
#include "platform/widget/Image.h"

#include "platform/render/Assets.h"
#include "platform/render/DrawList.h"

namespace qf {

Image::Image(std::string_view path) : path_(path), picture_(&l_assets->picture(path)) {
    setAnchor(anchors::kCenter);
    useNaturalSize();
}

std::unique_ptr<Node> Image::cloneSelf() const {
    return std::make_unique<Image>(*this);
}

void Image::setImage(std::string_view path) {
    change(picture_, &l_assets->picture(path));
    path_ = path;
    if (!fixedSize_) useNaturalSize();
}

Size Image::naturalSize() const {
    return picture_->size();
}

void Image::setFixedSize(Size size, Scaling scaling) {
    setSize(size);
    fixedSize_ = true;
    change(scaling_, scaling);
}

void Image::useNaturalSize() {
    setSize(naturalSize());
    // Must follow setSize(), whose onSizeChanged() may just have set the flag.
    fixedSize_ = false;
}

Rect Image::pictureArea() const {
    const Size natural = naturalSize();
    // An empty picture leaves here, before the divisions below.
    if (scaling_ == Scaling::Stretch || picture_->empty()) return Rect::of(size());
    const double across = size().width / natural.width;
    const double up = size().height / natural.height;
    // A 100 by 50 picture in a 200 by 200 node has the factors 2 and 4: Fit draws it 200 by 100,
    // Cover 400 by 200.
    const double factor = scaling_ == Scaling::Fit ? std::min(across, up) : std::max(across, up);
    return Rect::around(size().center(), natural * factor);
}

void Image::draw(DrawList& list, const DrawState& state) {
    const bool overhangs = scaling_ == Scaling::Cover;
    if (overhangs) list.pushClip(state.toScene.apply(Rect::of(size())));
    // A gray picture shows its own light alone: neither the tint nor the opacity of the node reaches it.
    const Paint paint = gray_ ? Paint{.additive = additive_, .gray = true} : Paint{state.color, additive_};
    list.picture(*picture_, pictureArea(), state.toScene, paint);
    if (overhangs) list.popClip();
}

}  // namespace qf
