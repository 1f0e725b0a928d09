/*
 * Builds a list view of uniform, numbered rows that depend only on their index, so two lists with
 * the same row count have the same content.
 */
#pragma once

#include <fmt/core.h>

#include "platform/scene/Director.h"
#include "platform/widget/Button.h"
#include "platform/widget/Image.h"
#include "platform/widget/ListView.h"
#include "platform/widget/Text.h"

namespace qf::test {

/// One picture, three texts and a button.
inline void addSampleRow(ListView& list, std::int64_t index) {
    Node& row = list.add();
    row.setSize({608, 96});
    row.add<Image>("image/icon/shuijin.png").setPosition({56, 48});
    row.add<Text>(fmt::format("Crystal pack {}", index)).setPosition({220, 70});
    row.add<Text>("Adds crystal to your stock", 18).setPosition({240, 44});
    // The count follows from the index: row 4 reads "Crystal pack 4" and "Owned: 12".
    row.add<Text>(fmt::format("Owned: {}", index * 3), 18).setPosition({180, 20});
    auto& button = row.add<Button>("image/ui/button_primary.png", "Use");
    button.setSize({128, 56});
    button.setPosition({530, 48});
}

/// Adds a list of them, as large as the screen.
inline ListView& addSampleList(Node& parent, std::int64_t rows) {
    auto& list = parent.add<ListView>();
    list.setSize(l_director->screenSize());
    // Zero or fewer rows leave the list empty.
    for (std::int64_t index = 0; index < rows; ++index) {
        addSampleRow(list, index);
    }
    // Laid out here, so the caller gets the list without having to run a frame first.
    l_director->layOutNow();
    return list;
}

}  // namespace qf::test
