#pragma once

#include "script/quillfen/flagship/Modules.h"
#include "script/quillfen/flagship/control/Flagship_Small_Item2Control.h"

namespace qf {

/// A material slot of the level-up page: a small flagship card with the flagship's name below, or a grey
/// empty slot. A tap only tells the host.
class Flagship_Small_Item2Logic final : public PartLogic<Flagship_Small_Item2Control, Shared<HeroRecord>> {
public:
    void setView() override;
    void updateView(const Shared<HeroRecord>& hero) override;

    void onBgClick();
    void setClickHandler(Callback<void(Flagship_Small_Item2Logic&)> handler) {
        clickHandler_ = std::move(handler);
    }

private:
    Callback<void(Flagship_Small_Item2Logic&)> clickHandler_;
};

}  // namespace qf
