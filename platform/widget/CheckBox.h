#pragma once

#include "platform/widget/Widget.h"

namespace qf {

class Picture;

/// A box, anchored at its centre, over which a tap shows or hides a mark.
class CheckBox : public Widget {
public:
    explicit CheckBox(std::string_view box = {}, std::string_view mark = {});
    CheckBox(const CheckBox& other);

    [[nodiscard]] std::string_view kind() const override { return "checkbox"; }

    /// A check box that has no size yet takes that of its box.
    void setImages(std::string_view box, std::string_view mark);

    [[nodiscard]] bool checked() const { return checked_; }
    /// Tells no listener.
    void setChecked(bool checked) { change(checked_, checked); }
    /// Hears the new state after each tap, before the touch listener hears the tap.
    void setCheckListener(Callback<void(bool)> listener) { listener_ = std::move(listener); }

protected:
    [[nodiscard]] std::unique_ptr<Node> cloneSelf() const override;
    void react(const Touch& touch) override;
    void draw(DrawList& list, const DrawState& state) override;

private:
    const Picture* box_ = nullptr;
    const Picture* mark_ = nullptr;
    bool checked_ = false;
    Callback<void(bool)> listener_;
};

}  // namespace qf
