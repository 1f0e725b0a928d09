/*
 * Feeds arbitrary bytes to the client's parsers and screens, and checks promises that must hold
 * for whatever comes in. fuzzTargets lists the entry functions by name, and each takes a client
 * and one input. Those for frames, rich text and layouts drive the client's engine, while the
 * others leave the client alone and look only at what a parser returns. Bad input may be refused
 * or dropped, but a broken promise throws out of the target.
 */
#include "tests/fuzz/Targets.h"

#include <algorithm>
#include <filesystem>
#include <ranges>
#include <stdexcept>

#include "script/component/richLabel/RichLabel.h"
#include "script/framework/BaseScene.h"
#include "script/network/MessageService.h"
#include "script/quillfen/battle/model/BattleReport.h"
#include "script/quillfen/mail/model/BattleReport.h"
#include "script/settings/util/XmlUtil.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/MailRecord.h"
#include "script/stores/Profile.h"
#include "script/update/UpdateList.h"

namespace qf::test {
namespace {

// Throws rather than using a test macro, so that the targets do not depend on a test framework.
// The seeds test turns the exception into a failure.
void require(bool holds, const char* promise) {
    if (!holds) throw std::logic_error(promise);
}

// The clock moves before the step, so that the step already sees the new time.
void skip(FuzzedClient& client, double seconds) {
    client.clock.advance(seconds);
    client.engine.step();
}

/// Draws the node at the start, in the middle and at the end of what it plays, then drops it.
void show(FuzzedClient& client, Node& node) {
    // The pauses add up, so the node is drawn at 0, 0.5 and 1000.5 seconds.
    for (const double seconds : {0.0, 0.5, 1000.0}) {
        skip(client, seconds);
        client.engine.render();
    }
    node.remove();
    client.frames();
}

// Plays the input as bytes from a server. They arrive in two pieces, so that a message can be cut
// in the middle: 7 bytes come as 3 and 4. The client is reused between inputs, so the profile, the
// scenes and the links are reset first, or a result would depend on the input before it.
void readFrames(FuzzedClient& client, std::string_view input) {
    constexpr double kLater = 100;
    l_profile->clear();
    l_director->replaceAllScenes(std::make_unique<BaseScene>(kGameLayers));
    client.frames();
    client.sockets.links.clear();
    l_messageService->init("game.test", 1);

    const std::size_t middle = input.size() / 2;
    for (const std::string_view piece : {input.substr(0, middle), input.substr(middle)}) {
        // An input of one byte has its middle at 0, so the first piece is empty and only the
        // second is queued.
        if (!piece.empty()) client.sockets.link().incoming.emplace_back(piece);
    }
    // Ticks at least once, even if no message counts as unread yet, and then until none is left.
    do {
        skip(client, MessageService::SOCKET_TICK_TIME);
    } while (l_messageService->hasUnreadMessages());
    skip(client, kLater);
}

void readRichText(FuzzedClient& client, std::string_view input) {
    constexpr Size kBox{300, 0};
    auto& label =
        client.scene().add<RichLabel>(RichLabel::Params{.dimensions = kBox, .text = std::string{input}});
    label.setPosition(l_director->screenSize().center());
    label.playFadeInAnim();
    show(client, label);
}

void visit(const XmlNode& element) {
    // The test for empty words comes first, so that front is asked only of an element that has
    // some.
    require(element.innerText().empty() || !element.children.front().isElement(), "only a text has words");
    for (const XmlNode* child : element.elements()) {
        visit(*child);
    }
}

void readXml(FuzzedClient&, std::string_view input) {
    const XmlUtil::Result result = XmlUtil::collect(input);
    // Comparing the two flags refuses both bad cases: a document together with an error, and
    // neither of them.
    require(result.document.has_value() == result.error.empty(), "there is a document or else an error");
    if (result.document) visit(*result.document);
}

void readSheet(FuzzedClient&, std::string_view input) {
    // The first callback answers each request with the input, whatever name is asked for, so the
    // shop sheet is read from it. The second has nothing to give.
    const Cfg2Profile sheets{[input](const std::string&) { return std::string{input}; },
                             [](std::string_view) { return std::optional<std::string_view>{}; }};
    const auto& shop = sheets.shop_Shop;
    for (const std::string& key : shop.getKeyList()) {
        const std::optional<SheetRow> row = shop.getRowData(key);
        require(row.has_value(), "a listed key has a row");
        require(row->number<int>("Item_ID") == shop.getItemID<int>(key), "a row and its getter agree");
        require(row->text("Sale_Price") == shop.textAt(key, "Sale_Price"), "a row and its sheet agree");
    }
    require(std::ranges::is_sorted(shop.sortedIds()), "the ids ascend");
}

void readUpdateList(FuzzedClient&, std::string_view input) {
    const UpdateList list = UpdateList::parse(input);
    // A path is compared part by part, so "a/../b" is refused while a file named "a..b" is
    // allowed.
    for (const std::filesystem::path path : list.digests | std::views::keys) {
        require(path.is_relative() && std::ranges::count(path, "..") == 0, "a path stays in its folder");
    }
    // The list is compared with its own second reading and not with the input, which may hold text
    // that parse does not keep.
    require(UpdateList::parse(list.text()).digests == list.digests, "a saved list reads back the same");
}

void readLayout(FuzzedClient& client, std::string_view input) {
    constexpr std::string_view kPath = "self.csb";
    // The loader takes a path and not bytes, so the input is first put in place as a file.
    client.addFile(kPath, input);
    LayoutLoader loader;
    Node& root = client.scene().addChild(loader.instantiate(kPath));
    loader.playTimeline(kPath, root);
    // The tap has to come before show, which removes the root at its end.
    client.tap(root);
    show(client, root);
}

void readBattleReport(FuzzedClient&, std::string_view input) {
    const BattleReport report = readReport(input);
    require(report.attacker.has_value() == report.defender.has_value(), "the armies are read together");
    require(report.rounds.size() <= input.size(), "no round is made of nothing");
    // Summed over all rounds and checked against the input's length at the end, so that a short
    // text cannot ask for a huge number of shots. Shots that are only counted and not flown are
    // included.
    std::size_t shots = 0;
    for (const std::string& round : report.rounds) {
        const RoundRecord record = roundStringToTable(round, report);
        for (const auto* side : {&record.attack, &record.defense}) {
            require(side->size() <= 5, "at most five entries of a side are played");
            for (const AttackRecord& attack : *side) {
                require(attack.parts.size() <= kMostShotsOfAttack,
                        "an attack flies a bounded number of shots");
                require(attack.unflown.size() <= attack.unflownCount, "what does not fly is counted");
                shots += attack.parts.size() + attack.unflownCount;
            }
        }
        (void)getFristHasMissile(round);
    }
    require(shots <= input.size(), "every shot stands for a number of the text");
}

/// The first byte picks the kind of mail, the second its template; a line break parts its title from its
/// context. The whole input is also read as a battle's report.
void readMail(FuzzedClient&, std::string_view input) {
    constexpr std::array kTemplates{0,  1,  3,  16, 17, 18, 19, 20, 21, 22, 24, 25, 26, 37, 38,
                                    39, 40, 41, 42, 44, 45, 48, 49, 50, 51, 52, 53, 54, 99};
    // A shorter input has no bytes to pick with and is only read as a report below.
    if (input.size() >= 2) {
        // The cast keeps bytes above 127 from turning negative where char is signed, which would
        // spoil the kind and the index. A first byte of 200 gives kind 2; a second byte of 65
        // gives index 7 of the 29 templates, which is template 20.
        const auto kind = static_cast<unsigned char>(input[0]) % 9;
        const int templateId = kTemplates[static_cast<unsigned char>(input[1]) % kTemplates.size()];
        const std::string_view rest = input.substr(2);
        const auto split = rest.find('\n');
        // "Ann\nhi" gives the sender and the title "Ann" and the context "hi". Without a line
        // break the whole rest is the title, and the sender and the context stay empty.
        const WireMail mail{
            .mailId = 1,
            .sendName = std::string{rest.substr(0, split == rest.npos ? 0 : split)},
            .mailType = static_cast<int>(kind),
            .mailBeanId = templateId,
            .title = std::string{rest.substr(0, split)},
            .context = split == rest.npos ? std::string{} : std::string{rest.substr(split + 1)}};
        const MailRecord record = reviewMailDate(mail, 0);
        require(record.mailTab >= 1 && record.mailTab <= 4, "every mail has a tab");
        const BattleMail battle = readBattleMail(mail.context);
        require(battle.flag == 1 || battle.flag == 2, "a battle has two sides");
        // No address is a valid answer. The slash after the port is part of the check, since
        // without it port 10 would pass as port 1.
        if (const auto address = reportAddress("http://127.0.0.1:1/report/", battle.reportUrl)) {
            require(address->starts_with("http://127.0.0.1:1/"), "a report stays on its server");
        }
    }
    const Shared<MailReport> report = readMailReport(std::string{input});
    // True when a piece lies wholly inside the report's own text, which the shared report keeps
    // alive. A view into a temporary string would fail here. An empty piece passes wherever it
    // points, as there is nothing in it to read.
    const auto within = [&](std::string_view piece) {
        return piece.empty() || (piece.data() >= report->text.data() &&
                                 piece.data() + piece.size() <= report->text.data() + report->text.size());
    };
    require(within(report->resources), "the resources are a view into the report");
    for (const int flag : {1, 2}) {
        const LostShips lost = computeLoseShip(report->rounds, flag);
        require(lost.self.size() + lost.enemy.size() <= input.size(), "no more losses than entries");
        for (const std::string_view round : report->rounds) {
            require(within(round), "a round is a view into the report");
            for (const std::string_view field : roundFields(round, flag)) {
                require(within(field), "a field is a view into its round");
                // A damage that the entry leaves out reads as "0", which is no part of the report.
                for (const RoundEntry& entry : reviewMoment(field))
                    require(within(entry.key) && (within(entry.damage) || entry.damage == "0") &&
                                within(entry.extra),
                            "an entry is a view into its field");
            }
        }
    }
}

}  // namespace

// The table is static, so the span stays valid after the return. Each name is also the folder
// under SEEDS_DIR that the seeds test opens, and a missing folder makes that test throw, so a new
// or renamed target needs its folder too.
std::span<const FuzzTarget> fuzzTargets() {
    static constexpr FuzzTarget kTargets[] = {{"frames", readFrames},
                                              {"richtext", readRichText},
                                              {"xml", readXml},
                                              {"sheet", readSheet},
                                              {"updatelist", readUpdateList},
                                              {"layout", readLayout},
                                              {"battlereport", readBattleReport},
                                              {"mail", readMail}};
    return kTargets;
}

}  // namespace qf::test
