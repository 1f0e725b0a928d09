#pragma once

#include "script/mvc/framework/Module.h"

namespace qf {

enum class TaskTab { Main = 1, Daily, Timed };

struct TaskArgs {
    TaskTab tab = TaskTab::Main;
};

namespace modules {

inline constexpr Module<TaskArgs> Task{"Task"};

}  // namespace modules
}  // namespace qf
