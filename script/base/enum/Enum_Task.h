/*
 * Numbers the kinds of task and their branches from 1.
 */
#pragma once

namespace qf {

enum class TaskType { Daily = 1, Main, Time };

enum class TaskBranch { Recommend = 1, Build, Production, Research, March, Other };

}  // namespace qf
