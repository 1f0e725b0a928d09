#pragma once

#include <any>
#include <memory>
#include <vector>

#include "script/framework/control/IControl.h"
#include "script/network/EventBus.h"

namespace qf {

class BaseLogic;

/// The base of every generated control. It owns the logic and runs the life cycle that BaseLogic describes;
/// the generated class only adds a field for each widget and binds the taps.
class BaseControl : public IControl {
public:
    BaseControl(Node& node, std::string_view name);
    ~BaseControl() override;

    /// Makes a `Control` the controller of `node`, which holds its layout or a copy of it, and initialises
    /// it.
    template <class Control>
    static Control& attach(Node& node, std::string_view name, const std::any& argument = {}) {
        auto owned = std::make_unique<Control>(node, name);
        Control& control = *owned;
        node.setController(std::move(owned));
        control.init(argument);
        return control;
    }

    /// Binds the widgets, makes the logic and lets it send its first requests. False, and logged, for an
    /// argument of a type that the screen does not take: then nothing else has run.
    bool init(const std::any& argument);

    void show(const std::any& argument);
    void hide();
    /// Has the logic fill the view anew. A caller that knows the logic's class calls it directly instead.
    void updateView(const std::any& argument);

    void destoryModule() final;
    [[nodiscard]] bool closed() const final { return closed_; }

    [[nodiscard]] BaseLogic& baseLogic() const { return *logic_; }

    void onEnterTransitionFinish() final;

protected:
    /// Binds the fields and ends by calling createLogic.
    virtual void createView() = 0;
    virtual void addCallBack() {}

    /// The widget of that name below `parent`, its text cleaned of markers. A layout that lacks it is
    /// reported, and the screen goes on with a widget that is not in the scene.
    template <class Kind>
    Kind* bind(Node& parent, std::string_view name) {
        if (auto* found = dynamic_cast<Kind*>(findWidget(parent, name))) return found;
        return static_cast<Kind*>(keepStandIn(name, std::make_unique<Kind>()));
    }

    /// Builds a sub-view around a nested layout. It carries this screen's name and closes with it.
    template <class Control>
    Control* embed(Node& parent, std::string_view name) {
        Control& control = attach<Control>(*bind<Node>(parent, name), getoduleName());
        subViews_.emplace_back(&control);
        return &control;
    }

    template <class LogicClass, class Control>
    LogicClass* createLogic(Control* self) {
        auto logic = std::make_unique<LogicClass>();
        logic->view = self;
        return static_cast<LogicClass*>(keepLogic(std::move(logic)));
    }

private:
    void onEnter() final;
    void onExit() final;
    void onCleanup() final;

    static Node* findWidget(Node& parent, std::string_view name);
    Node* keepStandIn(std::string_view name, std::unique_ptr<Node> standIn);
    BaseLogic* keepLogic(std::unique_ptr<BaseLogic> logic);
    void addSlot();
    void removeSlot();
    void finishClosing();

    /// The registrations that the logic's addSlot made.
    struct SlotRange {
        SlotId first;
        SlotId last;
    };

    std::vector<std::unique_ptr<Node>> standIns_;
    std::vector<Weak<BaseControl>> subViews_;
    std::unique_ptr<BaseLogic> logic_;
    std::optional<SlotRange> slots_;
    bool initViewed_ = false;
    bool closed_ = false;
};

}  // namespace qf
