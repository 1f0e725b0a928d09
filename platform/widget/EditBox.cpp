/*
 * Swaps a text field for an edit box built from its settings, shifted and enlarged a little.
 */
#include "platform/widget/EditBox.h"

namespace qf {
namespace {

constexpr double kExtraHeight = 4;
constexpr double kExtraFontSize = 2;
constexpr Vec2 kShift{-2, -2};

}  // namespace

EditBox& convertToEditBox(TextField& field, TextField::EditListener listener) {
    TextField::Style style = field.style();
    style.fontSize += kExtraFontSize;

    auto box = std::make_unique<EditBox>(Size{field.size().width, field.size().height + kExtraHeight});
    box->setStyle(std::move(style));
    box->setName(field.name());
    box->setZOrder(field.zOrder());
    box->setAnchor(field.anchor());
    box->setPosition(field.position() + kShift);
    box->setMaxLength(field.maxLength());
    box->setMaxBytes(field.maxBytes());
    box->setEditListener(std::move(listener));

    // All that the box needs has been read from the field by now, and the parent is asked while
    // the field still hangs on it, so remove() comes last.
    EditBox& added = field.parent()->addChild(std::move(box));
    field.remove();
    return added;
}

}  // namespace qf
