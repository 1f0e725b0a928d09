#pragma once

#include "script/quillfen/queue/model/JobAction.h"

namespace qf {

class Button;

/// The two sets of pictures for the button beside a job.
enum class JobButtonLook { Panel, Home };

/// Gives the button the action's pictures, or hides it when the look has none for that action.
void showAction(Button& button, JobAction action, JobButtonLook look);

}  // namespace qf
