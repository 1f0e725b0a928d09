#include "script/framework/command/Questions.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/Director.h"
#include "script/framework/Layers.h"
#include "script/framework/command/MvcEngine.h"
#include "script/framework/control/BaseControl.h"
#include "script/framework/view/ModuleConfig.h"

namespace qf {
namespace {

/// Often enough for a question that lapses on a clock to be withdrawn in time.
constexpr double kCheckInterval = 1;

bool inRunningScene(const Node& node) {
    const Node* root = &node;
    while (root->parent())
        root = root->parent();
    return root == l_director->runningScene();
}

}  // namespace

void Questions::ask(const ModuleInfo& module, std::any argument, bool mustAnswer) {
    if (!module.stillAsked(argument)) return;
    Line& line = lines_[module.name];
    line.module = &module;
    const bool repeated = std::ranges::any_of(
        line.entries, [&](const Entry& entry) { return module.sameQuestion(entry.argument, argument); });
    // What is in line already may have lost its place on screen meanwhile: it comes back.
    if (repeated) return advance(line);

    const auto firstOrdinary = std::ranges::find(line.entries, false, &Entry::mustAnswer);
    const auto position = firstOrdinary - line.entries.begin();
    const bool ordinaryShown = position == 0 && onScreen(line);
    if (mustAnswer) {
        if (ordinaryShown) takeDown(line);
        line.entries.insert(firstOrdinary, {std::move(argument), true});
    } else if (line.afterAnswer) {
        // Asked in the answer to another: it comes next, after any asked in that same answer.
        const auto at = std::min(line.entries.size(), static_cast<std::size_t>(position) + line.followUps);
        line.entries.insert(line.entries.begin() + static_cast<std::ptrdiff_t>(at),
                            {std::move(argument), false});
        ++line.followUps;
    } else if (line.entries.end() - firstOrdinary >= static_cast<std::ptrdiff_t>(kMaxWaiting)) {
        log::warning("{} questions wait already; another is dropped", kMaxWaiting);
        return;
    } else {
        line.entries.push_back({std::move(argument), false});
    }
    if (!check_.active()) check_ = l_scheduler->every(kCheckInterval, {this, [this] { advanceAll(); }});
    advance(line);
}

void Questions::closed(const ModuleInfo& module) {
    const auto found = lines_.find(module.name);
    if (found == lines_.end() || !onScreen(found->second)) return;
    Line& line = found->second;
    line.entries.pop_front();
    line.shown = {};
    // The answer may ask again: that comes before the rest, which are shown once it has had its turn.
    line.afterAnswer = true;
    line.followUps = 0;
    advanceSoon();
}

void Questions::sceneEntered() {
    advanceSoon();
}

void Questions::drop() {
    for (auto& [name, line] : lines_) {
        takeDown(line);
    }
    lines_.clear();
}

void Questions::advanceSoon() {
    soon_.cancel();
    soon_ = l_scheduler->after(0, {this, [this] {
                                       for (auto& [name, line] : lines_) {
                                           line.afterAnswer = false;
                                       }
                                       advanceAll();
                                   }});
}

void Questions::advanceAll() {
    for (auto& [name, line] : lines_) {
        advance(line);
    }
}

void Questions::advance(Line& line) {
    const ModuleInfo& module = *line.module;
    for (std::size_t index = 0; index < line.entries.size();) {
        if (module.stillAsked(line.entries[index].argument)) {
            ++index;
            continue;
        }
        if (index == 0) takeDown(line);
        line.entries.erase(line.entries.begin() + static_cast<std::ptrdiff_t>(index));
    }
    if (line.entries.empty() || onScreen(line)) return;
    // What is shown is not the first in line, or lies in a scene that has stopped running.
    takeDown(line);
    if (!fits(line)) return;
    const Entry& first = line.entries.front();
    engine_.createModule(module, first.argument,
                         first.mustAnswer ? std::optional{LayerTag::questionTag} : std::nullopt);
    line.shown = engine_.getModuleByName(module.name);
}

void Questions::takeDown(Line& line) {
    // Closed without an answer: the question stays in line for its next turn.
    if (engine_.getModuleByName(line.module->name)) engine_.destoryModule(*line.module);
    line.shown = {};
}

bool Questions::onScreen(const Line& line) const {
    const BaseControl* control = line.shown.get();
    return control && engine_.getModuleByName(line.module->name) == control &&
           inRunningScene(control->node());
}

bool Questions::fits(const Line& line) {
    const bool mustAnswer = line.entries.front().mustAnswer;
    return (mustAnswer && findLayer(LayerTag::questionTag)) || findLayer(line.module->layerTag);
}

}  // namespace qf
