#pragma once

#include "script/stores/TechData.h"

namespace qf {

/// Opens the page of a lab's group; a kind and group without a page only log.
void openTechPage(TecType kind, int group);

}  // namespace qf
