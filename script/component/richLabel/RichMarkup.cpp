/*
 * Turns bracket markup into styled runs in two passes. openingGroups() finds the outermost bracket
 * pairs, then parseRichText() walks them from left to right, lays each one's attributes over a
 * copy of the defaults and takes the text up to the closing tag. The helpers pass around views
 * into the markup, while the finished runs own their strings.
 */
#include "script/component/richLabel/RichMarkup.h"

#include <algorithm>
#include <optional>

#include "platform/core/ParseExactly.h"

namespace qf {
namespace {

constexpr auto kNone = std::string_view::npos;
/// Markup comes from servers, and must not be able to ask for a glyph larger than the screen.
constexpr double kLargestFontSize = 200;

/// From a "[" to the "]" that matches it.
struct Group {
    std::size_t open;
    std::size_t close;
};

/// The outermost bracket groups that are not closing tags.
std::vector<Group> openingGroups(std::string_view text) {
    std::vector<Group> groups;
    // Positions of "[" still waiting for a "]". One that never gets it forms no group.
    std::vector<std::size_t> unmatched;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '[') unmatched.push_back(i);
        if (text[i] != ']' || unmatched.empty()) continue;
        // Drops the groups that lie inside the one now closing. In "[a[b]]" the inner group 2 to 4
        // is stored first, then gives way to the outer, 0 to 5.
        while (!groups.empty() && groups.back().open > unmatched.back()) {
            groups.pop_back();
        }
        groups.push_back({unmatched.back(), i});
        unmatched.pop_back();
    }
    // Reading one past the "[" stays in range, since each group has its "]" further on.
    std::erase_if(groups, [text](const Group& group) { return text[group.open + 1] == '/'; });
    return groups;
}

/// Returns what comes before the separator, and leaves in `text` what comes after.
std::string_view takeUntil(std::string_view& text, char separator) {
    const std::string_view head = text.substr(0, text.find(separator));
    // Without a separator the head is the whole text, so the step past it is capped and `text`
    // ends up empty.
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

bool looksNumeric(std::string_view value) {
    // Tests the characters only, so "1.2.3" and an empty value pass as well.
    return value.find_first_not_of("0123456789.") == kNone;
}

std::optional<double> numberIn(std::string_view value) {
    return looksNumeric(value) ? parseExactly<double>(value) : std::nullopt;
}

/// Reads pairs of hexadecimal digits from the end; a component without a good pair stays as it is.
Color convertColor(std::string_view value, Color color) {
    // "1EEDFF" gives FF to blue, ED to green and 1E to red; "FF" alone changes just blue.
    for (std::uint8_t* component : {&color.b, &color.g, &color.r}) {
        const std::string_view pair = value.substr(value.size() - std::min<std::size_t>(value.size(), 2));
        value.remove_suffix(pair.size());
        *component = parseExactly<std::uint8_t>(pair, kHexadecimal).value_or(*component);
    }
    return color;
}

void applyAttribute(RichRun& run, std::string_view name, std::string_view value) {
    const std::optional<double> number = numberIn(value);
    if (name == "fontColor") {
        run.fontColor = convertColor(value, run.fontColor);
    } else if (looksNumeric(value) && !number) {
        return;
    } else if (name == "fontName") {
        run.fontName = value;
    } else if (name == "image") {
        run.image = value;
    } else if (name == "fontSize" && number) {
        run.fontSize = std::clamp(*number, 1.0, kLargestFontSize);
    } else if (name == "scale" && number) {
        run.scale = *number;
    }
}

RichRun styledBy(std::string_view attributes, RichRun run) {
    while (!attributes.empty()) {
        std::string_view piece = takeUntil(attributes, ' ');
        const std::string_view name = takeUntil(piece, '=');
        // A second "=" ends the value: "image=a.png=x" gives "a.png".
        applyAttribute(run, name, takeUntil(piece, '='));
    }
    return run;
}

}  // namespace

std::vector<RichRun> parseRichText(std::string_view markup, const RichRun& defaults) {
    const std::vector<Group> groups = openingGroups(markup);
    std::vector<RichRun> runs;
    // Groups without "=" count here too, so "[a]b" is not taken as plain text and yields no runs.
    if (groups.empty()) runs.emplace_back(defaults).text = markup;

    std::size_t consumed = 0;
    for (const auto [open, close] : groups) {
        const std::string_view attributes = markup.substr(open + 1, close - open - 1);
        // Skips a group that lies within the text already given to the run before, and one that
        // sets nothing.
        if (open < consumed || attributes.find('=') == kNone) continue;

        // The first attribute names the closing tag: "[fontColor=1EEDFF fontSize=30]" is closed by
        // "[/fontColor]".
        const std::string_view tag = attributes.substr(0, attributes.find_first_of("= "));
        const std::string closingTag = "[/" + std::string{tag} + "]";
        const std::size_t end = std::min(markup.find(closingTag, close), markup.size());
        runs.push_back(styledBy(attributes, defaults));
        runs.back().text = markup.substr(close + 1, end - close - 1);
        // For a run that is never closed this lies past the end of the markup, so all later groups
        // are skipped.
        consumed = end + closingTag.size();
    }
    return runs;
}

bool showsAnything(std::string_view markup) {
    return std::ranges::any_of(parseRichText(markup, {}), [](const RichRun& run) {
        // An image beside text is not counted, even when that text is only spaces, because such an
        // image is not shown.
        if (run.text.empty()) return !run.image.empty();
        return run.text.find_first_not_of(" \t\r\n#") != std::string::npos;
    });
}

}  // namespace qf
