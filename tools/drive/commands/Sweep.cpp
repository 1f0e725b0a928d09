// Every number that a server sends, at each end of its type, to whatever hears it.

#include <algorithm>
#include <chrono>
#include <iterator>
#include <limits>
#include <map>
#include <set>
#include <tuple>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/network/Codec.h"
#include "script/network/server2client/Common.h"
#include "tools/drive/Commands.h"
#include "tools/sandbox/Sandbox.h"
#include "tools/sandbox/transport/InProcess.h"
#include "tools/wire/MessageCatalogue.h"

namespace qf::drive {
namespace {

/// Long enough for a screen's pop-in to end and its first display to add the slots of its rows.
constexpr double kOpenSeconds = 0.6;
/// One long frame after each value, so that every countdown of the screen ticks once with it.
constexpr double kTickSeconds = 1;

/// A field's place in its message: the names of the lists and records around it, and its own.
class FieldPath {
public:
    [[nodiscard]] std::string of(std::string_view name) const {
        std::string path = fmt::format("{}", fmt::join(around_, "."));
        if (!name.empty()) path += path.empty() ? std::string{name} : fmt::format(".{}", name);
        return path;
    }

    void enter(std::string_view name) { around_.emplace_back(name); }
    void leave() { around_.pop_back(); }

private:
    std::vector<std::string> around_;
};

struct NumericField {
    std::string path;
    Long least;
    Long most;
};

/// Reads every field as 0 or empty, and every list as one element, noting where the numbers lie.
class Blank : public FieldReader {
public:
    explicit Blank(std::vector<NumericField>* fields = nullptr) : fields_(fields) {}

    void read(std::string_view name, std::int16_t& value) override { note<std::int16_t>(name, value); }
    void read(std::string_view name, int& value) override { note<int>(name, value); }
    void read(std::string_view name, Long& value) override { note<Long>(name, value); }
    void read(std::string_view, std::string& value) override { value.clear(); }
    void beginList(std::string_view name) override {
        path_.enter(name);
        elementsLeft_ = 1;
    }
    bool nextElement() override {
        if (elementsLeft_-- > 0) return true;
        path_.leave();
        return false;
    }
    void beginRecord(std::string_view name) override { namedRecords_.push_back(enter(name)); }
    void endRecord() override {
        if (namedRecords_.back()) path_.leave();
        namedRecords_.pop_back();
    }

private:
    template <class Integer>
    void note(std::string_view name, Integer& value) {
        value = 0;
        if (!fields_) return;
        std::string path = path_.of(name);
        if (std::ranges::find(*fields_, path, &NumericField::path) != fields_->end()) return;
        using Limits = std::numeric_limits<Integer>;
        fields_->push_back({std::move(path), Limits::min(), Limits::max()});
    }

    bool enter(std::string_view name) {
        if (!name.empty()) path_.enter(name);
        return !name.empty();
    }

    std::vector<NumericField>* fields_;
    FieldPath path_;
    std::vector<bool> namedRecords_;
    int elementsLeft_ = 0;
};

/// Reads a message from `base`, with one field, in every element of its list, set to `value`.
class OneFieldSet : public FieldReader {
public:
    OneFieldSet(FieldReader& base, std::string_view path, Long value)
        : base_(base), path_(path), value_(value) {}

    void read(std::string_view name, std::int16_t& value) override { set(name, value); }
    void read(std::string_view name, int& value) override { set(name, value); }
    void read(std::string_view name, Long& value) override { set(name, value); }
    void read(std::string_view name, std::string& value) override { base_.read(name, value); }
    void beginList(std::string_view name) override {
        at_.enter(name);
        base_.beginList(name);
    }
    bool nextElement() override {
        const bool more = base_.nextElement();
        if (!more) at_.leave();
        return more;
    }
    void beginRecord(std::string_view name) override {
        if (!name.empty()) at_.enter(name);
        namedRecords_.push_back(!name.empty());
        base_.beginRecord(name);
    }
    void endRecord() override {
        base_.endRecord();
        if (namedRecords_.back()) at_.leave();
        namedRecords_.pop_back();
    }

    /// Whether the field was met: a list that the base holds empty hides its fields.
    [[nodiscard]] bool met() const { return met_; }

private:
    template <class Integer>
    void set(std::string_view name, Integer& value) {
        base_.read(name, value);
        if (at_.of(name) != path_) return;
        value = static_cast<Integer>(value_);
        met_ = true;
    }

    FieldReader& base_;
    std::string_view path_;
    Long value_;
    FieldPath at_;
    std::vector<bool> namedRecords_;
    bool met_ = false;
};

std::vector<NumericField> numericFields(const wire::MessageKind& kind) {
    std::vector<NumericField> fields;
    Blank lister{&fields};
    class Ignore final : public FieldWriter {
        void write(std::string_view, std::int16_t) override {}
        void write(std::string_view, int) override {}
        void write(std::string_view, Long) override {}
        void write(std::string_view, const std::string&) override {}
        void beginList(std::string_view, std::size_t) override {}
    } ignore;
    kind.convert(lister, ignore);
    return fields;
}

/// A screen, or the city with the stores beneath it (no name), and what it hears and asks.
struct Hearer {
    std::string screen;
    /// What it hears for as long as it is open.
    std::vector<int> replies;
    /// What it hears only while it waits for the answer to what it asked as it opened.
    std::vector<int> answers;
    std::set<int> requests;
};

/// One message handed, field by field, to one hearer.
struct Job {
    const Hearer* hearer;
    const wire::MessageKind* kind;
    /// Whether the screen hears it only as the answer to what it asks as it opens, and is opened anew for
    /// each value.
    bool asAnswer;
};

class Sweep {
public:
    explicit Sweep(Player& player) : player_(player) {}

    /// Opens every screen to learn what it hears and sends, and what the server tells it.
    void survey() {
        city_.replies = heardNow({}, slotCounts());
        for (const std::string_view name : l_command->registry().names()) {
            if (!l_command->registry().find(name)->isScreen || l_command->getModuleByName(name)) continue;
            survey(name);
        }
    }

    [[nodiscard]] std::vector<Job> jobs() const {
        std::vector<Job> jobs;
        const auto add = [&](const Hearer& hearer) {
            for (const int id : hearer.replies) {
                jobs.push_back({&hearer, wire::findMessage(id), false});
            }
            for (const int id : hearer.answers) {
                jobs.push_back({&hearer, wire::findMessage(id), true});
            }
        };
        add(city_);
        for (const Hearer& screen : screens_) {
            add(screen);
        }
        return jobs;
    }

    /// The `share`th of every `shares` field of all the jobs, so that a slow screen is shared out too.
    void run(const std::vector<Job>& jobs, std::size_t share, std::size_t shares) {
        std::size_t index = 0;
        for (const Job& job : jobs) {
            for (const NumericField& field : numericFields(*job.kind)) {
                if (index++ % shares == share) run(job, field);
            }
        }
    }

    /// Each numeric field of every reply, and why it could not be reached where it was not.
    void report(Results& results) const {
        std::set<int> heard(city_.replies.begin(), city_.replies.end());
        for (const Hearer& screen : screens_) {
            heard.insert(screen.replies.begin(), screen.replies.end());
            heard.insert(screen.answers.begin(), screen.answers.end());
        }
        std::size_t total = 0;
        std::size_t reached = 0;
        std::vector<std::string> unreached;
        for (const wire::MessageKind& kind : wire::allMessages()) {
            if (kind.isRequest) continue;
            for (const NumericField& field : numericFields(kind)) {
                ++total;
                if (heard.contains(kind.id)) {
                    ++reached;
                } else {
                    unreached.push_back(
                        fmt::format("{}.{}: {}", kind.constant, field.path, whyUnheard(kind)));
                }
            }
        }
        results["fields"] = total;
        results["reached"] = reached;
        results["unreached"] = unreached;
        results["unopened"] = unopened_;
        results["values"] = values_;
    }

private:
    void run(const Job& job, const NumericField& field) {
        log::info("sweep: {}.{} with {}", job.kind->constant, field.path,
                  job.hearer->screen.empty() ? "the city" : job.hearer->screen);
        for (const Long value : {field.least, Long{-1}, Long{0}, field.most}) {
            if (player_.reopenIfExited() || !inGame()) logInAfresh(player_);
            if (job.asAnswer) close(job.hearer->screen);
            open(job.hearer->screen, job.asAnswer ? 0 : kOpenSeconds);
            deliver(frameWith(*job.kind, field.path, value));
            answerWithSuccess(*job.hearer, *job.kind);
            player_.stage().advance(kTickSeconds);
            player_.stage().engine().render();
            ++values_;
        }
    }

    /// A message that answers requests is heard while one of them waits, which only some touch sends.
    [[nodiscard]] static std::string whyUnheard(const wire::MessageKind& reply) {
        std::vector<std::string_view> asking;
        for (const wire::MessageKind& kind : wire::allMessages()) {
            if (kind.isRequest && kind.answer == reply.id) asking.push_back(kind.constant);
        }
        if (asking.empty()) return "no store, city screen or screen that opens by name hears it";
        return fmt::format("it is heard only as the answer to {}, which no screen asks as it opens",
                           fmt::join(asking, " or "));
    }

    void survey(std::string_view name) {
        if (!inGame()) logInAfresh(player_);
        std::ignore = game().takeHeardRequests();
        const std::map<int, std::size_t> before = slotCounts();
        l_command->createModuleByName(name);
        // Its requests have not left yet, so that what waits for their answers is still there.
        player_.frame();
        const std::map<int, std::size_t> asking = slotCounts();
        player_.wait(kOpenSeconds);
        learn();
        if (!l_command->getModuleByName(name)) {
            unopened_.emplace_back(name);
        } else {
            Hearer& screen = screens_.emplace_back(Hearer{.screen = std::string{name}});
            screen.replies = heardNow(before, slotCounts());
            std::ranges::set_difference(heardNow(before, asking), screen.replies,
                                        std::back_inserter(screen.answers));
            screen.requests = game().takeHeardRequests();
            if (screen.replies.empty() && screen.answers.empty()) screens_.pop_back();
        }
        close(name);
    }

    /// The replies that have more slots `now` than they had `before`, in ascending order.
    [[nodiscard]] static std::vector<int> heardNow(const std::map<int, std::size_t>& before,
                                                   const std::map<int, std::size_t>& now) {
        std::vector<int> heard;
        for (const auto& [id, count] : now) {
            const auto was = before.find(id);
            if (count > (was == before.end() ? 0 : was->second)) heard.push_back(id);
        }
        return heard;
    }

    [[nodiscard]] static std::map<int, std::size_t> slotCounts() {
        std::map<int, std::size_t> counts;
        for (const wire::MessageKind& kind : wire::allMessages()) {
            if (!kind.isRequest) counts[kind.id] = l_framework->slotCount(kind.id);
        }
        return counts;
    }

    /// The newest frame of each kind that the server sent, as the ground for the forged ones.
    void learn() {
        FrameCutter cutter;
        cutter.append(player_.stage().network()->takeTraffic());
        while (auto frame = cutter.next()) {
            learned_[frame->getMessageType()] = std::string{frame->bytes()};
        }
    }

    [[nodiscard]] std::string frameWith(const wire::MessageKind& kind, std::string_view path, Long value) {
        if (const auto real = learned_.find(kind.id); real != learned_.end()) {
            NMBaseMessage message = NMBaseMessage::readStart(real->second);
            FrameReader reader{message};
            OneFieldSet set{reader, path, value};
            if (wire::Encoded encoded = wire::encode(kind, set); set.met() && !encoded.problem)
                return std::move(encoded.frame);
        }
        Blank blank;
        OneFieldSet set{blank, path, value};
        return wire::encode(kind, set).frame;
    }

    /// Every request of the message's family that the generic result answers, and every one that the screen
    /// sent, is told that it was done, so that the screen acts on the state that the message left.
    void answerWithSuccess(const Hearer& hearer, const wire::MessageKind& told) {
        for (const wire::MessageKind& kind : wire::allMessages()) {
            if (!kind.isRequest || kind.answer != GC_COMMON_RESULT_MSG.id) continue;
            if (kind.family != told.family && !hearer.requests.contains(kind.id)) continue;
            const CommonResultMsgMessage result{.msgId = kind.id, .result = std::to_string(kind.success)};
            if (const auto frame = encodeMessage(GC_COMMON_RESULT_MSG.id, RecordView{result}))
                deliver(std::string{frame->bytes()});
        }
    }

    void open(std::string_view screen, double settle) {
        if (screen.empty() || l_command->getModuleByName(screen)) return;
        l_command->createModuleByName(screen);
        player_.frame();
        player_.wait(settle);
    }

    void close(std::string_view screen) {
        if (screen.empty()) return;
        l_command->destoryModule(screen);
        l_framework->closeAllPanel();
        player_.frame();
    }

    void deliver(std::string frame) { deliverPastTheLink(player_, std::move(frame)); }

    sandbox::GameServer& game() { return player_.stage().sandbox()->game(); }

    Player& player_;
    Hearer city_;
    std::vector<Hearer> screens_;
    std::vector<std::string> unopened_;
    std::map<int, std::string> learned_;
    std::size_t values_ = 0;
};

void sweep(Player& player, Arguments& arguments, Results& results) {
    const auto started = std::chrono::steady_clock::now();
    const int part = arguments.empty() ? 1 : arguments.integer();
    const int parts = arguments.empty() ? 1 : arguments.integer();
    if (part < 1 || part > parts) fail("there is no share {} of {}", part, parts);
    if (!player.started() || !inGame()) fail("start the game first");
    std::ignore = sandboxStage(player);
    player.allowMissingContent();

    const int reopenedBefore = player.timesReopened();
    Sweep sweep(player);
    sweep.survey();
    const std::vector<Job> jobs = sweep.jobs();
    sweep.run(jobs, static_cast<std::size_t>(part - 1), static_cast<std::size_t>(parts));
    sweep.report(results);
    // A survey that hears nothing would pass every time.
    if (results["values"] == 0) fail("nothing heard a number field: {}", results.dump());
    results["jobs"] = jobs.size();
    results["reopened"] = player.timesReopened() - reopenedBefore;
    results["seconds"] =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count();
}

}  // namespace

Commands sweepCommands() {
    return {{"sweep", sweep}};
}

}  // namespace qf::drive
