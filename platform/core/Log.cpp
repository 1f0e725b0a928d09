/*
 * Sends log lines to one shared spdlog logger on standard error, created on first use. A Capture
 * swaps that logger's sinks and level for its own and puts the saved ones back at its end, so
 * captures that overlap must end in reverse order.
 */
#include "platform/core/Log.h"

#include <mutex>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace qf::log {
namespace {

spdlog::logger& console() {
    static spdlog::logger logger = [] {
        spdlog::logger made{"quillfen", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
        made.set_pattern("%H:%M:%S.%e %^%-7l%$ %v");
        return made;
    }();
    return logger;
}

spdlog::level::level_enum toSpdlog(Level level) {
    switch (level) {
        case Level::Debug: return spdlog::level::debug;
        case Level::Info: return spdlog::level::info;
        case Level::Warning: return spdlog::level::warn;
        case Level::Error: break;
    }
    return spdlog::level::err;
}

class StringSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    explicit StringSink(std::string& text) : text_(text) {}

private:
    void sink_it_(const spdlog::details::log_msg& line) override {
        // Takes the bare message, so captured text has no time or level in front.
        text_.append(line.payload.data(), line.payload.size()).push_back('\n');
    }
    void flush_() override {}

    std::string& text_;
};

}  // namespace

void write(Level level, std::string_view line) {
    console().log(toSpdlog(level), spdlog::string_view_t{line.data(), line.size()});
}

void setLevel(Level level) {
    console().set_level(toSpdlog(level));
}

struct Capture::Saved {
    std::vector<spdlog::sink_ptr> sinks;
    spdlog::level::level_enum level = spdlog::level::info;
};

Capture::Capture() : saved_(std::make_unique<Saved>()) {
    // The level is saved before setLevel below overwrites it.
    saved_->level = console().level();
    saved_->sinks = std::exchange(console().sinks(), {std::make_shared<StringSink>(text_)});
    setLevel(Level::Debug);
}

Capture::~Capture() {
    // Runs before the members are destroyed, so the logger lets go of the StringSink while the
    // text_ it refers to still exists.
    console().sinks() = std::move(saved_->sinks);
    console().set_level(saved_->level);
}

}  // namespace qf::log
