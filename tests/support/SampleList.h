#pragma once

#include "platform/widget/Button.h"
#include "platform/widget/Image.h"
#include "platform/widget/ListView.h"
#include "platform/widget/Text.h"

namespace qf::test {

/// Adds a list, as large as the screen, of typical rows: a picture, three texts and a button.
inline ListView& addSampleList(Node& scene, int rows) {
    auto& list = scene.add<ListView>();
    list.setSize(scene.size());
    for (int index = 0; index < rows; ++index) {
        auto& row = list.add<Widget>();
        row.setSize({640, 80});
        auto& icon = row.add<Image>("image/effect/glow.png");
        icon.setFixedSize({64, 64});
        icon.setPosition({48, 40});
        row.add<Text>(fmt::format("Crystal Mine {}", index), 24, "heading").setPosition({200, 56});
        row.add<Text>("Raises the hourly yield", 18).setPosition({200, 22});
        row.add<Text>(fmt::format("{} / 8,400", index * 37)).setPosition({410, 40});
        auto& button = row.add<Button>("BUTTONPIC", "Upgrade");
        button.setSize({136, 56});
        button.setPosition({560, 40});
    }
    list.refreshView();
    return list;
}

}  // namespace qf::test
