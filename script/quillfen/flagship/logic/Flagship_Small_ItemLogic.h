#pragma once

#include "script/quillfen/flagship/Modules.h"
#include "script/quillfen/flagship/control/Flagship_Small_ItemControl.h"

namespace qf {

/// A small flagship slot: the flagship's picture, stars, level and status tag, or a grey empty slot. It
/// changes nothing; a tap only tells the host, if the host asked.
class Flagship_Small_ItemLogic final : public PartLogic<Flagship_Small_ItemControl, Shared<HeroRecord>> {
public:
    void setView() override;
    void updateView(const Shared<HeroRecord>& hero) override;

    void onBgClick();
    void setClickHandler(Callback<void(Flagship_Small_ItemLogic&)> handler) {
        clickHandler_ = std::move(handler);
    }

private:
    Callback<void(Flagship_Small_ItemLogic&)> clickHandler_;
};

}  // namespace qf
