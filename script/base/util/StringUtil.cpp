#include "script/base/util/StringUtil.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <ctime>

#include <fmt/format.h>

#include "platform/core/Ascii.h"
#include "platform/core/MissingContent.h"
#include "script/base/util/Number.h"

namespace qf::StringUtil {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

struct Magnitude {
    double unit;
    char suffix;
};
/// Largest first.
constexpr std::array<Magnitude, 3> kMagnitudes{{{1e9, 'b'}, {1e6, 'm'}, {1e3, 'k'}}};
/// Amounts below this are written whole: five digits fit every label that shows an amount.
constexpr double kShortFrom = 1e5;

std::string localTimeText(std::int64_t unixMillis, const char* pattern) {
    const std::time_t seconds = unixMillis / kMillisPerSecond;
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return {};
    std::array<char, 32> text{};
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &local)};
}

}  // namespace

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    if (text.find_first_not_of(' ') != text.npos) pieces.emplace_back(text);
    return pieces;
}

std::string trimEnd(std::string_view text) {
    return std::string{text.substr(0, text.find_last_not_of(kWhiteSpace) + 1)};
}

std::string trim(std::string_view text) {
    const auto first = text.find_first_not_of(kWhiteSpace);
    return first == text.npos ? std::string{} : trimEnd(text.substr(first));
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string{text};
    std::string result;
    for (auto at = text.find(from); at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

namespace {

/// "day|days" for a count: the first word for one, the second for any other count.
std::string_view countedWord(std::string_view forms, std::string_view count) {
    const std::size_t bar = forms.find('|');
    if (bar == forms.npos) return forms;
    return count == "1" || count == "-1" ? forms.substr(0, bar) : forms.substr(bar + 1);
}

}  // namespace

namespace {

/// Says once, for every screen alike, that a template was filled without a value for one of its fields,
/// or with an empty one: the text that the player reads lacks something that the template promised.
void reportUnfilled(std::string_view text, std::size_t index, bool given) {
    if (!l_missing) return;
    l_missing->report("text field",
                      fmt::format("{{{}}}{} in \"{}\"", index, given ? ", given empty," : "", text));
}

}  // namespace

std::string getReplacedText(std::string_view text, std::span<const TextArgument> values) {
    // One pass over the template: what an argument holds is copied as it is, never read as a placeholder,
    // so a server's text cannot make the result grow beyond the template's placeholders times its arguments.
    std::string result;
    result.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('{', at);
        if (open == text.npos) break;
        std::size_t end = open + 1;
        std::size_t index = 0;
        // At most four digits: no template has ten thousand arguments, and the index cannot overflow.
        while (end < text.size() && end - open <= 4 && text[end] >= '0' && text[end] <= '9') {
            index = index * 10 + static_cast<std::size_t>(text[end] - '0');
            ++end;
        }
        const std::string_view digits = text.substr(open + 1, end - open - 1);
        const bool numbered = !digits.empty() && end < text.size() && digits == std::to_string(index);
        const std::size_t close = numbered && text[end] == ':' ? text.find('}', end) : end;
        const bool placeholder = numbered && close < text.size() && text[close] == '}';
        result.append(text.substr(at, open - at));
        if (placeholder && index >= values.size()) {
            reportUnfilled(text, index, false);
            result.append(kUnfilledField);
            at = close + 1;
        } else if (placeholder && close != end) {
            result.append(countedWord(text.substr(end + 1, close - end - 1), values[index].text()));
            at = close + 1;
        } else if (placeholder) {
            if (values[index].text().empty()) reportUnfilled(text, index, true);
            result.append(values[index].text());
            at = end + 1;
        } else {
            result.push_back('{');
            at = open + 1;
        }
    }
    return result.append(text.substr(std::min(at, text.size())));
}

std::string format(double number) {
    return format(floorToInt64(std::trunc(number)));
}

std::string shortNumber(double value) {
    if (!(value >= kShortFrom)) return format(floorToInt64(value));
    for (const auto& [unit, suffix] : kMagnitudes) {
        if (value < unit) continue;
        // Cut down to the tenth, never rounded up: an amount held never reads as more than it is. The nudge
        // keeps 2300000 from reading as 2.2m where the division lands just below the tenth.
        constexpr double kNudge = 1e-9;
        const double tenths = std::floor(value / unit * 10 + kNudge);
        std::string text = fmt::format("{:.1f}", tenths / 10);
        if (text.ends_with(".0")) text.resize(text.size() - 2);
        text.push_back(suffix);
        return text;
    }
    return format(floorToInt64(value));
}

std::string coordinates(std::int64_t x, std::int64_t y) {
    return fmt::format("x:{} y:{}", x, y);
}

std::string coordinates(std::int64_t x, std::int64_t y, std::int64_t z) {
    return fmt::format("x:{} y:{} z:{}", x, y, z);
}

std::string coordinates(std::string_view x, std::string_view y, std::string_view z) {
    return fmt::format("x:{} y:{} z:{}", x, y, z);
}

namespace {

/// At least two digits, as "{:02}" writes them. Without the formatter: a countdown writes one every second.
char* writeTwoDigits(char* at, char* end, std::int64_t value) {
    if (value >= 100) return std::to_chars(at, end, value).ptr;
    *at++ = static_cast<char>('0' + value / 10);
    *at++ = static_cast<char>('0' + value % 10);
    return at;
}

void writeDuration(double seconds, bool withHours, std::string& into) {
    const std::int64_t whole = std::max<std::int64_t>(floorToInt64(seconds), 0);
    std::array<char, 32> text{};
    char* const end = text.data() + text.size();
    char* at = text.data();
    if (withHours) {
        at = writeTwoDigits(at, end, whole / kSecondsPerHour);
        *at++ = ':';
    }
    at = writeTwoDigits(at, end, whole % kSecondsPerHour / kSecondsPerMinute);
    *at++ = ':';
    at = writeTwoDigits(at, end, whole % kSecondsPerMinute);
    into.assign(text.data(), at);
}

}  // namespace

std::string formatDuration(double seconds) {
    std::string text;
    writeDuration(seconds, true, text);
    return text;
}

std::string formatShortDuration(double seconds) {
    std::string text;
    writeShortDuration(seconds, text);
    return text;
}

void writeShortDuration(double seconds, std::string& into) {
    writeDuration(seconds, seconds >= kSecondsPerHour, into);
}

std::string dateAndTime(std::int64_t unixMillis) {
    return localTimeText(unixMillis, "%m/%d/%y %H:%M:%S");
}

std::string formatTiemForEnglish(std::int64_t unixMillis, std::string_view language) {
    return language == "en" ? dateAndTime(unixMillis) : localTimeText(unixMillis, "%y/%m/%d/ %H:%M:%S");
}

std::string getInterceptString(std::string_view text, std::string_view separator) {
    return std::string{text.substr(0, text.find(separator))};
}

bool isPlainFileName(std::string_view text) {
    return text.find_first_of("/\\") == std::string_view::npos && text.find("..") == std::string_view::npos;
}

std::string encodeURI(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (isLetterOrDigit(c) || c == '.' || c == '-') {
            result += c;
        } else if (c == ' ') {
            result += '+';
        } else {
            result += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return result;
}

}  // namespace qf::StringUtil
