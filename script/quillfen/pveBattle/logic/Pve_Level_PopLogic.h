#pragma once

#include <array>
#include <optional>

#include "platform/armature/Armature.h"
#include "platform/core/Owner.h"
#include "script/network/server2client/Campaign.h"
#include "script/network/server2client/Role.h"
#include "script/quillfen/pveBattle/Modules.h"
#include "script/quillfen/pveBattle/control/Pve_Level_PopControl.h"

namespace qf {

class Pve_Level_1001Logic;

/// How long until the stages refresh, at 06:00, 12:00 and 18:00 local time, as "5 h: 59 min".
[[nodiscard]] std::string refreshCountdown(std::int64_t unixMillis);

/// One chapter: its map of twelve stages, the stars earned in it, its three star boxes and the player's
/// energy.
class Pve_Level_PopLogic final : public Logic<Pve_Level_PopControl, ChapterArgument> {
public:
    static constexpr std::size_t kBoxes = 3;

    void setView() override;
    void addSlot() override;
    void updateView(const ChapterArgument& chapter) override;
    void onScreenResized() override;

    void onButton_3Click();
    void onImage_273Click();
    /// The box of a star, from 1, in one of its states.
    void onBoxClick(int star, int status) { openBox(static_cast<std::size_t>(star - 1), status); }

    [[nodiscard]] Pve_Level_1001Logic* map() const { return map_.get(); }
    [[nodiscard]] int starTotal() const { return stars_; }
    [[nodiscard]] bool canGet() const { return canGet_; }

private:
    void setRoleStp();
    void showCountdown();
    void buildMap(const ChapterArgument& chapter);
    /// Scales the chapter's map to the height of its area.
    void fitMap(Node& map);
    void updateChapter(const GetPointStatusBackMessage& answer);
    void showBoxes(const std::vector<std::string>& flags);
    void showToggle();
    void openBox(std::size_t box, int status);
    [[nodiscard]] Armature& getBoxEffect(Node& parent, std::string_view name);

    Weak<Pve_Level_1001Logic> map_;
    Weak<Node> mapView_;
    /// The chapter's boxes in order; a box without a row is absent.
    std::array<std::optional<int>, kBoxes> boxes_{};
    int stars_ = 0;
    bool canGet_ = false;
    bool stripShown_ = false;
};

}  // namespace qf
