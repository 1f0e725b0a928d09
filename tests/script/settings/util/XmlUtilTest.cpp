/*
 * Checks what the XML reader keeps of a text, and which error it gives, with no document, when
 * tags do not pair up.
 */
#include "script/settings/util/XmlUtil.h"

namespace qf::test {
namespace {

TEST(XmlUtil, KeepsDeclarationsAndCommentsAsTextAndDecodesNothing) {
    const auto result = XmlUtil::collect(
        "<?xml version=\"1.0\"?>\n<a x-y='1\"' id=\"2\" id=\"&amp;\" bare=3>\n <b n='/'/><!-- c --> </a>"
        "<r>\n http://h/?a=1&b=2 </r> <tail");
    const auto& top = result.document.value().children;
    ASSERT_EQ(top.size(), 4);
    EXPECT_EQ(top[0].text, "<?xml version=\"1.0\"?>\n");
    // A later id replaces the earlier one, its entity stays undecoded, and the value without
    // quotes is dropped.
    EXPECT_EQ(top[1].xarg, (XmlAttributes{{"x-y", "1\""}, {"id", "&amp;"}}));
    // The blank text before b makes no child, but the space after the comment stays with it.
    ASSERT_EQ(top[1].children.size(), 2);
    EXPECT_EQ(top[1].children[1].text, "<!-- c --> ");
    ASSERT_EQ(top[1].elements().size(), 1);
    // The slash inside the quotes does not end the tag; the one after them does.
    EXPECT_TRUE(top[1].elements()[0]->empty);
    EXPECT_EQ(top[2].innerText(), "http://h/?a=1&b=2");
    EXPECT_EQ(top[3].text, " <tail");
}

TEST(XmlUtil, RefusesTagsThatDoNotPairUp) {
    // Nesting this deep has to meet a depth limit: without one the answer would be an unclosed
    // tag, or an exhausted stack if the reader recurses.
    std::string endless;
    for (int depth = 0; depth < 100'000; ++depth)
        endless += "<a>";
    const std::pair<std::string, std::string> cases[] = {{"<a><b></a>", "trying to close b with a"},
                                                         {"</a>", "nothing to close with a"},
                                                         {"<a><b>", "unclosed b"},
                                                         {endless, "nested too deeply"}};
    for (const auto& [text, error] : cases) {
        const auto result = XmlUtil::collect(text);
        EXPECT_FALSE(result.document);
        EXPECT_EQ(result.error, error);
    }
}

}  // namespace
}  // namespace qf::test
