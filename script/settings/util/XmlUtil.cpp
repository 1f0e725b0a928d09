/*
 * Reads loosely written XML into a tree of nodes. collect takes one tag after another off the
 * front of the text and keeps the elements still open on a stack, so depth costs no recursion
 * while reading. A closed element moves into its parent's children, and what lies between tags
 * becomes text nodes there.
 */
#include "script/settings/util/XmlUtil.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/Ascii.h"

namespace qf {
namespace {

constexpr auto kNowhere = std::string_view::npos;
/// Nodes are copied and freed by recursion, so a document must not nest without end.
constexpr std::size_t kMaxDepth = 256;

/// The end of the run of letters, digits and `extra` that starts at `from`.
std::size_t endOfName(std::string_view text, std::size_t from, char extra) {
    while (from < text.size() && (isLetterOrDigit(text[from]) || text[from] == extra))
        ++from;
    return from;
}

// The views point into the text being read, so a Tag must not outlive it.
struct Tag {
    std::string_view textBefore;
    std::string_view name;
    std::string_view rest;
    bool closing = false;
    bool selfClosing = false;
};

/// Takes everything up to and including the next tag off the front of `text`.
std::optional<Tag> takeTag(std::string_view& text) {
    for (auto open = text.find('<'); open != kNowhere; open = text.find('<', open + 1)) {
        const bool closing = text.substr(open + 1).starts_with('/');
        const auto nameStart = open + (closing ? 2 : 1);
        const auto nameEnd = endOfName(text, nameStart, ':');
        // A "<" with no name behind it is text: in "1 < 2 <b>" the search goes on to "<b>", and "1
        // < 2 " becomes textBefore.
        if (nameEnd == nameStart) continue;
        const auto close = text.find('>', nameEnd);
        // With no ">" left, no later tag can end either, so the remainder is text.
        if (close == kNowhere) break;
        const auto rest = text.substr(nameEnd, close - nameEnd);
        const Tag tag{.textBefore = text.substr(0, open),
                      .name = text.substr(nameStart, nameEnd - nameStart),
                      .rest = rest,
                      .closing = closing,
                      .selfClosing = rest.ends_with('/')};
        text.remove_prefix(close + 1);
        return tag;
    }
    return std::nullopt;
}

XmlNode elementOf(const Tag& tag) {
    return {.label = std::string(tag.name), .xarg = XmlUtil::parseargs(tag.rest), .empty = tag.selfClosing};
}

// White space between tags makes no node, but other text keeps the space around it.
void appendText(XmlNode& parent, std::string_view text) {
    if (!trimmed(text).empty()) parent.children.push_back({.text = std::string(text)});
}

}  // namespace

std::string XmlNode::attribute(std::string_view name) const {
    const auto found = xarg.find(name);
    return found == xarg.end() ? std::string() : found->second;
}

// The pointers lead into `children` and hold only while that vector is unchanged.
std::vector<const XmlNode*> XmlNode::elements() const {
    std::vector<const XmlNode*> found;
    for (const auto& child : children) {
        if (child.isElement()) found.push_back(&child);
    }
    return found;
}

// A first child that is an element has an empty `text`, so "" comes back.
std::string XmlNode::innerText() const {
    return children.empty() ? "" : std::string(trimmed(children.front().text));
}

XmlUtil::Result XmlUtil::collect(std::string_view text) {
    // The bottom entry stands for the document, so a size of 1 means that no element is open.
    std::vector<XmlNode> open(1);
    while (const auto tag = takeTag(text)) {
        appendText(open.back(), tag->textBefore);
        if (tag->selfClosing) {
            open.back().children.push_back(elementOf(*tag));
        } else if (!tag->closing) {
            // The size counts the document too: 256 elements may be open at once, and the 257th is
            // refused.
            if (open.size() > kMaxDepth) return {.error = "nested too deeply"};
            open.push_back(elementOf(*tag));
        } else if (open.size() == 1) {
            return {.error = fmt::format("nothing to close with {}", tag->name)};
        } else if (open.back().label != tag->name) {
            return {.error = fmt::format("trying to close {} with {}", open.back().label, tag->name)};
        } else {
            // Moved out first, because pop_back destroys the entry and makes the parent the last
            // one.
            auto closed = std::move(open.back());
            open.pop_back();
            open.back().children.push_back(std::move(closed));
        }
    }
    appendText(open.back(), text);
    if (open.size() > 1) return {.error = "unclosed " + open.back().label};
    return {.document = std::move(open.front())};
}

XmlAttributes XmlUtil::parseargs(std::string_view text) {
    XmlAttributes attributes;
    while (!text.empty()) {
        const auto name = text.substr(0, endOfName(text, 0, '-'));
        // Drops at least one character, so spaces and slashes are passed and the loop ends.
        text.remove_prefix(std::max<std::size_t>(name.size(), 1));
        if (name.empty() || !(text.starts_with("=\"") || text.starts_with("='"))) continue;
        constexpr std::size_t kValueStart = 2;
        // Looks for the same quote that opened the value, so the other kind may stand inside it.
        // For id="7" the remaining text is ="7", the end is at 3 and the value is one character
        // long.
        const auto valueEnd = text.find(text[1], kValueStart);
        if (valueEnd == kNowhere) continue;
        attributes[std::string(name)] = text.substr(kValueStart, valueEnd - kValueStart);
        text.remove_prefix(valueEnd + 1);
    }
    return attributes;
}

}  // namespace qf
