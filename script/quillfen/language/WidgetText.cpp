/*
 * Strips the markers from a widget's own text; null or a widget without text is left alone, and
 * unmarked text is not set again.
 */
#include "script/quillfen/language/WidgetText.h"

#include "platform/scene/Node.h"
#include "platform/widget/TextHolder.h"
#include "script/quillfen/language/Lang.h"

namespace qf {

void setString(Node* widget) {
    auto* holder = dynamic_cast<TextHolder*>(widget);
    if (!holder) return;
    std::string cleaned = removeTextMarkers(holder->text());
    if (cleaned != holder->text()) holder->setText(std::move(cleaned));
}

}  // namespace qf
