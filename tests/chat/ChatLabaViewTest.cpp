/*
 * Tests the loudspeaker window: what stops a send, how its two counters move, and what a
 * successful send does to the rest of the chat. The fixture adds a loudspeaker row to the item
 * table, starts with an empty bag and opens the window through its bus event. Results are read
 * from the widgets, the toasts, the tip requests and the recorded bus events. The order of checks
 * matters: owning a loudspeaker is tested before the text.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "PropsProtocol.pb.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "game/bag/model/BagManager.h"
#include "game/chat/ChatEvents.h"
#include "game/chat/model/ChatManager.h"
#include "game/chat/view/ChatLabaView.h"
#include "game/chat/view/ChatView.h"
#include "game/props/PropsConst.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"
#include "chat/ChatTestSupport.h"

namespace {

using namespace chattest;

std::string chatLabaViewTestLang(int64_t id) { return LanguageUtil::getLanguage(id); }

// The shipped item table with a loudspeaker row.
FixtureOptions withLoudspeaker() {
    std::ifstream in(std::string(CLIENT_RES_DIR) + "/config/item_data.tbl");
    std::stringstream text;
    text << in.rdbuf();
    std::string table = text.str();
    const std::string head = "local item_data = {\n";
    const size_t at = table.find(head);
    EXPECT_NE(at, std::string::npos);
    // The row takes its key from PropsTid::Laba, so the table and the bag records built below
    // agree on the template id.
    table.insert(at + head.size(),
                 "    [" + std::to_string(PropsConst::PropsTid::Laba) +
                     "] = { name = \"喇叭\", type = 1, subtype = 1, sub_subtype = 0, sort = 1, job = 0, "
                     "min_level = 1, max_num = 999, is_batch = 1, default_color = 2, destroyable = 1, "
                     "icon = {100001}, uicode = 0, itemkind = \"\", itemdes = \"\", getdes = \"\", "
                     "market_ftype = 0, drop_effect = 0, usecon = \"\", sex = 0, bag_tabtype = 0, "
                     "bag_fastuse = 0, corner_icon = 0, light = 0, chip_sign = 0, access = {} },\n");
    FixtureOptions o;
    o.files = {{"config/item_data.tbl", table}};
    return o;
}

struct ChatLabaViewTest : ::testing::Test {
    ClientFixture t{withLoudspeaker(), Start::NoWindows};
    BusRecorder bus{t.bus()};

    void SetUp() override {
        t.module<BagManager>().parseDataMsg(PropsConst::BagType::BAG_TYPE_BAG, 50, {});
        t.advance(1.0);
    }
    // Goes through a bag update and not the full load used in SetUp, the path a change takes while
    // the window is open. The bag starts empty, so own(3) gives a total of 3.
    void own(int64_t count) {
        PropsProtocol::pt_bag_props r;
        r.set_id(1);
        r.set_tid(PropsConst::PropsTid::Laba);
        r.set_count(count);
        t.module<BagManager>().parseDataUpdateMsg({r}, {}, PropsConst::BagType::BAG_TYPE_BAG);
    }
    // The result is null when the event did not lead to an open window, so callers assert on it
    // first.
    ChatLabaView* open() {
        t.bus().dispatchEvent(Event::OPEN_CHAT_LABA_VIEW);
        t.advance(0.5);
        return t.ui().getView<ChatLabaView>("ChatLabaView");
    }
    // Keeps the types in the order they were asked for, so a comparison also catches an extra
    // request.
    std::vector<std::string> tipsAsked() {
        std::vector<std::string> out;
        for (const TipsHelper::TipsRequest& r : t.module<TipsHelper::TipsRequestLog>().requests) {
            out.push_back(r.type);
        }
        return out;
    }
};

TEST_F(ChatLabaViewTest, WithoutALoudspeakerTheTipOpensBeforeTheTextIsLookedAt) {
    ChatLabaView* v = open();
    ASSERT_NE(v, nullptr);
    t.tap(*v->getWidget("btnSend"));
    EXPECT_EQ(tipsAsked(), std::vector<std::string>{std::string(TipsConst::TipsType::NormalProps)});
    EXPECT_TRUE(t.toasts().empty()) << "the empty text is not reached";
    EXPECT_TRUE(t.ui().isOpened("ChatLabaView"));
}

TEST_F(ChatLabaViewTest, TheCountsFollowTheTextAndTheBag) {
    ChatLabaView* v = open();
    ASSERT_NE(v, nullptr);
    auto box = v->getWidget<engine::EditBox>("editBox");
    auto left = v->getWidget<engine::RichLabel>("labLastCount");
    auto num = v->getWidget<engine::Label>("labNum");
    EXPECT_EQ(shown(left->getText()), chatLabaViewTestLang(60038) + "30");
    EXPECT_EQ(num->getText(), chatLabaViewTestLang(60039) + "0");
    std::string full;
    // The limit counts characters and not bytes: these 30 characters take 90 bytes in UTF-8 and
    // use up the allowance exactly.
    for (int i = 0; i < 30; ++i) {
        full += "喇";
    }
    box->beginInput();
    box->insertText(full);
    // The counter changes while input is still in progress, as endInput has not been called. At 0
    // the number gains a colour that the initial 30 did not have.
    EXPECT_EQ(shown(left->getText()), chatLabaViewTestLang(60038) + "(#ff5f5f:0)");
    own(3);
    EXPECT_EQ(num->getText(), chatLabaViewTestLang(60039) + "3") << "a bag update shows at once";
}

TEST_F(ChatLabaViewTest, AnEmptyTextIsRefusedAndASendClosesAndSelectsWorld) {
    // One loudspeaker gets the send past the ownership check, so the first tap below fails on the
    // empty text instead.
    own(1);
    t.bus().dispatchEvent(Event::OPEN_CHAT_VIEW, OpenChatArgs{});
    t.advance(0.5);
    ChatLabaView* v = open();
    ASSERT_NE(v, nullptr);
    // Listening starts before the refused send, so the single line expected at the end also proves
    // that the refusal sent nothing.
    bus.listen(Event::CHAT_SEND_LABA);
    t.tap(*v->getWidget("btnSend"));
    EXPECT_EQ(t.toasts(), std::vector<std::string>{chatLabaViewTestLang(2300)});
    EXPECT_TRUE(t.ui().isOpened("ChatLabaView"));
    auto box = v->getWidget<engine::EditBox>("editBox");
    box->beginInput();
    box->insertText("大家好");
    box->endInput();
    t.tap(*v->getWidget("btnSend"));
    // Leaves time for the window to close and for the chat to change channel before both are
    // checked.
    t.advance(1.0);
    EXPECT_EQ(bus.lines, std::vector<std::string>{"CHAT_SEND_LABA \"大家好\""});
    EXPECT_FALSE(t.ui().isOpened("ChatLabaView"));
    // The chat window was opened without naming a channel, so the selection is read from the model
    // after the send.
    EXPECT_EQ(t.module<ChatManager>().getNowSelectChannel(), std::optional<int64_t>(ChatConsts::id(Ch::World)));
}

} // namespace
