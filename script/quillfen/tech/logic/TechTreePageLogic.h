#pragma once

#include "script/framework/Framework.h"
#include "script/quillfen/tech/Modules.h"
#include "script/quillfen/tech/logic/TechTreePage.h"

namespace qf {

/// A page of a lab's tree, for whichever page's control: its nodes, fed once when it opens, and where the
/// layout has them, the research resources in its header. It never refreshes; each node follows the results
/// of research by itself.
template <class Control>
class TechTreePageLogic : public Logic<Control, TechPageArgs> {
public:
    void setView() override {
        l_framework->setPanelSize(*this->view);
        nodes_ = findTechNodes(this->node());
    }

    void updateView(const TechPageArgs& args) override {
        if constexpr (requires { this->view->techNum_1; }) {
            showResearchStock({this->view->techNum_1, this->view->techNum_2, this->view->techNum_3},
                              args.stock);
        }
        feedTechNodes(nodes_, args.kind);
    }

    [[nodiscard]] const std::vector<TechNode>& nodes() const { return nodes_; }

private:
    std::vector<TechNode> nodes_;
};

}  // namespace qf
