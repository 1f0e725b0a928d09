#pragma once

// The tutorial's state is kept with the stores now; this name is kept while screens written against it move.
#include "script/mvc/instance/model/profile/GuideModel.h"
