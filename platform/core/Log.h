#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

/// The console log, on standard error. Never pass it a password, a token or a query that holds one.
namespace qf::log {

enum class Level { Debug, Info, Warning, Error };

void write(Level level, std::string_view line);

/// Lines below this level are not shown. It starts at Info.
void setLevel(Level level);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Collects the lines of every level in place of the console for as long as it lives.
class Capture {
public:
    Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    ~Capture();

    [[nodiscard]] const std::string& text() const { return text_; }

private:
    std::string text_;
    struct Saved;
    std::unique_ptr<Saved> saved_;
};

}  // namespace qf::log
