/*
 * Drives the client as a player would, through a fake server connection, and checks which tip
 * window each tap brings up. Both tests share a fixture that connects the wire, unlocks the bag,
 * parses one boss from test tables and empties the log. The long walk then goes from the bag to
 * the boss's drops to the chat, closing the tips between stops so that an earlier tip can't
 * satisfy a later check. The shorter test follows a gift pack from its bag cell to the use event.
 * Both end by searching the log for windows that could not be found.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BagViewSupport.h"
#include "ChatProtocol.pb.h"
#include "core/global/ConfigManager.h"
#include "core/ui/UI.h"
#include "engine/ui/GridView.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/RichText.h"
#include "game/bag/BagEvents.h"
#include "game/bag/view/tab/BagMainTab.h"
#include "game/boss/BossConst.h"
#include "game/boss/BossEvents.h"
#include "game/boss/model/BossManager.h"
#include "game/boss/model/vo/BossBaseVo.h"
#include "game/boss/view/BossAllDropView.h"
#include "game/boss/view/BossDropTab.h"
#include "game/chat/model/ChatConsts.h"
#include "game/chat/view/ChatView.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/props/PropsEvents.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"
#include "game/tip/view/NormalEquipsTipsView.h"
#include "game/tip/view/NormalPropsTipsView.h"
#include "game/tip/view/PropsGiftBagTipsView.h"
#include "support/BusRecorder.h"
#include "pt.pb.h"
#include "support/client/ServerWire.h"

using namespace bagview;
namespace T = TipsConst::TipsType;

namespace {

// Used both as a key of boss_list and as that row's tid, so it must stay equal to the 101 written
// out in the table text below.
constexpr int64_t kBoss = 101;
constexpr int64_t kOtherPlayer = 9001;

// The bag's tables with a boss of one floor that drops the elixir (rare) and the sword.
FixtureOptions walkOptions() {
    FixtureOptions o = options();
    // The two award numbers in the boss row are keys of the award table added next. 900001 leads
    // to the elixir and 900002 to the sword, so a change to either number has to be made in both
    // tables.
    o.files.emplace_back("config/test_boss_config.tbl", R"(return {
        [1] = { map_id = 3001, boss_list = { [101] = { tid = 101, veiw_item1 = 900001, veiw_itemp = 900002 } } },
    })");
    // Joined from pieces because the item ids are constants of the test support; writing them as
    // literals would let the table drift from the records the tests load.
    o.files.emplace_back("config/award_config.tbl",
                         "return {\n    [900001] = { list = { { tid = " + std::to_string(kElixir) +
                             ", num = 1 } } },\n    [900002] = { list = { { tid = " + std::to_string(kSword) +
                             ", num = 1 } } },\n}\n");
    return o;
}

// Taps the first link of a rich label where it is drawn.
bool tapFirstLink(ClientFixture& app, const engine::RichLabel& label) {
    // A piece is a drawn fragment and names its run by index; the touch flag sits on the run. The
    // tap goes to the middle of the first piece whose run has it, converted from label to screen
    // coordinates. With no such run nothing is tapped and the result is false.
    for (const engine::RichLabel::Piece& p : label.getPieces()) {
        if (label.getRuns()[p.run].touch) {
            const engine::Vector2 at =
                label.convertToScreen({p.origin.x + p.size.width / 2, p.origin.y + p.size.height / 2});
            app.tap(at.x, at.y);
            return true;
        }
    }
    return false;
}

// Searches depth first and returns the first visible label named labContent whose text holds the
// given part. A label that fails one of these tests still has its own children searched, and null
// means that the whole subtree had no match.
std::shared_ptr<engine::RichLabel> findContent(const engine::Widget& root, std::string_view part) {
    for (const auto& child : root.getChildren()) {
        if (auto label = std::dynamic_pointer_cast<engine::RichLabel>(child);
            label && label->getName() == "labContent" && label->isVisible() &&
            label->getText().find(part) != std::string::npos) {
            return label;
        }
        if (auto found = findContent(*child, part)) {
            return found;
        }
    }
    return nullptr;
}

// A player on the fake game server walks the bag, a boss's drop list and the chat, and opens
// by a tap each tip met there; no tip kind is missing its view on the way.
struct TipsWalk : ::testing::Test {
    // Declared before the wire, which is built from it: members are constructed in order of
    // declaration and destroyed in reverse.
    ClientFixture app{walkOptions(), Start::NoWindows};
    ServerWire wire{app};
    // The drop view is opened with a pointer to this member, so it must be filled before that
    // event and stay in place while the view is open.
    BossBaseVo boss;

    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // connection.
        ASSERT_TRUE(wire.connect());
        app.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::Bag, true);
        app.module<RoleManager>().getRoleBaseVo().setCareer(1);
        const cfg::View floorRow = ConfigManager::getConfig("test_boss_config", 1);
        boss.parseConfigData(1, floorRow, floorRow.getTable("boss_list").getTable(kBoss));
        app.advance(1.0);
        // Drops whatever starting up has logged, so that the checks for missing windows judge the
        // walk alone.
        app.log().clear();
    }
    template <class V = View>
    V* opened(std::string_view kind) {
        // The cast gives null for a window of another class as well as for none, so a non-null
        // result proves both the name and the type.
        return dynamic_cast<V*>(app.ui().getOpenedUI(kind));
    }
    // The tip's where-to-get button opens its panel beside it.
    void whereToGet() {
        auto* tip = opened<NormalPropsTipsView>(T::NormalProps);
        // A fatal assertion in a helper returns from the helper only; the calling test carries on
        // with its next step.
        ASSERT_NE(tip, nullptr);
        app.tap(*tip->getWidget("btnAccess"));
        EXPECT_TRUE(app.ui().isOpened(T::Access));
    }
    // Reads the log gathered since SetUp cleared it, so it belongs at the end of a test, with no
    // clearing in between.
    void noMissingTip() {
        for (std::string_view kind : T::kAll) {
            EXPECT_FALSE(app.log().contains("ui is not exists : " + std::string(kind))) << kind;
        }
    }
    void closeTips() {
        // Goes through the whole list of kinds, so callers need not know which tips are open at
        // that moment.
        for (std::string_view kind : T::kAll) {
            TipsHelper::hideTips(kind);
        }
        app.advance(0.5);
    }
};

} // namespace

TEST_F(TipsWalk, TheBagADropListAndTheChatOpenTheirTips) {
    // The bag: an item with its where-to-get, then the equipment.
    loadBag(app, {rec(1, kElixir, 5), rec(2, kSword, 1)});
    app.bus().dispatchEvent(Event::OPEN_BAG_VIEW, std::optional<TabRequest>{});
    app.advance(0.5);
    auto* bag = opened<BagMainTab>("BagMainTab");
    ASSERT_NE(bag, nullptr);
    auto bagGrid = bag->getWidget<engine::GridView>("gvBag");
    ASSERT_NE(cellOf(*bagGrid, kElixir), nullptr);
    app.tap(*cellOf(*bagGrid, kElixir)->getIconArea());
    // Must be fatal, as the next line uses the looked-up tip without testing it for null.
    ASSERT_TRUE(app.ui().isOpened(T::NormalProps)) << "the bag item's tip";
    EXPECT_EQ(opened<NormalPropsTipsView>(T::NormalProps)->getTipsSource(), TipsConst::PropsTipsSource::Bag);
    whereToGet();
    closeTips();
    ASSERT_NE(cellOf(*bagGrid, kSword), nullptr);
    app.tap(*cellOf(*bagGrid, kSword)->getIconArea());
    EXPECT_TRUE(app.ui().isOpened(T::NormalEquips)) << "the bag equipment's tip";
    closeTips();
    // The page was looked up as BagMainTab, but it is the window around it that gets closed.
    app.ui().close("BagView");
    app.advance(0.5);

    // The boss's drop list: the rare item, its where-to-get, the normal drop.
    app.module<BossManager>().dispatchEvent(BossManager::LocalEvent::OPEN_ALL_DROP_VIEW,
                                            OpenAllDropArgs{&boss, std::nullopt, std::nullopt});
    app.advance(0.5);
    auto* drops = app.ui().getView<BossAllDropView>(BossAllDropView::kModuleName);
    ASSERT_NE(drops, nullptr);
    auto* page = dynamic_cast<BossDropTab*>(drops->getNowTabShowView());
    ASSERT_NE(page, nullptr);
    auto dropGrid = page->getWidget<engine::GridView>("gv");
    ASSERT_NE(cellOf(*dropGrid, kElixir), nullptr);
    app.tap(*cellOf(*dropGrid, kElixir)->getIconArea());
    ASSERT_TRUE(app.ui().isOpened(T::NormalProps)) << "the drop's tip";
    whereToGet();
    closeTips();
    // Changing the tab changes the current page, so both the page and its grid are fetched again;
    // the old grid would still be the one that showed the elixir.
    drops->setTab(int64_t(BossConst::BossDropTabType::Normal));
    page = dynamic_cast<BossDropTab*>(drops->getNowTabShowView());
    ASSERT_NE(page, nullptr);
    dropGrid = page->getWidget<engine::GridView>("gv");
    ASSERT_NE(cellOf(*dropGrid, kSword), nullptr);
    app.tap(*cellOf(*dropGrid, kSword)->getIconArea());
    EXPECT_TRUE(app.ui().isOpened(T::NormalEquips)) << "the drop equipment's tip";
    closeTips();
    app.ui().close(BossAllDropView::kModuleName);
    app.advance(0.5);

    // The chat: another player's message links an item and a worn piece; the sender's name
    // opens the player menu.
    ChatProtocol::SC_CHAT chat;
    chat.set_channel(int32_t(ChatConsts::id(ChatConsts::Channels::World)));
    chat.set_player_id(kOtherPlayer);
    chat.set_player_name("旅人");
    // {0} marks where the first entry of params goes, which is the link added below.
    chat.set_msg("看{0}");
    chat.set_time(1767225600);
    pt::pt_chat_param* link = chat.add_params();
    link->set_type(int32_t(ChatConsts::id(ChatConsts::Param_Types::Props)));
    // Fields are joined by #&, with the item's template id first.
    link->set_value(std::to_string(kElixir) + "#&0#&0");
    wire.receive(chat);
    // Channel, sender and time are kept for the second message. Without the clearing, the item
    // link would still be entry 0 and {0} would show it in place of the worn piece.
    chat.clear_params();
    chat.set_msg("穿{0}");
    link = chat.add_params();
    link->set_type(int32_t(ChatConsts::id(ChatConsts::Param_Types::Equip)));
    // The first three fields are the template id, the owner and the piece's own id. 9001 and 4242
    // come back below as player_id and item_id of the request.
    link->set_value(std::to_string(kSword) + "#&" + std::to_string(kOtherPlayer) + "#&4242#&5");
    wire.receive(chat);
    View* window = app.ui().open("ChatView", nullptr, std::optional<int>(ChatConsts::id(ChatConsts::Channels::World)));
    app.advance(0.5);
    ASSERT_NE(window, nullptr);
    auto itemLine = findContent(*window->getUI(), "看");
    ASSERT_NE(itemLine, nullptr);
    ASSERT_TRUE(tapFirstLink(app, *itemLine));
    ASSERT_TRUE(app.ui().isOpened(T::NormalProps)) << "the linked item's tip";
    EXPECT_EQ(opened<NormalPropsTipsView>(T::NormalProps)->getTipsSource(), TipsConst::PropsTipsSource::JustLook);
    EXPECT_TRUE(opened<NormalPropsTipsView>(T::NormalProps)->getShownButtons().empty()) << "look only";
    closeTips();
    auto equipLine = findContent(*window->getUI(), "穿");
    ASSERT_NE(equipLine, nullptr);
    ASSERT_TRUE(tapFirstLink(app, *equipLine));
    auto* equipTip = opened<NormalEquipsTipsView>(T::NormalEquips);
    ASSERT_NE(equipTip, nullptr) << "the linked piece's tip";
    EXPECT_EQ(equipTip->getPlayerId(), kOtherPlayer);
    // Holding the shared pointer keeps the first item alive, so its address can't be reused and
    // the later comparison of pointers really tells two objects apart.
    const std::shared_ptr<const PropsVo> fromTemplate = equipTip->getItem();
    // The owner's piece is asked of the server, and the answer comes back into the tip.
    const std::vector<ChatProtocol::CS_CHAT_ITEM> asked = wire.sentOf<ChatProtocol::CS_CHAT_ITEM>();
    ASSERT_EQ(asked.size(), 1u) << "the owner's piece is asked for";
    EXPECT_EQ(asked[0].player_id(), kOtherPlayer);
    EXPECT_EQ(asked[0].item_id(), 4242);
    ChatProtocol::SC_CHAT_ITEM answer;
    answer.set_player_id(kOtherPlayer);
    *answer.add_props() = rec(4242, kSword, 1);
    wire.receive(answer);
    // Looked up again after the answer, so the checks hold whether the tip was refreshed in place
    // or opened anew.
    equipTip = opened<NormalEquipsTipsView>(T::NormalEquips);
    ASSERT_NE(equipTip, nullptr);
    ASSERT_NE(equipTip->getItem(), nullptr);
    EXPECT_NE(equipTip->getItem(), fromTemplate) << "the server's piece, not the template's";
    EXPECT_EQ(equipTip->getItem()->getId(), 4242);
    EXPECT_EQ(equipTip->getItem()->getTid(), kSword);
    EXPECT_EQ(equipTip->getTipsSource(), TipsConst::PropsTipsSource::JustLookHaveCom) << "looked at, not the own";
    closeTips();
    // Searched from the parent of this message's label, so the name tapped belongs to the same
    // message.
    auto name = equipLine->getParent()->seekByName("labName");
    ASSERT_NE(name, nullptr);
    app.tap(*name);
    EXPECT_TRUE(app.ui().isOpened(T::RoleMenu)) << "the sender's player menu";
    closeTips();

    noMissingTip();
    // Wider than the check before it: the bare prefix matches any window name, not just the tip
    // kinds.
    EXPECT_FALSE(app.log().contains("ui is not exists")) << "nor any other window on the way";
}

// A gift pack in the bag window opens the gift-pack tip from its cell, with the bag's use.
TEST_F(TipsWalk, TheBagsGiftPackOpensTheGiftPackTip) {
    loadBag(app, {rec(1, kTreasurePack, 2)});
    app.bus().dispatchEvent(Event::OPEN_BAG_VIEW, std::optional<TabRequest>{});
    app.advance(0.5);
    auto* bag = opened<BagMainTab>("BagMainTab");
    ASSERT_NE(bag, nullptr);
    PropsGrid* cell = cellOf(*bag->getWidget<engine::GridView>("gvBag"), kTreasurePack);
    ASSERT_NE(cell, nullptr);
    // Has to exist before the button is tapped in order to catch the event. The whole list of
    // lines is compared later, so a second dispatch would fail the test too.
    BusRecorder used(app.bus(), Event::USE_PROPS_BY_ID);
    app.tap(*cell->getIconArea());
    // The pack must go to its own kind of tip and not open the ordinary one, alone or in addition.
    EXPECT_FALSE(app.ui().isOpened(T::NormalProps));
    auto* gift = opened<PropsGiftBagTipsView>(T::PropsGiftBag);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->getTipsSource(), TipsConst::PropsTipsSource::Bag);
    EXPECT_EQ(gift->getCells().shownCount(), 2u);
    app.tap(*gift->getWidget("btnUse"));
    EXPECT_EQ(used.lines, (std::vector<std::string>{"USE_PROPS_BY_ID 1 1"}));
    noMissingTip();
}
