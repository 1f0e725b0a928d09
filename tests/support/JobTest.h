#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "script/base/util/Number.h"
#include "script/framework/command/Views.h"
#include "script/network/client2server/Queue.h"
#include "script/network/server2client/League.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Queue.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/Profile_Vip.h"
#include "tests/support/TestClient.h"

namespace qf::test {

/// A client on the sample content whose server clock runs, for the screens that show timed jobs.
class JobTest : public testing::Test, public TestClient, public Owner {
protected:
    struct Job {
        Long id = 1;
        QueueType type = QueueType::Build;
        double secondsLeft = 7200;
        double secondsGone = 0;
        /// Further members of `param`, each after a comma.
        std::string more;
        bool finished = false;
    };

    JobTest() {
        server.push(GC_ROLEINFO_SEND, {.curTimestamp = 1'000'000'000});
        l_profile->role->scheduleGlobal();
        server.clearSent();
    }

    static Long inSeconds(double seconds) {
        return l_profile->role->getCurTimestamp() + std::llround(seconds * 1000);
    }

    static WireQueue toWire(const Job& job) {
        return {job.id, toInt(job.type), inSeconds(job.secondsLeft),
                fmt::format(R"({{"isFinished":{:d},"starttime":{},"endtime":{}{}}})", job.finished,
                            inSeconds(-job.secondsGone), inSeconds(job.secondsLeft), job.more)};
    }

    Shared<QueueRecord> update(const Job& job) {
        server.push(GC_UPDATE_QUEUE, toWire(job));
        return l_profile->queue->getQueueDateWithId(job.type, job.id);
    }

    /// A whole list, as after a login or a reconnect.
    void list(const std::vector<Job>& jobs) {
        ReQueueListMessage message;
        std::ranges::transform(jobs, std::back_inserter(message.itemList), toWire);
        server.push(GC_RE_QUEUE_LIST, message);
        frames();
    }

    /// Returns how many seconds before its end a job can then be finished free.
    double grantVip(double forSeconds = 86400) {
        server.push(GC_GET_VIP_INFO, {.vipLv = 3, .vipEndTime = inSeconds(forSeconds)});
        return l_profile->vip->getVipInfo()->vip_expedTime / 1000;
    }

    void joinAlliance() { server.push(GC_GETLEAGUEINFO, {.isHaveLeague = 1, .leagueName = "Lantern"}); }

    /// Adds a sub-view in the middle of the screen.
    template <class Control>
    Control& place(ArgumentOf<Control> argument = {}) {
        auto [node, control] = makeView<Control>(std::move(argument));
        node->setPosition({3, 500});
        l_command->addViewToLayer(std::move(node), LayerTag::uiTag);
        frames();
        return control;
    }
};

}  // namespace qf::test
