#pragma once

#include <vector>

#include "script/quillfen/union/control/Alliance_Rank1_ItemControl.h"
#include "script/quillfen/union/logic/Alliance_Members_ItemLogic.h"

namespace qf {

class MemberRows;

/// The members of one post, under a header that opens and closes the group. The five groups share this logic
/// and differ by their layouts. A group opens itself when it is first shown; its rows are built at its first
/// opening and at once for each member handed to it after that.
///
/// The rows stand in blocks of a few dozen, so that a bar that opens moves the rows of its block and the
/// blocks below it, however many members the post has.
class Alliance_Rank1_ItemLogic final : public PartLogic<Alliance_Rank1_ItemControl> {
public:
    using ActionHandler = Callback<void(MemberAction, const WireLeagueMember&)>;

    void setView() override;
    void updateView() override;

    void onImage_bgClick();

    /// Where the rows send what they ask to be confirmed.
    void setActionHandler(ActionHandler handler) { onAction_ = std::move(handler); }
    /// Drops the members and their rows.
    void clear();
    void addMember(const WireLeagueMember& member);

    [[nodiscard]] bool isOpen() const { return open_; }
    [[nodiscard]] std::size_t memberCount() const { return kept_.size(); }
    /// Laid out, for a caller about to read where they are.
    [[nodiscard]] std::vector<const Alliance_Members_ItemLogic*> rows() const;

private:
    void open();
    void fold();
    void addRow(const WireLeagueMember& member);
    void onBarToggled(std::size_t index);
    /// Places the rows and takes the group's height: only while the group is open.
    void placeRows();
    void placeBlock(std::size_t block);
    void takeHeight(double height);

    std::vector<WireLeagueMember> kept_;
    std::vector<Weak<Alliance_Members_ItemLogic>> rows_;
    /// How far each row reaches down, its bar included.
    std::vector<double> extents_;
    std::vector<Weak<MemberRows>> blocks_;
    std::vector<double> blockHeights_;
    /// The blocks whose rows have changed since they were placed, and whether all have.
    std::vector<bool> changed_;
    bool allChanged_ = true;
    Weak<MemberRows> rowsNode_;
    ActionHandler onAction_;
    double headerHeight_ = 0;
    bool built_ = false;
    bool open_ = false;
    bool shownOnce_ = false;
};

}  // namespace qf
