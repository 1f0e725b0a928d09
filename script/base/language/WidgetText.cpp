/*
 * Strips the markers through both casts, since a field's placeholder and its text are separate. A
 * null widget fails both.
 */
#include "script/base/language/WidgetText.h"

#include "platform/widget/TextField.h"
#include "script/base/language/Lang.h"

namespace qf {

void setString(Node* widget) {
    if (auto* field = dynamic_cast<TextField*>(widget))
        field->setPlaceholder(removeTextMarkers(field->placeholder()));

    auto* holder = dynamic_cast<TextHolder*>(widget);
    // Text without a "#" is not set again.
    if (holder && holder->text().find('#') != std::string::npos)
        holder->setText(removeTextMarkers(holder->text()));
}

}  // namespace qf
