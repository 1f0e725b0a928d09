#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qf {

using XmlAttributes = std::map<std::string, std::string, std::less<>>;

/// An element, or the text between two tags.
struct XmlNode {
    /// The tag's name; empty for a text and for the document itself.
    std::string label;
    XmlAttributes xarg;
    /// The element closed itself.
    bool empty = false;
    /// Texts and elements, in document order.
    std::vector<XmlNode> children;
    /// Of a text only, untrimmed.
    std::string text;

    [[nodiscard]] bool isElement() const { return !label.empty(); }

    /// The empty text when there is no such attribute.
    [[nodiscard]] std::string attribute(std::string_view name) const;

    /// The children that are elements, without the comments and other texts among them.
    [[nodiscard]] std::vector<const XmlNode*> elements() const;

    /// The first child if that is a text, without the white space around it; else the empty text.
    [[nodiscard]] std::string innerText() const;
};

}  // namespace qf

/// A tolerant reader for the area and server lists, which are not always XML: they need no single root,
/// declarations and comments are just text, and "&" stands for itself.
namespace qf::XmlUtil {

struct Result {
    /// Its children are the top-level texts and elements. Nothing when the tags do not pair up.
    std::optional<XmlNode> document;
    std::string error;
};

[[nodiscard]] Result collect(std::string_view text);

/// Every name="value" and name='value' in the rest of a tag. Of two with one name, the later holds.
[[nodiscard]] XmlAttributes parseargs(std::string_view text);

}  // namespace qf::XmlUtil
