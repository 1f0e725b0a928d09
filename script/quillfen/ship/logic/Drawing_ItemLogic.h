#pragma once

#include <string>

#include "script/quillfen/ship/control/Drawing_ItemControl.h"

namespace qf {

/// A hull in the designer's strip, or a part on a page of the picker.
struct ShipPictureFill {
    std::string image;
    bool locked = false;
    /// Without one, the card takes no touches and leaves them to the carousel around it.
    Callback<void()> onTap;
};

/// A hull in the ship designer's strip, or a part on a page of the parts picker; a locked one shows a lock.
class Drawing_ItemLogic final : public PartLogic<Drawing_ItemControl, ShipPictureFill> {
public:
    void updateView(const ShipPictureFill& fill) override;
    void showImage(std::string_view path);

    void onLickItemClick();

private:
    Callback<void()> onTap_;
};

}  // namespace qf
