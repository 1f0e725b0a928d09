/*
 * Wraps a plain yes handler as the dialog's answer callback, tied to the asker. A no runs nothing;
 * onYes must hold a function.
 */
#include "script/quillfen/dialogs/Confirm.h"

#include "script/framework/command/Command.h"
#include "script/quillfen/dialogs/Modules.h"

namespace qf {

void confirm(Owner* asker, std::string question, std::function<void()> onYes) {
    const auto onAnswer = [onYes = std::move(onYes)](bool yes) {
        if (yes) onYes();
    };
    l_command->createModule(modules::AlertPanel, {.msg = std::move(question), .callback = {asker, onAnswer}});
}

}  // namespace qf
