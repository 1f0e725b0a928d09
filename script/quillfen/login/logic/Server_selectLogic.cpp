/*
 * Lists the regions and the servers of the lit region, and announces a touched server with
 * g_signal_Change_Current_Server. updateView fills the region list and hands the starting row to
 * selectArea, which relights the rows and rebuilds the server list. area_ carries the region from
 * there to chooseServer, which is given only a row index within that region.
 */
#include "script/quillfen/login/logic/Server_selectLogic.h"

#include "platform/widget/Image.h"
#include "script/component/Theme.h"
#include "script/framework/Framework.h"
#include "script/quillfen/login/model/LoginModel.h"
#include "script/quillfen/login/model/RememberedServer.h"
#include "script/settings/PackageDefine.h"

namespace qf {
namespace {

constexpr std::string_view kCard = "image/ui/card.png";
constexpr std::string_view kSunkenCard = "image/ui/well.png";
// A region and a server read as the headings of the dialog do, the server a step larger than its region.
constexpr double kAreaFontSize = 22;
constexpr double kServerFontSize = 26;
constexpr double kRowPadding = 16;
constexpr double kCloseDelay = 1.0 / 60;

void addRow(ListView& list, const std::string& name, double fontSize) {
    auto& card = list.add<Image>(kCard);
    // The height follows the font: a region of size 22 gets a row of 22 + 3 * 16 = 70, a server of
    // size 26 one of 74.
    card.setFixedSize({list.size().width, fontSize + 3 * kRowPadding});
    card.setTouchable(true);
    auto& label = card.add<Text>(name, fontSize, "heading");
    label.setMaxWidth(card.size().width - 2 * kRowPadding);
    label.setPosition(card.size().center());
}

}  // namespace

void Server_selectLogic::addCallBack() {
    view->ListView_Area->setItemListener({this, &Server_selectLogic::selectArea});
    view->ListView_Server->setItemListener({this, &Server_selectLogic::chooseServer});
}

void Server_selectLogic::updateView() {
    std::size_t current = 0;
    for (const Area& area : listedAreas()) {
        // The count is read before the row is added, so it is the index this row is about to get.
        // If no region matches the package's AreaId, the first one is lit.
        if (area.id == l_packageDefine->AreaId) current = view->ListView_Area->itemCount();
        addRow(*view->ListView_Area, area.name, kAreaFontSize);
    }
    selectArea(current);
    view->Label_13->setText(rememberedServer().serverName);
}

void Server_selectLogic::onLabel_13Click() {
    const ServerChoice server = rememberedServer();
    if (server.serverName.empty()) return;
    l_framework->emit(g_signal_Change_Current_Server, server);
    close();
}

void Server_selectLogic::selectArea(std::size_t area) {
    area_ = area;
    const ListView& areas = *view->ListView_Area;
    for (const auto& row : areas.items()) {
        const bool current = row.get() == areas.item(area);
        row->findKind<Image>()->setImage(current ? kSunkenCard : kCard);
        // The chosen region is lit as chosen things are, not in the red of an alarm.
        row->findKind<Text>()->setColor(current ? theme::kAccent : theme::kText);
    }
    view->ListView_Server->removeAllChildren();
    // The row index serves as the region's index in the server lists too, so both must keep the
    // same order.
    for (const ListedServer& server : l_loginModel->servers.serversOf(area)) {
        addRow(*view->ListView_Server, server.choice.serverName, kServerFontSize);
    }
}

void Server_selectLogic::chooseServer(std::size_t server) {
    l_framework->emit(g_signal_Change_Current_Server, l_loginModel->servers.serversOf(area_)[server].choice);
    // The closing waits a sixtieth of a second, so that the dialog does not close from inside the
    // list's own item callback.
    after(kCloseDelay, [this] { close(); });
}

}  // namespace qf
