#pragma once

// What the server answers to the mission requests.
namespace qf {

enum class CompleteMissionResult { Claimed = 1, NotFinished, NoSuchMission };

enum class StartTimeMissionResult { Started = 1, NoSuchMission, AlreadyDone, QueueBusy = 7 };

enum class RefreshTimeMissionResult { Refreshed = 1, NotDue, TooPoor, BadType };

/// How the timed missions are drawn anew: free once it is due, or now for diamonds.
enum class RefreshType { Free = 1, Paid };

}  // namespace qf
