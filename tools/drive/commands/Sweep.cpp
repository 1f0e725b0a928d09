// Every number that a server sends, at each end of its type, to whatever hears it; and every number that it
// sends inside a text, spelled in every way that a broken server could spell it.

#include <algorithm>
#include <array>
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
#include "script/base/util/Number.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/network/Codec.h"
#include "script/network/server2client/Common.h"
#include "src/Display.h"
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
    explicit Blank(std::vector<NumericField>* fields = nullptr, std::vector<std::string>* texts = nullptr)
        : fields_(fields), texts_(texts) {}

    void read(std::string_view name, std::int16_t& value) override { note<std::int16_t>(name, value); }
    void read(std::string_view name, int& value) override { note<int>(name, value); }
    void read(std::string_view name, Long& value) override { note<Long>(name, value); }
    void read(std::string_view name, std::string& value) override {
        value.clear();
        if (texts_ && std::ranges::find(*texts_, path_.of(name)) == texts_->end())
            texts_->push_back(path_.of(name));
    }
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
    std::vector<std::string>* texts_;
    FieldPath path_;
    std::vector<bool> namedRecords_;
    int elementsLeft_ = 0;
};

/// Reads a message from `base` and follows where each field lies in it, for what looks at or changes fields.
class Following : public FieldReader {
public:
    explicit Following(FieldReader& base) : base_(base) {}

    void read(std::string_view name, std::int16_t& value) override { readNumber(name, value); }
    void read(std::string_view name, int& value) override { readNumber(name, value); }
    void read(std::string_view name, Long& value) override { readNumber(name, value); }
    void read(std::string_view name, std::string& value) override {
        base_.read(name, value);
        seeText(at_.of(name), value);
    }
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

protected:
    /// Whether it changed `value`, the number at `path`.
    virtual bool changeNumber(const std::string& /*path*/, Long& /*value*/) { return false; }
    virtual void seeText(const std::string& /*path*/, std::string& /*value*/) {}

private:
    template <class Integer>
    void readNumber(std::string_view name, Integer& value) {
        base_.read(name, value);
        Long wide = value;
        if (changeNumber(at_.of(name), wide)) value = static_cast<Integer>(wide);
    }

    FieldReader& base_;
    FieldPath at_;
    std::vector<bool> namedRecords_;
};

/// Reads a message from `base`, with one field, in every element of its list, set to `value`.
class OneFieldSet final : public Following {
public:
    OneFieldSet(FieldReader& base, std::string_view path, Long value)
        : Following(base), path_(path), value_(value) {}

    /// Whether the field was met: a list that the base holds empty hides its fields.
    [[nodiscard]] bool met() const { return met_; }

private:
    bool changeNumber(const std::string& path, Long& value) override {
        if (path != path_) return false;
        value = value_;
        met_ = true;
        return true;
    }

    std::string_view path_;
    Long value_;
    bool met_ = false;
};

/// The pieces between which the numbers of a text lie: ids and counts "a|b;c|d", coordinates, key=value
/// lists.
constexpr std::string_view kNumberSeparators = "|;,:=_ ";

/// Calls `number` with each stretch of the text between separators, and `separator` with each separator.
template <class Number, class Separator>
void eachPiece(std::string_view text, Number&& number, Separator&& separator) {
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of(kNumberSeparators), text.size());
        if (end > 0) number(text.substr(0, end));
        if (end == text.size()) return;
        separator(text[end]);
        text.remove_prefix(end + 1);
    }
}

/// Whether the text is a number or a list of them, and nothing else.
[[nodiscard]] bool carriesNumbers(std::string_view text) {
    bool numbers = true;
    bool any = false;
    eachPiece(
        text,
        [&](std::string_view piece) {
            any = true;
            numbers = numbers && toNumber(piece).has_value();
        },
        [](char) {});
    return any && numbers;
}

/// The text with each of its numbers spelled as `form`.
[[nodiscard]] std::string eachNumberAs(std::string_view text, std::string_view form) {
    std::string spelled;
    eachPiece(
        text, [&](std::string_view) { spelled += form; }, [&](char separator) { spelled += separator; });
    return spelled;
}

/// What a number in a text can be spelled as by a broken or hostile server: past a long, negative, a
/// fraction, beyond a double's whole numbers, hexadecimal, empty, and letters.
constexpr std::array<std::string_view, 8> kNumberSpellings = {
    "9223372036854775808", "-5", "0.5", "1e300", "-9.3e18", "0x7fffffffffffffff", "", "x"};

/// Reads a message from `base`, with one text field, in every element of its list, spelled with `form`: each
/// number in it, where it carries numbers, and otherwise the whole text.
class OneTextSet final : public Following {
public:
    OneTextSet(FieldReader& base, std::string_view path, std::string_view form)
        : Following(base), path_(path), form_(form) {}

    [[nodiscard]] bool met() const { return met_; }

private:
    void seeText(const std::string& path, std::string& value) override {
        if (path != path_) return;
        value = carriesNumbers(value) ? eachNumberAs(value, form_) : std::string{form_};
        met_ = true;
    }

    std::string_view path_;
    std::string_view form_;
    bool met_ = false;
};

/// The text fields of a message that carry numbers.
class NumberTexts final : public Following {
public:
    using Following::Following;

    [[nodiscard]] const std::vector<std::string>& paths() const { return paths_; }

private:
    void seeText(const std::string& path, std::string& value) override {
        if (carriesNumbers(value) && std::ranges::find(paths_, path) == paths_.end()) paths_.push_back(path);
    }

    std::vector<std::string> paths_;
};

class Ignore final : public FieldWriter {
    void write(std::string_view, std::int16_t) override {}
    void write(std::string_view, int) override {}
    void write(std::string_view, Long) override {}
    void write(std::string_view, const std::string&) override {}
    void beginList(std::string_view, std::size_t) override {}
};

std::vector<NumericField> numericFields(const wire::MessageKind& kind) {
    std::vector<NumericField> fields;
    Blank lister{&fields};
    Ignore ignore;
    kind.convert(lister, ignore);
    return fields;
}

std::vector<std::string> textFields(const wire::MessageKind& kind) {
    std::vector<std::string> texts;
    Blank lister{nullptr, &texts};
    Ignore ignore;
    kind.convert(lister, ignore);
    return texts;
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

/// Once in so many values, the window is dragged to the other end of the shapes that the game allows, or
/// back, so that what a screen made of a value is laid out again too.
constexpr std::size_t kValuesPerReshape = 8;

class Sweep {
public:
    explicit Sweep(Player& player)
        : player_(player),
          window_(player.options().size),
          otherWindow_(player.uprightWindow(
              l_director->screenSize().height < (kShortestScreen + kTallestScreen) / 2 ? 1 : 0)) {}

    /// The window as the sweep found it.
    void restoreWindow() { player_.resize(window_); }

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
            for (const std::string& path : textFields(*job.kind)) {
                if (index++ % shares == share) run(job, path);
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
        reportTexts(heard, results);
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
            // The number fields were read off the blank frame, so it always holds this one.
            deliver(*frameSetting<OneFieldSet>(*job.kind, field.path, value, FromBlank::Always));
            answerWithSuccess(*job.hearer, *job.kind);
            player_.stage().advance(kTickSeconds);
            player_.stage().engine().render();
            if (++values_ % kValuesPerReshape == 0) reshape();
        }
    }

    /// A text field, with each number in it spelled in each way that a number can be misspelled: where the
    /// server was not seen to fill it with numbers, it may still hold one alone, as a result code does.
    void run(const Job& job, const std::string& path) {
        log::info("sweep: the numbers in {}.{} with {}", job.kind->constant, path,
                  job.hearer->screen.empty() ? "the city" : job.hearer->screen);
        for (const std::string_view form : kNumberSpellings) {
            if (player_.reopenIfExited() || !inGame()) logInAfresh(player_);
            if (job.asAnswer) close(job.hearer->screen);
            open(job.hearer->screen, job.asAnswer ? 0 : kOpenSeconds);
            const auto frame = frameSetting<OneTextSet>(*job.kind, path, form, FromBlank::OnlyIfMet);
            if (!frame) return;
            deliver(*frame);
            answerWithSuccess(*job.hearer, *job.kind);
            player_.stage().advance(kTickSeconds);
            player_.stage().engine().render();
            if (++textValues_ % kValuesPerReshape == 0) reshape();
        }
    }

    /// The text fields that carry numbers in what the server was seen to send, and how many of them reach
    /// what hears them, of all the text fields that a server may send.
    void reportTexts(const std::set<int>& heard, Results& results) const {
        std::size_t texts = 0;
        std::size_t swept = 0;
        std::size_t carrying = 0;
        std::size_t reached = 0;
        std::vector<std::string> unseen;
        for (const wire::MessageKind& kind : wire::allMessages()) {
            if (kind.isRequest) continue;
            texts += textFields(kind).size();
            if (heard.contains(kind.id)) swept += textFields(kind).size();
            const auto paths = numberTexts(kind);
            carrying += paths.size();
            if (heard.contains(kind.id)) reached += paths.size();
            if (!textFields(kind).empty() && !learned_.contains(kind.id))
                unseen.push_back(std::string{kind.constant});
        }
        results["textFields"] = texts;
        results["textFieldsReached"] = swept;
        results["numberTexts"] = carrying;
        results["numberTextsReached"] = reached;
        results["textsNeverSeen"] = unseen;
        results["textValues"] = textValues_;
    }

    /// The text fields that carry numbers in the newest frame of the kind that the server sent.
    [[nodiscard]] std::vector<std::string> numberTexts(const wire::MessageKind& kind) const {
        const auto real = learned_.find(kind.id);
        if (real == learned_.end()) return {};
        NMBaseMessage message = NMBaseMessage::readStart(real->second);
        FrameReader reader{message};
        NumberTexts texts{reader};
        std::ignore = wire::encode(kind, texts);
        return texts.paths();
    }

    /// What a forged frame is where no frame that the server sent sets the field (none came, or it holds the
    /// field's list empty): a blank frame of the kind, with the field set wherever the blank has it, or only
    /// one in which the field was met and that encodes whole.
    enum class FromBlank { Always, OnlyIfMet };

    /// The newest frame of the kind that the server sent, with the one field at `path` set by `Set`.
    template <class Set, class Value>
    [[nodiscard]] std::optional<std::string> frameSetting(const wire::MessageKind& kind,
                                                          std::string_view path, Value value,
                                                          FromBlank fromBlank) {
        if (const auto real = learned_.find(kind.id); real != learned_.end()) {
            NMBaseMessage message = NMBaseMessage::readStart(real->second);
            FrameReader reader{message};
            Set set{reader, path, value};
            if (wire::Encoded encoded = wire::encode(kind, set); set.met() && !encoded.problem)
                return std::move(encoded.frame);
        }
        Blank blank;
        Set set{blank, path, value};
        wire::Encoded encoded = wire::encode(kind, set);
        if (fromBlank == FromBlank::OnlyIfMet && (!set.met() || encoded.problem)) return std::nullopt;
        return std::move(encoded.frame);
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

    void reshape() {
        player_.resize(player_.options().size == window_ ? otherWindow_ : window_);
        player_.stage().engine().render();
    }

    sandbox::GameServer& game() { return player_.stage().sandbox()->game(); }

    Player& player_;
    Size window_;
    Size otherWindow_;
    Hearer city_;
    std::vector<Hearer> screens_;
    std::vector<std::string> unopened_;
    std::map<int, std::string> learned_;
    std::size_t values_ = 0;
    std::size_t textValues_ = 0;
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
    sweep.restoreWindow();
    sweep.report(results);
    // A survey that hears nothing would pass every time.
    if (results["values"] == 0) fail("nothing heard a number field: {}", results.dump());
    if (results["numberTexts"] == 0)
        fail("no text that the server sent carried a number: {}", results.dump());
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
