#pragma once

#include "platform/widget/TextField.h"

namespace qf {

/// The field that a screen makes for keyboard input, mostly in place of a text field of its layout.
class EditBox : public TextField {
public:
    using TextField::TextField;

    [[nodiscard]] std::string_view kind() const override { return "editbox"; }

protected:
    [[nodiscard]] std::unique_ptr<Node> cloneSelf() const override {
        return std::make_unique<EditBox>(*this);
    }
};

/// Removes a field, which must have a parent, and puts an edit box in its place: slightly larger, with its
/// name, style and length limit, and empty.
EditBox& convertToEditBox(TextField& field, TextField::EditListener listener = {});

}  // namespace qf
