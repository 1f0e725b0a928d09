#include "tools/drive/Arguments.h"

#include "platform/core/Ascii.h"
#include "platform/core/ParseExactly.h"
#include "src/CommandLine.h"
#include "tools/drive/Failure.h"

namespace qf::drive {
namespace {

template <class Number>
Number parse(std::string_view text) {
    const auto value = parseExactly<Number>(text);
    if (!value || !std::isfinite(*value)) fail("'{}' is not the number expected", text);
    return *value;
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest_(trimmed(line)) {}

std::string_view Arguments::word() {
    if (empty()) fail("an argument is missing");
    const std::string_view word = rest_.substr(0, findUnquoted(rest_, ' '));
    rest_ = trimmed(rest_.substr(word.size()));
    return word;
}

double Arguments::number() {
    return parse<double>(word());
}

int Arguments::integer() {
    return parse<int>(word());
}

Vec2 Arguments::point() {
    return {number(), number()};
}

std::string_view Arguments::rest() {
    return std::exchange(rest_, {});
}

std::string Arguments::text() {
    if (empty()) fail("a text is missing; write \"\" for the empty one");
    const std::string_view written = rest();
    std::string text{unquoted(written).value_or(written)};
    for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) {
        text.replace(at, 2, "\n");
    }
    return text;
}

void Arguments::finish() const {
    if (!empty()) fail("'{}' is left over", rest_);
}

std::size_t findUnquoted(std::string_view text, char wanted) {
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') quoted = !quoted;
        if (text[i] == wanted && !quoted) return i;
    }
    return text.size();
}

std::optional<std::string_view> unquoted(std::string_view text) {
    if (text.size() < 2 || !text.starts_with('"') || !text.ends_with('"')) return std::nullopt;
    return text.substr(1, text.size() - 2);
}

Size parseSize(std::string_view text) {
    const auto pixels = parsePixelSize(text);
    if (!pixels) fail("'{}' is not a window's size, such as 640x960", text);
    return {static_cast<double>(pixels->width), static_cast<double>(pixels->height)};
}

}  // namespace qf::drive
