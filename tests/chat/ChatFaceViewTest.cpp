/*
 * Drives the chat window's face picker as a user would, by tapping, holding and scrolling in a
 * headless client, and checks what reaches the chat input. The fixture loads an item table with
 * two added rows, opens the chat window and then the picker from its face button, and logs the
 * picks the picker raises. Time moves just when a test advances it, so each slide or rebuild needs
 * its own advance before the result is read. A separate test at the end opens the player menu from
 * a message's name and needs none of the item setup.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "PropsProtocol.pb.h"
#include "core/common/Lifetime.h"
#include "core/global/GameManager.h"
#include "core/ui/UI.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/bag/model/BagManager.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/chat/ChatEvents.h"
#include "game/chat/model/ChatManager.h"
#include "game/chat/view/ChatFaceView.h"
#include "game/chat/view/ChatView.h"
#include "game/props/PropsConst.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/URLManager.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"
#include "game/tip/view/TipsBaseView.h"
#include "support/client/ClientFixture.h"
#include "chat/ChatTestSupport.h"

namespace {

using namespace chattest;

constexpr int64_t kChatFaceViewTestOwnId = 5000001;
constexpr int64_t kSword = 900060;
constexpr int64_t kPotion = 900007;

// Builds one row in the table's own syntax. The sort value comes from the last three digits of the
// template id, so the sword 900060 gets 1060 and the potion 900007 gets 1007.
std::string itemRow(int64_t tid, const std::string& name, int64_t type, int64_t subtype) {
    return "    [" + std::to_string(tid) + "] = { name = \"" + name + "\", type = " + std::to_string(type) +
           ", subtype = " + std::to_string(subtype) + ", sub_subtype = 0, sort = " + std::to_string(1000 + tid % 1000) +
           ", job = 0, min_level = 1, max_num = 999, is_batch = 0, default_color = 3, destroyable = 1, icon = {" +
           std::to_string(tid) +
           "}, uicode = 0, itemkind = \"\", itemdes = \"\", getdes = \"\", market_ftype = 0, "
           "drop_effect = 0, usecon = \"\", sex = 0, bag_tabtype = 0, bag_fastuse = 0, corner_icon = 0, light = 0, "
           "chip_sign = 0, access = {} },\n";
}

// The shipped item table with a sword (character equipment) and a potion.
FixtureOptions withItems() {
    std::ifstream in(std::string(CLIENT_RES_DIR) + "/config/item_data.tbl");
    std::stringstream text;
    text << in.rdbuf();
    std::string table = text.str();
    const std::string head = "local item_data = {\n";
    const size_t at = table.find(head);
    EXPECT_NE(at, std::string::npos);
    // The new rows go straight after the opening line, which leaves the shipped rows and the
    // closing brace as they were.
    table.insert(at + head.size(),
                 itemRow(kSword, "长剑", PropsConst::PropsType::RoleEquip, PropsConst::EquipSubType::Weapon) +
                     itemRow(kPotion, "药水", PropsConst::PropsType::Normal, 1));
    FixtureOptions o;
    o.files = {{"config/item_data.tbl", table}};
    return o;
}

// Makes a stack of one. The id tells apart pieces that share a template, and pos is the slot,
// which for worn equipment is the equipment subtype.
PropsProtocol::pt_bag_props rec(int64_t id, int64_t tid, int pos) {
    PropsProtocol::pt_bag_props r;
    r.set_id(id);
    r.set_tid(tid);
    r.set_count(1);
    r.set_pos(pos);
    return r;
}

// What the picker raised: the link type and the face or the item's template.
struct PickLog : Lifetime {
    std::vector<std::string> picks;
    // Writes one line per pick, the link type followed by the payload, such as "998 face 1". A
    // payload of another kind, or a null item, is logged as "?" so that a comparison fails
    // visibly.
    void on(const int& type, const ShareData& data) {
        std::string what = "?";
        if (const auto* face = std::get_if<int64_t>(&data)) {
            what = "face " + std::to_string(*face);
        } else if (const auto* item = std::get_if<std::shared_ptr<const PropsVo>>(&data); item && *item) {
            what = "item " + std::to_string((*item)->getTid());
        }
        picks.push_back(std::to_string(type) + " " + what);
    }
};

struct ChatFaceFixture : ::testing::Test {
    // Members are destroyed in reverse order, so the log goes before the client that owns the
    // picker. TearDown therefore detaches the log while both still exist.
    ClientFixture t{withItems(), Start::NoWindows};
    PickLog log;
    ChatFaceView* picker = nullptr;

    void SetUp() override {
        t.module<RoleManager>().getRoleBaseVo().setID(kChatFaceViewTestOwnId);
        // Every test starts from an empty bag; those that need items send another full bag before
        // opening the chat.
        t.module<BagManager>().parseDataMsg(PropsConst::BagType::BAG_TYPE_BAG, 50, {});
        t.advance(1.0);
    }
    void TearDown() override {
        // The pointer is compared with the view the UI holds under that name before it is used, so
        // a picker the UI no longer has is not touched.
        if (picker && t.ui().getUIObj("ChatFaceView") == picker) {
            picker->removeEventListener<&PickLog::on>(Event::ADD_LINK_FROM_FACE_VIEW, &log);
        }
    }
    // Returns null when the window did not open as a ChatView, which is why the callers assert on
    // the result before going on.
    ChatView* openChat() {
        View* v = t.ui().open("ChatView", nullptr, std::optional<int>(ChatConsts::id(Ch::World)));
        t.advance(0.5);
        return dynamic_cast<ChatView*>(v);
    }
    // The chat window's face button, then the slide.
    ChatFaceView* openPicker(ChatView& chat) {
        t.tap(*chat.getWidget("btnFace"));
        t.advance(0.3);
        picker = dynamic_cast<ChatFaceView*>(t.ui().getOpenedUI("ChatFaceView"));
        if (picker) {
            // Each call attaches the log again, so a test that opens the picker twice must detach
            // it in between.
            picker->addEventListener<&PickLog::on>(Event::ADD_LINK_FROM_FACE_VIEW, &log);
        }
        return picker;
    }
    std::shared_ptr<engine::GridView> list() { return picker->getWidget<engine::GridView>("gvList"); }
    std::shared_ptr<engine::GridView> tabs() { return picker->getWidget<engine::GridView>("gvType"); }
    // The index counts items in the whole list, not cells on screen, so a far item has to be
    // scrolled into view first.
    engine::Widget& cell(size_t i) {
        engine::Widget::Ptr c = list()->getCell(i);
        EXPECT_NE(c, nullptr) << "cell " << i << " is not in view";
        return *c;
    }
    // The item grid a list cell holds.
    engine::Widget& iconOf(size_t i) {
        // The tap and press handling under test sits on the icon area inside the grid, not on the
        // list cell around it.
        PropsGrid* grid = PropsGrid::findItem(cell(i));
        EXPECT_NE(grid, nullptr);
        return *grid->getIconArea();
    }
    void selectItems() {
        // Tab 0 holds the faces and tab 1 the items. The short advance lets the list refill before
        // cells are read.
        t.tap(*tabs()->getCell(1));
        t.advance(0.1);
    }
    std::string input(ChatView& chat) { return chat.getWidget<engine::EditBox>("editBox")->getText(); }
    // Counts the item grids currently taken from the shared pool, which shows whether a closed or
    // switched list gave its grids back.
    size_t gridsInUse() { return PropsGrid::getList(t.ctx()).inUse.size(); }
};

// The suite takes the window's name; the class is `::ChatFaceView` below.
using ChatFaceView = ChatFaceFixture;

TEST_F(ChatFaceView, SlidesUpAtTheAnchorAndListsEveryFaceInRowsOfEight) {
    ChatView* chat = openChat();
    ASSERT_NE(chat, nullptr);
    ASSERT_NE(openPicker(*chat), nullptr);
    auto panel = picker->getWidget("showArea");
    // The 0.3 seconds spent in openPicker must be enough for the slide to finish, since the panel
    // is expected exactly at its final height.
    EXPECT_DOUBLE_EQ(panel->getPositionY(), ::ChatFaceView::kShownY);
    // The two panels belong to different windows, so their left edges are compared in screen
    // coordinates.
    EXPECT_DOUBLE_EQ(panel->convertToScreen({0, 0}).x, chat->getWidget("showArea")->convertToScreen({0, 0}).x);
    EXPECT_EQ(picker->getNowSelectType(), std::optional<int>(ChatConsts::id(ChatConsts::FaceViewTypes::Face)));
    EXPECT_TRUE(tabs()->getCell(0)->seekByName("imgSelect")->isVisible());
    EXPECT_FALSE(tabs()->getCell(1)->seekByName("imgSelect")->isVisible());
    EXPECT_EQ(tabs()->getCell(1)->seek<engine::Label>("labTitle")->getText(),
              ChatConsts::getFaceViewTypeTitle(ChatConsts::id(ChatConsts::FaceViewTypes::Props)));

    // Eight columns put 152 faces into 19 full rows, and face 153 starts row 20.
    EXPECT_EQ(list()->getItemCount(), 153u);
    EXPECT_EQ(list()->getColumns(), 8);
    EXPECT_EQ(list()->getRowCount(), 20u) << "the last row holds one face";
    EXPECT_EQ(cell(0).seek<engine::Picture>("imgFace")->getTexture(), URLManager::getChatFaceURL("1"));

    // Two picks, the first and the last face; the picker stays open and the bar takes both.
    t.tap(cell(0));
    // Cell 152 is not available until the list is scrolled to its end. Indices start at 0 and
    // faces at 1, so that cell shows face 153.
    list()->jumpToBottom();
    EXPECT_EQ(cell(152).seek<engine::Picture>("imgFace")->getTexture(), URLManager::getChatFaceURL("153"));
    t.tap(cell(152));
    EXPECT_EQ(log.picks, (std::vector<std::string>{"998 face 1", "998 face 153"}));
    EXPECT_TRUE(t.ui().isOpened("ChatFaceView"));
    // The face number is padded to three digits in the input, so face 1 is written as /f001.
    EXPECT_EQ(input(*chat), "/f001/f153");
    // A second tap on the face button while the picker is open opens no other.
    t.tap(*chat->getWidget("btnFace"));
    EXPECT_EQ(t.ui().getOpenedUI("ChatFaceView"), picker);
}

TEST_F(ChatFaceView, WornEquipmentComesFirstAndEachItemIsReportedByItsKind) {
    // The sword is sent to the worn equipment and the potion to the bag, so the order of the list
    // shows which source is read first.
    t.module<RoleEquipManager>().parseDataMsg(PropsConst::getEquipBagTypeByZsLv(0), 12,
                                              {rec(11, kSword, PropsConst::EquipSubType::Weapon)});
    t.module<BagManager>().parseDataMsg(PropsConst::BagType::BAG_TYPE_BAG, 50, {rec(21, kPotion, 1)});
    ChatView* chat = openChat();
    ASSERT_NE(chat, nullptr);
    ASSERT_NE(openPicker(*chat), nullptr);
    selectItems();
    EXPECT_EQ(picker->getNowSelectType(), std::optional<int>(ChatConsts::id(ChatConsts::FaceViewTypes::Props)));
    EXPECT_FALSE(tabs()->getCell(0)->seekByName("imgSelect")->isVisible());
    ASSERT_EQ(picker->getNowDataList().size(), 2u);
    EXPECT_EQ(picker->getNowDataList()[0]->getTid(), kSword);
    EXPECT_EQ(list()->getItemCount(), 2u);
    EXPECT_EQ(list()->getColumns(), 6);
    // This must stop the test on failure, because the next line uses the widget. The badge exists
    // in both item cells and just its visibility differs.
    ASSERT_NE(cell(0).seekByName("imgIsWear"), nullptr) << "an item cell, not a face cell";
    EXPECT_TRUE(cell(0).seekByName("imgIsWear")->isVisible()) << "worn";
    EXPECT_FALSE(cell(1).seekByName("imgIsWear")->isVisible()) << "in the bag";
    EXPECT_EQ(cell(0).seekByName("imgFace"), nullptr) << "made of the item template";

    t.tap(iconOf(0));
    t.tap(iconOf(1));
    // The link type follows the item's table type: the sword is role equipment and is reported as
    // Equip, the potion as Props.
    const std::string equip = std::to_string(ChatConsts::id(PT::Equip));
    const std::string props = std::to_string(ChatConsts::id(PT::Props));
    EXPECT_EQ(log.picks, (std::vector<std::string>{equip + " item " + std::to_string(kSword),
                                                   props + " item " + std::to_string(kPotion)}));
    // An item appears in the input as its name in square brackets, unlike a face, which appears as
    // its code.
    EXPECT_EQ(input(*chat), "[长剑][药水]");
}

TEST_F(ChatFaceView, ALongPressOpensTheTipAndInsertsNothing) {
    t.module<BagManager>().parseDataMsg(PropsConst::BagType::BAG_TYPE_BAG, 50, {rec(21, kPotion, 1)});
    ChatView* chat = openChat();
    ASSERT_NE(chat, nullptr);
    ASSERT_NE(openPicker(*chat), nullptr);
    selectItems();
    auto& requests = t.module<TipsHelper::TipsRequestLog>().requests;
    // The request log belongs to the client and may already hold entries, so the test measures
    // growth from here.
    const size_t before = requests.size();
    t.press(iconOf(0));
    // The hold runs 0.1 seconds past the long press threshold, and the release comes after it.
    // That release must not count as a tap, or the empty pick log and input below would fail.
    t.advance(PropsGrid::kLongTouchSeconds + 0.1);
    t.release(iconOf(0));
    ASSERT_EQ(requests.size(), before + 1);
    EXPECT_EQ(requests.back().type, TipsConst::TipsType::NormalProps);
    const auto* data = std::get_if<TipsConst::NormalPropsData>(&requests.back().data);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->tid, kPotion);
    EXPECT_EQ(data->tipsSource, TipsConst::PropsTipsSource::Chat);
    EXPECT_TRUE(log.picks.empty());
    EXPECT_EQ(input(*chat), "");
}

TEST_F(ChatFaceView, NoEquipmentAndAnEmptyBagGiveAnEmptyItemGrid) {
    ChatView* chat = openChat();
    ASSERT_NE(chat, nullptr);
    ASSERT_NE(openPicker(*chat), nullptr);
    selectItems();
    EXPECT_TRUE(picker->getNowDataList().empty());
    EXPECT_EQ(list()->getItemCount(), 0u);
    EXPECT_TRUE(list()->getVisibleIndices().empty());
    // Zero also proves that no grid was taken from the pool and left behind for an item that does
    // not exist.
    EXPECT_EQ(gridsInUse(), 0u);
}

TEST_F(ChatFaceView, ClosingSlidesOutAndReopeningStartsOnTheFaceTab) {
    t.module<BagManager>().parseDataMsg(PropsConst::BagType::BAG_TYPE_BAG, 50,
                                        {rec(21, kPotion, 1), rec(22, kPotion, 2), rec(23, kPotion, 3)});
    // Taken after the bag is loaded and before any window opens, so the later difference covers
    // just the chat window and its picker.
    const LiveCounts before = t.liveCounts();
    ChatView* chat = openChat();
    ASSERT_NE(chat, nullptr);
    ASSERT_NE(openPicker(*chat), nullptr);
    selectItems();
    // The three records share a template but have their own ids and slots, so they are listed as
    // three items and not merged into one.
    EXPECT_EQ(gridsInUse(), 3u);
    // Detached by hand here because openPicker attaches the log again below, and the listener
    // counts have to balance at the end.
    picker->removeEventListener<&PickLog::on>(Event::ADD_LINK_FROM_FACE_VIEW, &log);

    t.tap(*picker->getWidget("closeArea"));
    EXPECT_TRUE(t.ui().isOpened("ChatFaceView")) << "it slides out first";
    t.advance(0.3);
    EXPECT_FALSE(t.ui().isOpened("ChatFaceView"));
    EXPECT_EQ(gridsInUse(), 0u) << "the item grids went back to their pool";

    ASSERT_NE(openPicker(*chat), nullptr);
    EXPECT_EQ(picker->getNowSelectType(), std::optional<int>(ChatConsts::id(ChatConsts::FaceViewTypes::Face)));
    EXPECT_EQ(list()->getItemCount(), 153u);
    // A reopened picker must not keep the tab or the scroll position of its last use.
    EXPECT_EQ(list()->getScrollOffset().y, 0);
    EXPECT_EQ(gridsInUse(), 0u);
    t.tap(cell(4));
    EXPECT_EQ(log.picks, (std::vector<std::string>{"998 face 5"}));
    picker->removeEventListener<&PickLog::on>(Event::ADD_LINK_FROM_FACE_VIEW, &log);

    // The chat window closes its picker with itself and leaves nothing running.
    t.ui().close("ChatView");
    t.advance(1.0);
    EXPECT_FALSE(t.ui().isOpened("ChatFaceView"));
    const LiveCounts after = t.liveCounts();
    // The sweep timer has to exist for the "+ 1" in the next check to be accounted for; without it
    // an extra timer would be a leak from one of the windows.
    ASSERT_NE(t.ui().sweepTimerId(), 0) << "the window manager sweeps the views it now caches";
    EXPECT_EQ(after.timers, before.timers + 1) << "the sweep's alone";
    EXPECT_EQ(after.frameTimers, before.frameTimers);
    EXPECT_EQ(after.listeners, before.listeners);
    // The closed views are cached and not destroyed at this point, so the picker and chat pointers
    // can still be read.
    EXPECT_EQ(picker->timerCount(), 0u);
    EXPECT_EQ(chat->getMaskViewUI(), nullptr);
}

// The player menu of a tapped name sits at the window's menu anchor.
TEST(ChatViewMenu, TheNameOpensThePlayerMenuAtTheMenuAnchor) {
    ClientFixture t{Start::NoWindows};
    t.module<RoleManager>().getRoleBaseVo().setID(kChatFaceViewTestOwnId);
    // The server clock equals the message's send time below, so the message is neither old nor
    // from the future.
    t.ctx().gameManager().setServerTime(1767225600);
    t.advance(1.0);
    auto* chat =
        dynamic_cast<ChatView*>(t.ui().open("ChatView", nullptr, std::optional<int>(ChatConsts::id(Ch::World))));
    ASSERT_NE(chat, nullptr);
    t.advance(0.5);
    auto m = std::make_shared<ChatVo>();
    m->channel = ChatConsts::id(Ch::World);
    // Differs from the own id set above, so the tapped name belongs to another player.
    m->playerId = 7;
    m->playerName = "某人";
    m->content = "你好";
    m->sendTime = 1767225600;
    m->campKnighthood = 3;
    // The message goes to the World channel, which the window was opened on, so its cell can be
    // read without reopening the window.
    t.module<ChatManager>().saveNewMessage(m);
    ASSERT_FALSE(chat->getShownCells().empty());
    t.tap(*chat->getShownCells().back()->seekByName("labName"));
    auto* menu = dynamic_cast<TipsBaseView*>(t.ui().getOpenedUI(TipsConst::TipsType::RoleMenu));
    ASSERT_NE(menu, nullptr);
    const engine::Rect panel = menu->getPanelScreenRect();
    EXPECT_EQ((engine::Vector2{panel.x, panel.y}), chat->getWidget("roleMenuArea")->getScreenPosition());
    const auto& request = t.module<TipsHelper::TipsRequestLog>().requests.back();
    // The menu is opened through a tip request, whose payload must carry the sender's id and camp
    // value unchanged from the message.
    const auto* vo = std::get_if<RoleMenuTipsVo>(&request.data);
    ASSERT_NE(vo, nullptr);
    EXPECT_EQ(vo->playerId, 7);
    EXPECT_EQ(vo->campKnighthood, 3);
}

} // namespace
