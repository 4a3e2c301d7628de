/*
 * Drives the faction's red envelopes from server message to window: lists, flags, purchases and
 * requests in the manager first, then the pop-up, open, tab and buy windows. Helpers build
 * messages and pass them to the wire; the tests read back manager state, recorded events, sent
 * requests and widgets. The manager's new mark and the faction's red-bag flag are separate states
 * and are checked apart. Simulated time moves only when a test advances it, so countdowns, opening
 * and closing need an explicit advance. Effects are held by shared pointer, so that their removal
 * from the tree can still be seen after a window has closed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CampBusText.h"
#include "CampRedPacketProtocol.pb.h"
#include "camp/CampWire.h"
#include "core/global/CoreEvents.h"
#include "core/ui/UI.h"
#include "core/utils/HtmlUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/camp/model/CampRedPocketManager.h"
#include "game/camp/view/redpacket/CampNewRedPocket.h"
#include "game/camp/view/redpacket/CampRedPacketMainView.h"
#include "game/camp/view/redpacket/CampRedPocketBuyView.h"
#include "engine/ui/EffectWidget.h"
#include "engine/ui/ListView.h"
#include "game/common/model/MainUIManager.h"
#include "game/shop/ShopConst.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"
#include "game/tip/view/CampRedPocketAwardTipsView.h"
#include "game/vip/VipEvents.h"
#include "game/camp/view/CampMainView.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "engine/ui/GridView.h"
#include "game/camp/CampEvents.h"
#include "game/event/Event.h"
#include "game/camp/view/redpacket/CampRedPocketOpenView.h"
#include "game/camp/CampRedPacketController.h"
#include "game/effect/UIEffectManager.h"
#include "game/effect/UIEffectPlayQueueHelper.h"
#include "core/utils/TimeUtil.h"

namespace {

using namespace camptest;
namespace R = CampRedPacketProtocol;
using PE = CampRedPocketManager::LocalEvent;
using CampConst::FlagKey;

// The state decides most of what follows: in these tests an envelope in state 1 can be grabbed and
// turns the red-bag flag on, while states 2 and 3 do not.
R::pt_camp_envelope posted(int id, int state, int type = 1, const std::string& name = "甲") {
    R::pt_camp_envelope e;
    e.set_id(id);
    e.set_type(type);
    e.set_player_id(9000 + id);
    e.set_name(name);
    e.set_head_icon(3);
    e.set_state(state);
    return e;
}

// An envelope not yet posted carries no state of its own; the combined list shows it with state 0.
R::pt_camp_unposted_envelope unposted(int id, int type = 2) {
    R::pt_camp_unposted_envelope e;
    e.set_id(id);
    e.set_type(type);
    return e;
}

// The goods id is 500 plus the type, so a purchase of type 1 shows up as 501. Times is what was
// bought and limits what may be bought: 0 of 3 leaves three.
pt::pt_charge_gift goods(int type, int times, int limits) {
    pt::pt_charge_gift g;
    g.set_inter_id(type);
    g.set_goods_id(500 + type);
    g.set_times(times);
    g.set_limits(limits);
    return g;
}

// The inherited constructors let a derived fixture hand in its own start options. Two recorders
// keep the manager's events apart from the faction model's flag changes, because one message can
// raise both.
struct RedPacket : CampWire {
    using CampWire::CampWire;
    CampRedPocketManager& pockets() { return t.module<CampRedPocketManager>(); }
    BusRecorder ear{pockets(), PE::RED_POCKET_UPDATE, PE::RED_POCKET_BUY, PE::RED_POCKET_REFRESH_NUM,
                    PE::RED_POCKET_NEW};
    BusRecorder flags{camp(), CampManager::LocalEvent::FLAG_VALUE_CHANGE};

    // Sends the complete state, which replaces both lists; an empty argument therefore empties the
    // list it stands for.
    void full(std::vector<R::pt_camp_unposted_envelope> unsend, std::vector<R::pt_camp_envelope> send, int sendNum = 1,
              int getNum = 2) {
        R::SC_CAMP_ENVELOPE m;
        m.set_send_num(sendNum);
        m.set_get_num(getNum);
        for (auto& u : unsend) {
            *m.add_unsend_list() = u;
        }
        for (auto& s : send) {
            *m.add_send_list() = s;
        }
        wire.receive(m);
    }
    void arrive(const R::pt_camp_envelope& e) {
        R::SC_POSTED_CAMP_ENVELOPE_UPDATE m;
        *m.mutable_camp_envelope() = e;
        wire.receive(m);
    }
    // Reports one envelope together with its grabs. The same message changes the state in the
    // manager's list and shows the open window. It hides the base class's function of the same
    // name, so a caller that wants the faction record has to name CampWire.
    void info(int id, int state, int type, std::vector<R::pt_camp_envelope_grab> grabs = {}, int outTime = 0) {
        R::SC_CAMP_ENVELOPE_INFO m;
        auto* e = m.mutable_camp_envelope();
        e->set_id(id);
        e->set_type(type);
        e->set_name("乙");
        e->set_state(state);
        e->set_out_time(outTime);
        for (auto& g : grabs) {
            *m.add_get_player_list() = g;
        }
        wire.receive(m);
    }
    void goodsInfo(std::vector<pt::pt_charge_gift> list) {
        R::SC_CAMP_ENVELOPE_GOODS_INFO m;
        for (auto& g : list) {
            *m.add_goods_list() = g;
        }
        wire.receive(m);
    }
    void unpostedUpdate(int id, int type) {
        R::SC_UNPOSTED_CAMP_ENVELOPE_UPDATE m;
        *m.mutable_camp_envelope() = unposted(id, type);
        wire.receive(m);
    }
    // Reads the faction model's flag, not the manager's new mark: an envelope in state 2 sets the
    // mark and leaves this flag off.
    bool redBag() { return camp().getFlagValue(FlagKey::CampRedBag); }
    // Goes through the combined list, so the result shows the display order too, with 0 for the
    // unposted envelopes in front.
    std::vector<int64_t> states() {
        std::vector<int64_t> out;
        for (const RedPocketEntry& e : pockets().getUnSendPocket()) {
            out.push_back(e.state);
        }
        return out;
    }
    // Collects the post requests sent since the fixture started, in order. Nothing resets them, so
    // later expectations must contain the earlier ids as well.
    std::vector<int32_t> postedIds() {
        std::vector<int32_t> out;
        for (const auto& m : wire.sentOf<R::CS_CAMP_ENVELOPE_POST>()) {
            out.push_back(m.id());
        }
        return out;
    }
};

TEST_F(RedPacket, FullStateWithoutGrabbableEnvelopesKeepsTheNewFlag) {
    // States 2 and 3 leave nothing to grab, so the counts are refreshed but no new envelope is
    // announced.
    full({unposted(1)}, {posted(10, 2), posted(11, 3)}, 4, 5);
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"RED_POCKET_REFRESH_NUM"}));
    EXPECT_FALSE(pockets().getHasNew());
    EXPECT_EQ(pockets().getRedPocketNum(), (std::pair<int64_t, int64_t>{4, 5}));
    EXPECT_EQ(pockets().getSendList().size(), 2u);

    ear.clear();
    // Envelope 12 in state 1 makes the difference: the refresh is now followed by the new event.
    // The empty first list also removes the unposted envelope of the earlier message.
    full({}, {posted(10, 2), posted(12, 1)});
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"RED_POCKET_REFRESH_NUM", "RED_POCKET_NEW"}));
    EXPECT_TRUE(pockets().getHasNew());
    EXPECT_TRUE(redBag());
    EXPECT_TRUE(pockets().getUnpostList().empty());
}

TEST_F(RedPacket, APostedEnvelopeSetsTheNewFlagWhateverItsState) {
    arrive(posted(20, 2));
    EXPECT_TRUE(pockets().getHasNew());
    EXPECT_FALSE(redBag());
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"RED_POCKET_NEW", "RED_POCKET_UPDATE"}));
    // The faction window hears the flags change, with and without a key.
    EXPECT_EQ(flags.lines.back(), "FLAG_VALUE_CHANGE nil");

    // Here the state is 1, so the red-bag flag follows as well, which it did not for envelope 20.
    arrive(posted(21, 1));
    EXPECT_TRUE(redBag());
}

TEST_F(RedPacket, StateChangesReachEveryEnvelopeOfTheIdOnce) {
    // The same id arrives twice and is stored twice, without merging. The state change must then
    // reach both entries and raise one update for each.
    arrive(posted(30, 1));
    arrive(posted(30, 1));
    ear.clear();
    info(30, 2, 1);
    EXPECT_EQ(ear.only("RED_POCKET_UPDATE").size(), 2u);
    for (const auto& vo : pockets().getSendList()) {
        EXPECT_EQ(vo.state(), 2);
    }
    EXPECT_FALSE(redBag());

    // An equal state changes nothing but still recomputes the faction flag.
    camp().setFlagValue(FlagKey::CampRedBag, true);
    ear.clear();
    info(30, 2, 1);
    EXPECT_TRUE(ear.only("RED_POCKET_UPDATE").empty());
    EXPECT_FALSE(redBag());

    // An id not in the list leaves the list as it was.
    info(99, 3, 1);
    EXPECT_EQ(pockets().getSendList()[0].state(), 2);
}

TEST_F(RedPacket, APostReplyShortensTheUnpostedListSilently) {
    // Id 1 stands in the list twice. One reply takes out just the first of them and leaves 2 and
    // 1, since each reply stands for one posted envelope.
    full({unposted(1), unposted(2), unposted(1)}, {});
    ear.clear();
    R::SC_CAMP_ENVELOPE_POST m;
    m.set_id(1);
    wire.receive(m);
    ASSERT_EQ(pockets().getUnpostList().size(), 2u);
    EXPECT_EQ(pockets().getUnpostList()[0].id(), 2);
    EXPECT_EQ(pockets().getUnpostList()[1].id(), 1);
    // An id that is not in the list removes nothing, and neither reply raises an event.
    m.set_id(77);
    wire.receive(m);
    EXPECT_EQ(pockets().getUnpostList().size(), 2u);
    EXPECT_TRUE(ear.lines.empty());
}

TEST_F(RedPacket, TheCombinedListHasUnpostedFirstThenPostedByState) {
    // Envelopes of equal state keep their order of arrival: 11 and 13 both have state 1 and stay
    // in that order. Then come 12 with state 2 and 10 with state 3, although 10 was sent first.
    full({unposted(1), unposted(2)}, {posted(10, 3), posted(11, 1), posted(12, 2), posted(13, 1)});
    const std::vector<RedPocketEntry> list = pockets().getUnSendPocket();
    std::vector<int64_t> ids;
    for (const RedPocketEntry& e : list) {
        ids.push_back(e.id);
    }
    EXPECT_EQ(states(), (std::vector<int64_t>{0, 0, 1, 1, 2, 3}));
    EXPECT_EQ(ids, (std::vector<int64_t>{1, 2, 11, 13, 12, 10}));
    EXPECT_FALSE(list[0].isSend);
    EXPECT_TRUE(list[2].isSend);
    EXPECT_EQ(list[2].name, "甲");
}

TEST_F(RedPacket, GoodsOfSomeTypesKeepTheOthers) {
    // Three messages cover different types and are merged by type. After the last one, type 1 has
    // its new count while type 2 still has the data of the first message.
    goodsInfo({goods(1, 0, 1), goods(2, 1, 1)});
    goodsInfo({goods(3, 2, 2), goods(4, 0, 3)});
    goodsInfo({goods(1, 1, 1)});
    EXPECT_EQ(ear.only("RED_POCKET_BUY").size(), 3u);
    ASSERT_NE(pockets().getChargeData(2), nullptr);
    EXPECT_EQ(pockets().getChargeData(2)->getGoodsID(), 502);
    EXPECT_EQ(pockets().getChargeData(1)->getTimes(), 1);
    EXPECT_TRUE(pockets().isTodayHasBuyCount()); // type 4 has 3 left
    // Type 4 was the last one with purchases left. At 3 of 3 each of the four types has reached
    // its limit.
    goodsInfo({goods(4, 3, 3)});
    EXPECT_FALSE(pockets().isTodayHasBuyCount());
    // Refused only when bought beyond the limit.
    goodsInfo({goods(2, 2, 1)});
    EXPECT_TRUE(pockets().isBuyRedPocket(2));
    EXPECT_FALSE(pockets().isBuyRedPocket(1));
}

TEST_F(RedPacket, TypesWithoutGoodsCountAsNoneLeft) {
    // Before any goods message there is no data for a type. The questions must answer false and
    // the lookup null, without reading through a null pointer.
    EXPECT_FALSE(pockets().isTodayHasBuyCount());
    EXPECT_FALSE(pockets().isBuyRedPocket(3));
    EXPECT_EQ(pockets().getChargeData(3), nullptr);
    goodsInfo({goods(3, 0, 1)});
    EXPECT_TRUE(pockets().isTodayHasBuyCount());
}

TEST_F(RedPacket, BackToLoginClearsEverythingAReconnectionNothing) {
    full({unposted(1)}, {posted(10, 1)}, 3, 4);
    goodsInfo({goods(1, 1, 2)});
    // A reconnection keeps lists, goods and the new mark. They are emptied on the way back to the
    // login, where another player may follow.
    t.bus().dispatchEvent(Event::RECONNECTED);
    EXPECT_TRUE(pockets().getHasNew());
    EXPECT_EQ(pockets().getSendList().size(), 1u);
    EXPECT_NE(pockets().getChargeData(1), nullptr);

    ear.clear();
    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    EXPECT_FALSE(pockets().getHasNew());
    EXPECT_TRUE(pockets().getUnSendPocket().empty());
    EXPECT_EQ(pockets().getChargeData(1), nullptr);
    EXPECT_EQ(pockets().getRedPocketNum(), (std::pair<int64_t, int64_t>{0, 0}));
    // Resetting the new mark is announced, so that a view showing it can take it down.
    EXPECT_EQ(ear.only("RED_POCKET_NEW").size(), 1u);
}

TEST_F(RedPacket, TheGrabbedAmountIsAToastWithTheDiamondImage) {
    R::SC_CAMP_ENVELOPE_VALUE m;
    m.set_diamond(66);
    m.set_reputation(5);
    wire.receive(m);
    // The list of toasts must not be empty before its last entry is read.
    ASSERT_FALSE(t.toasts().empty());
    EXPECT_EQ(t.toasts().back(),
              lang(17916).empty() ? "" : LanguageUtil::getLanguage(17916, HtmlUtil::img("common2.Icon_11.png") + "66"));
}

TEST_F(RedPacket, RequestsGoOutWithTheirIds) {
    auto& c = t.module<CampRedPacketController>();
    c.reqCampRedPocket();
    c.reqSendCampRedPocket(5);
    c.reqOpenCampRedPocket(6);
    c.reqBuyRedPocket(7);
    EXPECT_EQ(wire.sent<R::CS_CAMP_ENVELOPE>(), 1u);
    EXPECT_EQ(postedIds(), (std::vector<int32_t>{5}));
    // The count is asserted first because the next line reads element 0.
    ASSERT_EQ(wire.sent<R::CS_CAMP_ENVELOPE_GET>(), 1u);
    EXPECT_EQ(wire.sentOf<R::CS_CAMP_ENVELOPE_GET>()[0].id(), 6);
    ASSERT_EQ(wire.sent<R::CS_CAMP_ENVELOPE_BUY>(), 1u);
    EXPECT_EQ(wire.sentOf<R::CS_CAMP_ENVELOPE_BUY>()[0].id(), 7);
}

// Each new envelope queues its pop-up; each pop-up posts its envelope when its countdown ends
// and the next one opens.
TEST_F(RedPacket, NewEnvelopesQueueTheirPopUpsInTurn) {
    // The three arrive in one go. The first opens its pop-up at once and two wait; none of them
    // enters the unposted list, since each pop-up posts its own envelope.
    unpostedUpdate(41, 1);
    unpostedUpdate(42, 2);
    unpostedUpdate(43, 3);
    auto& queue = t.module<UIEffectPlayQueueHelper>();
    EXPECT_EQ(queue.waitingCount(), 2u);
    EXPECT_TRUE(pockets().getUnpostList().empty());
    std::vector<int32_t> posts;
    for (int expected : {41, 42, 43}) {
        auto* pop = t.ui().getView<CampNewRedPocket>(CampNewRedPocket::kModuleName);
        ASSERT_NE(pop, nullptr);
        ASSERT_TRUE(t.ui().isOpened(CampNewRedPocket::kModuleName));
        EXPECT_EQ(pop->getId(), expected);
        // A later pop-up opens while the clock is being advanced and may already have lost some
        // time, so the start is checked against a lower bound.
        EXPECT_GE(pop->getSecondsLeft(), 9);
        // Held here, so that the effect can be examined once its pop-up has closed; a null parent
        // then means that it left the tree.
        std::shared_ptr<engine::Widget> effect = pop->getEffect();
        ASSERT_NE(effect, nullptr);
        EXPECT_NE(effect->getParentPtr(), nullptr);
        // Stops at the last second, which makes it possible to check that nothing was posted
        // before the final step of one second.
        while (pop->getSecondsLeft() > 1) {
            t.advance(1.0);
        }
        EXPECT_EQ(pop->getWidget<engine::Button>("btnOK")->getTitleText(), lang(70100) + "1s)");
        EXPECT_TRUE(postedIds() == posts) << "nothing is posted before the countdown ends";
        t.advance(1.0);
        posts.push_back(expected);
        EXPECT_EQ(postedIds(), posts);
        EXPECT_EQ(effect->getParentPtr(), nullptr) << "the pop-up's effect goes with it";
        // Gives the queue time to open the next pop-up before the loop asks for it.
        t.advance(0.6);
    }
    EXPECT_FALSE(t.ui().isOpened(CampNewRedPocket::kModuleName));
    EXPECT_EQ(postedIds(), (std::vector<int32_t>{41, 42, 43}));
}

TEST_F(RedPacket, ThePopUpShowsTheTypesRewardsAndPostsByItsButton) {
    unpostedUpdate(51, 4);
    auto* pop = t.ui().getView<CampNewRedPocket>(CampNewRedPocket::kModuleName);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->getWidget<engine::ListView>("lvReward")->getItemCount(), 2u);
    // The type picks both pictures: type 4 ends up in the name of the background and of the big
    // lettering.
    EXPECT_EQ(pop->getWidget<engine::Picture>("imgBg")->getTexture(), "unpack/camp.redpacketbg4.png");
    EXPECT_EQ(pop->getWidget<engine::Picture>("imgBigFont")->getTexture(), "camp.redpacketbigfont4.png");
    t.tap(*pop->getWidget("btnOK"));
    t.advance(0.1);
    EXPECT_FALSE(t.ui().isOpened(CampNewRedPocket::kModuleName));
    EXPECT_EQ(postedIds(), (std::vector<int32_t>{51}));
    // Its countdown died with it.
    t.advance(11.0);
    EXPECT_EQ(postedIds(), (std::vector<int32_t>{51}));
}

TEST_F(RedPacket, APopUpClosedOtherwisePostsNothing) {
    unpostedUpdate(61, 1);
    // Closed by the window manager, neither by the button nor by the countdown. Those two post;
    // closing alone must not, even after the time is up.
    t.ui().close(CampNewRedPocket::kModuleName);
    t.advance(12.0);
    EXPECT_TRUE(postedIds().empty());
}

// The default time is 3661 seconds, one hour, one minute and one second, which the list shows as
// 01:01:01.
R::pt_camp_envelope_grab grab(int64_t playerId, int gold, int time = 3600 + 61) {
    R::pt_camp_envelope_grab g;
    g.set_player_id(playerId);
    g.set_name("p" + std::to_string(playerId));
    g.set_time(time);
    g.set_gold(gold);
    return g;
}

// Uses the same parsing as a received message, so the summary works on records built the way the
// client builds them.
std::vector<CampGetRedPocketVo> grabsOf(std::vector<R::pt_camp_envelope_grab> list) {
    std::vector<CampGetRedPocketVo> out;
    for (auto& g : list) {
        out.emplace_back().parseData(g);
    }
    return out;
}

TEST(RedPacketOpenSummary, BestIsTheFirstOfTheLargestAndMineTheLast) {
    using S = CampRedPocketOpenView;
    // Rows 1 and 2 share the largest amount of 120 and the first of them, 1, is the best. Player
    // 7001 holds rows 1 and 3 and the last one, 3, counts as its own. The sum is 50 + 120 + 120 +
    // 10 + 0 = 300.
    const auto five = grabsOf({grab(1, 50), grab(7001, 120), grab(3, 120), grab(7001, 10), grab(5, 0)});
    S::Summary s = S::summarize(five, 5, 7001);
    EXPECT_TRUE(s.full);
    EXPECT_TRUE(s.more);
    EXPECT_EQ(s.best, 1u);
    EXPECT_EQ(s.mine, 3u);
    EXPECT_EQ(s.goldSum, 300);

    // Three grabs of five leave the envelope short of full. Neither a best nor an own row exists,
    // and that is told by an empty optional and not by index 0.
    s = S::summarize(grabsOf({grab(1, 0), grab(2, 0), grab(3, 0)}), 5, 7001);
    EXPECT_FALSE(s.full);
    EXPECT_FALSE(s.more);
    EXPECT_FALSE(s.best.has_value());
    EXPECT_FALSE(s.mine.has_value());
}

TEST_F(RedPacket, TheOpenWindowShowsAFullEnvelope) {
    // Five grabs fill an envelope of type 1. Players 2 and 7001 both got 150, so the best mark
    // goes to the earlier row 1, while the window still shows 150 as the player's own share.
    info(70, 3, 1, {grab(1, 100), grab(2, 150), grab(7001, 150), grab(4, 50), grab(5, 50)}, 3725);
    auto* w = t.ui().getView<CampRedPocketOpenView>(CampRedPocketOpenView::kModuleName);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(t.ui().isOpened(CampRedPocketOpenView::kModuleName));
    EXPECT_FALSE(w->getWidget("wtnoopen")->isVisible());
    EXPECT_TRUE(w->getWidget("wtopen")->isVisible());
    EXPECT_TRUE(w->getWidget("wtNoGetDesc")->isVisible());
    EXPECT_FALSE(w->getWidget("wtGetNum")->isVisible());
    EXPECT_EQ(w->getWidget<engine::RichLabel>("richDesc")->getText(),
              LanguageUtil::getLanguage(17193, std::string("5"), TimeUtil::secondChineseTime3(3725)));
    EXPECT_TRUE(w->getWidget("imgMore")->isVisible());
    EXPECT_TRUE(w->getWidget("wtGet1")->isVisible());
    EXPECT_FALSE(w->getWidget("wtNoGet")->isVisible());
    EXPECT_EQ(w->getWidget<engine::Label>("labCamp1")->getText(), "150");
    const auto& rows = w->getWidget<engine::ListView>("lvPlayer")->getItems();
    ASSERT_EQ(rows.size(), 5u);
    std::vector<bool> best;
    for (const auto& row : rows) {
        best.push_back(row->seek<engine::Widget>("imgBest")->isVisible());
    }
    EXPECT_EQ(best, (std::vector<bool>{false, true, false, false, false}));
    EXPECT_EQ(rows[0]->seek<engine::Label>("labTime")->getText(), "01:01:01");
    EXPECT_EQ(w->getWidget<engine::Picture>("imgbg")->getTexture(), "unpack/camp.redpacketbg1.png");
}

TEST_F(RedPacket, TheOpenWindowShowsProgressAndNoShare) {
    // Four of fifteen shares are taken and 100 + 150 + 20 + 30 = 300 of 15000 is gone. Player 7001
    // is not among them, so the window shows the part for no share. No row is marked best while
    // shares remain.
    info(71, 2, 4, {grab(1, 100), grab(2, 150), grab(3, 20), grab(4, 30)});
    auto* w = t.ui().getView<CampRedPocketOpenView>(CampRedPocketOpenView::kModuleName);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->getWidget("wtNoGetDesc")->isVisible());
    EXPECT_TRUE(w->getWidget("wtGetNum")->isVisible());
    EXPECT_EQ(w->getWidget<engine::Label>("labNum")->getText(), "300/15000");
    EXPECT_EQ(w->getWidget<engine::RichLabel>("richNum")->getText(),
              LanguageUtil::getLanguage(17192, std::string("4/15")));
    EXPECT_TRUE(w->getWidget("imgMore")->isVisible());
    EXPECT_FALSE(w->getWidget("wtGet1")->isVisible());
    EXPECT_TRUE(w->getWidget("wtNoGet")->isVisible());
    // Searched below wtopen, to get the picture of the opened part and not one of the same name
    // elsewhere in the window.
    const auto opened = w->getWidget("wtopen")->seek<engine::Picture>("imgbg");
    EXPECT_EQ(opened->getTexture(), "unpack/camp.redgoldbg.png");
    for (const auto& row : w->getWidget<engine::ListView>("lvPlayer")->getItems()) {
        EXPECT_FALSE(row->seek<engine::Widget>("imgBest")->isVisible());
    }

    // Three grabs: no more-mark.
    info(71, 2, 2, {grab(1, 100), grab(2, 150), grab(3, 20)});
    EXPECT_FALSE(w->getWidget("imgMore")->isVisible());
    EXPECT_EQ(w->getWidget("wtopen")->seek<engine::Picture>("imgbg")->getTexture(), "unpack/camp.redbg.png");
}

TEST_F(RedPacket, OpeningAnUnopenedEnvelopeAsksForItsGrabs) {
    // Opened directly with an envelope in state 1 and no grabs, as the tab does for an envelope
    // still to be grabbed.
    t.ui().openWith(CampRedPocketOpenView::kModuleName, nullptr,
                    ViewArgs::typed(CampRedPocketOpenView::Args{{72, 3, "丙", 0, 1, 0}, {}}));
    auto* w = t.ui().getView<CampRedPocketOpenView>(CampRedPocketOpenView::kModuleName);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->getWidget("wtnoopen")->isVisible());
    EXPECT_FALSE(w->getWidget("wtopen")->isVisible());
    std::shared_ptr<engine::Widget> glow = w->getGetEffect();
    ASSERT_NE(glow, nullptr);
    // The window switches to its opened part at the tap, before any answer has come. The request
    // goes out at the same moment.
    t.tap(*w->getWidget("btnOpen"));
    EXPECT_FALSE(w->getWidget("wtnoopen")->isVisible());
    EXPECT_TRUE(w->getWidget("wtopen")->isVisible());
    ASSERT_EQ(wire.sent<R::CS_CAMP_ENVELOPE_GET>(), 1u);
    EXPECT_EQ(wire.sentOf<R::CS_CAMP_ENVELOPE_GET>()[0].id(), 72);
    std::shared_ptr<engine::Widget> opening = w->getOpenEffect();
    ASSERT_NE(opening, nullptr);
    // The answer fills the same window and takes the glow off.
    info(72, 2, 3, {grab(7001, 40)});
    // The glow belongs to the wait for the answer and goes with it. The opening effect stays until
    // the window closes.
    EXPECT_EQ(w->getGetEffect(), nullptr);
    EXPECT_EQ(glow->getParentPtr(), nullptr);
    EXPECT_EQ(w->getWidget<engine::Label>("labCamp1")->getText(), "40");
    t.ui().close(CampRedPocketOpenView::kModuleName);
    t.advance(1.0);
    EXPECT_EQ(opening->getParentPtr(), nullptr);
}

// The opening effect with its three gems and the end glow.
FixtureOptions openingGems() {
    // Each gem gets one technique with one FlockCentering affector at the origin. The test reads
    // technique 0 and affector 0, so a second entry placed before them would move the check to the
    // wrong one.
    const auto gem = [](const char* name) {
        return std::string(R"({"name": ")") + name +
               R"(", "particle": {"techniques": [{"name": "t0", "affectors": [{"name": "FlockCentering", "position": [0, 0, 0]}]}]}})";
    };
    return {.files = {{"ui/interface/camp/ui_redpacket_open.effect",
                       std::string(R"({"duration": 2, "elements": [)") + gem("gem_01") + "," + gem("gem_02") + "," +
                           gem("gem_03") + R"(, {"name": "juqi"}]})"}}};
}

// The effect file has to be among the start options, because the client is built in the base
// constructor and a file added in the test body would come later.
struct RedPacketGems : RedPacket {
    RedPacketGems() : RedPacket(openingGems()) {}
};

TEST_F(RedPacketGems, TheCurrencyBarTakesTheGemFlightOfTheOpening) {
    t.ui().openWith(CampRedPocketOpenView::kModuleName, nullptr,
                    ViewArgs::typed(CampRedPocketOpenView::Args{{72, 3, "丙", 0, 1, 0}, {}}));
    auto* w = t.ui().getView<CampRedPocketOpenView>(CampRedPocketOpenView::kModuleName);
    ASSERT_NE(w, nullptr);
    auto bar = w->getWidget<engine::ListView>("listCurrency");
    EXPECT_TRUE(bar->isVisible());
    EXPECT_DOUBLE_EQ(bar->getSize().width, 529);
    using C = ShopConst::CurrencyType;
    for (C type : {C::Gold, C::TavrinCoin, C::Reputation}) {
        auto cell = w->getCurrencyItem(type);
        ASSERT_NE(cell, nullptr) << static_cast<int>(type);
        EXPECT_EQ(cell->seek<engine::Label>("txtMoney")->getText(), ShopConst::getCurrencyCount(type));
    }
    // The gems fly to the button of the TavrinCoin cell, the middle one of the three. The position
    // kept by the main UI manager must equal that button's position on the screen.
    const auto coin = w->getCurrencyItem(C::TavrinCoin)->seek<engine::Widget>("btnCurrency");
    const std::optional<engine::Vector2> gemPos = t.module<MainUIManager>().getGemPos();
    ASSERT_TRUE(gemPos.has_value());
    EXPECT_EQ(*gemPos, coin->getScreenPosition());

    t.tap(*w->getWidget("btnOpen"));
    auto* effect = dynamic_cast<engine::EffectView*>(w->getOpenEffect().get());
    ASSERT_NE(effect, nullptr);
    // The aim is kept in screen coordinates, while the effect's elements use its own. It is
    // converted first, and then y changes its sign, because the elements count y the other way
    // round.
    const engine::Vector2 local = effect->convertFromScreen(*gemPos);
    const engine::Vector3 target{local.x, -local.y, 0};
    for (const char* name : {"gem_01", "gem_02", "gem_03"}) {
        auto* element = effect->getElement(name);
        ASSERT_NE(element, nullptr) << name;
        EXPECT_EQ(element->particle->getTechnique(0)->affectors[0].position, target) << name;
    }
    // The end glow has no particle affector, so its own position is moved to the target instead.
    EXPECT_EQ(effect->getElement("juqi")->position, target);

    t.ui().close(CampRedPocketOpenView::kModuleName);
    t.advance(1.0);
    EXPECT_FALSE(t.module<MainUIManager>().getGemPos().has_value()) << "no aim at a bar that is gone";
}

struct RedPacketTab : RedPacket {
    // The tab needs an own faction, a faction record and the opened red-packet module before it
    // can be shown. The record is sent by the qualified name, because RedPacket has a function
    // info of its own.
    void SetUp() override {
        RedPacket::SetUp();
        setOwnCamp(1);
        CampWire::info(1, 3);
        t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::ForcesRedPacket, true);
    }
    // Opens the tab by the client's event, as other modules would, and allows half a second for it
    // to appear. The result may be null, so callers assert it.
    CampRedPacketMainView* openTab() {
        t.bus().dispatchEvent(Event::CAMP_OPEN_REDPOCKET_VIEW);
        t.advance(0.5);
        return t.ui().getView<CampRedPacketMainView>(CampRedPacketMainView::kModuleName);
    }
};

TEST_F(RedPacketTab, BecomingActiveClearsTheNewFlagAndListsTheEnvelopes) {
    // The combined list becomes 1, 11, 10: first the unposted envelope, then the one in state 1,
    // then the one in state 3. The cell indexes below follow this order.
    full({unposted(1, 2)}, {posted(10, 3), posted(11, 1)}, 2, 7);
    ASSERT_TRUE(pockets().getHasNew());
    CampRedPacketMainView* tab = openTab();
    ASSERT_NE(tab, nullptr);
    // Showing the tab counts as having seen the news, which ends the new mark. The red-bag flag
    // depends on envelope 11 and stays.
    EXPECT_FALSE(pockets().getHasNew());
    EXPECT_TRUE(redBag()) << "the tab's red point stays while an envelope can be grabbed";
    ASSERT_EQ(tab->getList().size(), 3u);
    EXPECT_EQ(tab->getList()[1].id, 11);
    EXPECT_FALSE(tab->getWidget("wtNoPacket")->isVisible());
    EXPECT_EQ(tab->getWidget<engine::Label>("labPayNum")->getText(), LanguageUtil::getLanguage(17190, int64_t(2)));
    EXPECT_EQ(tab->getWidget<engine::Label>("labGetName")->getText(), LanguageUtil::getLanguage(17191, int64_t(7)));
    auto cell = tab->getWidget<engine::GridView>("gvRedPacket")->getCell(0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->seek<engine::Picture>("imgText")->getTexture(), "camp.redpacketfont0.png");
    EXPECT_FALSE(cell->seek<engine::Widget>("labName")->isVisible());
    EXPECT_EQ(tab->cellEffectCount(), 1u);
    EXPECT_EQ(tab->getPayEffect(), nullptr);

    // Taps: an unposted envelope is posted; one to grab opens unopened; another asks for grabs.
    const auto grid = tab->getWidget<engine::GridView>("gvRedPacket");
    t.tap(*grid->getCell(0));
    EXPECT_EQ(postedIds(), (std::vector<int32_t>{1}));
    // Cell 2 is tapped before cell 1 because its request gets no answer here and so opens nothing,
    // while cell 1 brings up a window over the grid.
    t.tap(*grid->getCell(2));
    ASSERT_EQ(wire.sent<R::CS_CAMP_ENVELOPE_GET>(), 1u);
    EXPECT_EQ(wire.sentOf<R::CS_CAMP_ENVELOPE_GET>()[0].id(), 10);
    t.tap(*grid->getCell(1));
    auto* open = t.ui().getView<CampRedPocketOpenView>(CampRedPocketOpenView::kModuleName);
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(open->getWidget("wtnoopen")->isVisible());
    EXPECT_EQ(open->getId(), 11);
}

TEST_F(RedPacketTab, TheOpenButtonOfAnEnvelopeToGrabTakesItsTapOverTheEmptyGrabList) {
    full({}, {posted(11, 1)});
    CampRedPacketMainView* tab = openTab();
    ASSERT_NE(tab, nullptr);
    auto cell = tab->getWidget<engine::GridView>("gvRedPacket")->getCell(0);
    ASSERT_NE(cell, nullptr);
    t.tap(*cell);
    auto* open = t.ui().getView<CampRedPocketOpenView>(CampRedPocketOpenView::kModuleName);
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(open->getWidget("wtnoopen")->isVisible());
    // The empty grab list is visible even before the envelope is opened and shares the window with
    // the button, so the tap has to reach the button in spite of it.
    ASSERT_TRUE(open->getWidget("lvPlayer")->isVisible());
    // Opening the window asks for nothing yet. The one request counted after the tap must
    // therefore come from the button.
    EXPECT_EQ(wire.sent<R::CS_CAMP_ENVELOPE_GET>(), 0u);
    t.tap(*open->getWidget("btnOpen"));
    ASSERT_EQ(wire.sent<R::CS_CAMP_ENVELOPE_GET>(), 1u);
    EXPECT_EQ(wire.sentOf<R::CS_CAMP_ENVELOPE_GET>()[0].id(), 11);
    EXPECT_TRUE(open->getWidget("wtopen")->isVisible());
    EXPECT_FALSE(open->getWidget("btnOpen")->isVisible());
}

TEST_F(RedPacketTab, TheBuyButtonGlowsWhileAnEnvelopeCanBeBought) {
    CampRedPacketMainView* tab = openTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->getWidget("wtNoPacket")->isVisible());
    EXPECT_EQ(tab->getPayEffect(), nullptr);
    // Type 1 is the one with a purchase left, at 0 of 1; the other three are used up. One such
    // type is enough for the glow.
    goodsInfo({goods(1, 0, 1), goods(2, 1, 1), goods(3, 1, 1), goods(4, 1, 1)});
    R::SC_CAMP_ENVELOPE_NUM n;
    n.set_send_num(1);
    wire.receive(n);
    EXPECT_NE(tab->getPayEffect(), nullptr);
    // The open tab takes in a newly arrived envelope by itself, without being opened again.
    arrive(posted(12, 1));
    EXPECT_EQ(tab->getList().size(), 1u);
    EXPECT_EQ(tab->cellEffectCount(), 1u);
    // The tab lives inside the faction's main window, so closing that window must also take the
    // glow off. The pointer is kept to see it afterwards.
    std::shared_ptr<engine::Widget> pay = tab->getPayEffect();
    t.ui().close(CampMainView::kModuleName);
    t.advance(1.0);
    EXPECT_EQ(pay->getParentPtr(), nullptr);
}

TEST_F(RedPacket, TheBuyWindowHidesTypesWithoutGoodsOrPurchasesLeft) {
    BusRecorder pay{t.bus(), Event::REQUEST_RECHARGE_MONEY};
    // One case for each panel: type 1 has two purchases left, type 2 is at its limit, type 3 is
    // beyond it and type 4 has no goods data.
    goodsInfo({goods(1, 0, 2), goods(2, 1, 1), goods(3, 3, 2)});
    auto* v = dynamic_cast<CampRedPocketBuyView*>(t.ui().open(CampRedPocketBuyView::kModuleName));
    ASSERT_NE(v, nullptr);
    // The widget names repeat in the panel of each type, so a search has to start at the panel and
    // not at the window.
    auto part = [&](int type, const char* name) {
        return v->getWidget("wtpocekt" + std::to_string(type))->seek<engine::Widget>(name);
    };
    EXPECT_TRUE(part(1, "btnBuy")->isVisible());
    EXPECT_EQ(std::static_pointer_cast<engine::Label>(part(1, "labNumTips"))->getText(), lang(70098) + "2次");
    EXPECT_EQ(std::static_pointer_cast<engine::Label>(part(4, "labMoney"))->getText(), "328" + lang(70099));
    EXPECT_FALSE(part(2, "btnBuy")->isVisible());
    EXPECT_TRUE(part(2, "lblHasBuy")->isVisible());
    // No goods for type 4: no button, no count, and no crash.
    EXPECT_FALSE(part(4, "btnBuy")->isVisible());
    EXPECT_FALSE(part(4, "labNumTips")->isVisible());
    // The button of type 4 is hidden and has no goods behind it. Its tap must request nothing,
    // which leaves 501, the goods id of type 1, as the single payment.
    t.tap(*part(4, "btnBuy"));
    t.tap(*part(1, "btnBuy"));
    EXPECT_EQ(pay.lines, (std::vector<std::string>{"REQUEST_RECHARGE_MONEY 501"}));
    // Bought beyond the limit: refused with a toast.
    t.tap(*part(3, "btnBuy"));
    EXPECT_EQ(pay.lines.size(), 1u);
    EXPECT_EQ(t.toasts().back(), lang(17196));
    // New goods data refresh the panels.
    goodsInfo({goods(4, 0, 1)});
    EXPECT_TRUE(part(4, "btnBuy")->isVisible());
}

// Counts the widget itself and everything below it, so a cell left behind anywhere in the tree
// changes the number.
size_t widgetsIn(const engine::Widget& w) {
    size_t n = 1;
    for (const engine::Widget::Ptr& c : w.getChildren()) {
        n += widgetsIn(*c);
    }
    return n;
}

// Reopened from the cache, the window fills the cells its item places hold: the same tree, the
// same cells in use after each closing, and every cell showing and opening its own item.
TEST_F(RedPacket, TheBuyWindowOpenedAgainAndAgainHoldsOneCellPerItemPlace) {
    goodsInfo({goods(1, 0, 2)});
    // Taken before the first opening, because the cell list belongs to the whole client context
    // and may already hold cells in use elsewhere.
    const size_t inUseBefore = PropsGrid::getList(t.ctx()).inUse.size();
    std::vector<size_t> widgets;
    std::vector<size_t> inUseAfter;
    CampRedPocketBuyView* first = nullptr;
    for (int opening = 1; opening <= 6; ++opening) {
        auto* v = dynamic_cast<CampRedPocketBuyView*>(t.ui().open(CampRedPocketBuyView::kModuleName));
        ASSERT_NE(v, nullptr);
        t.advance(1.0);
        if (!first) {
            first = v;
        }
        EXPECT_EQ(v, first) << "opened from the cache";
        widgets.push_back(widgetsIn(*v->getUI()));
        // Four types with two items each make eight cells. A larger number on a later opening
        // would mean that the cells of an earlier one were not given back.
        EXPECT_EQ(PropsGrid::getList(t.ctx()).inUse.size(), inUseBefore + 8) << "opening " << opening;
        for (int type = 1; type <= CampRedPocketManager::kTypeCount; ++type) {
            const CampRedPocketCfgVo* cfg = pockets().getRedPocketCfg(type);
            ASSERT_NE(cfg, nullptr);
            const CampRedPocketCfgVo::Item items[] = {cfg->getPerDiamond(), cfg->getPerPrice()};
            for (int i = 0; i < 2; ++i) {
                const auto place = v->getWidget("wtpocekt" + std::to_string(type))
                                       ->seek<engine::Widget>("imgGrid_" + std::to_string(i + 1));
                // A cell from an earlier opening could still show another item. Its id and count
                // are therefore compared with the table row of this type on each opening.
                PropsGrid* cell = PropsGrid::findItem(*place);
                ASSERT_NE(cell, nullptr) << "opening " << opening << " type " << type << " cell " << i + 1;
                EXPECT_EQ(place->getChildrenCount(), 1u) << "one cell on its place";
                ASSERT_NE(cell->getVo(), nullptr);
                EXPECT_EQ(cell->getVo()->getTid(), items[i].id);
                EXPECT_EQ(cell->getLblNum()->getText(), std::to_string(items[i].count));
                t.tap(*cell->getIconArea());
                const TipsHelper::TipsRequest* tip =
                    TipsHelper::getOpenedTipsByType(TipsConst::TipsType::NormalProps);
                ASSERT_NE(tip, nullptr) << "opening " << opening << " type " << type << " cell " << i + 1;
                EXPECT_EQ(std::get<TipsConst::NormalPropsData>(tip->data).tid, items[i].id);
                // The tip is closed before the next cell is tapped. Tips are looked up by their
                // type, so one left open could be mistaken for the answer to the next tap.
                t.ui().close(std::string(TipsConst::TipsType::NormalProps));
                t.advance(1.0);
            }
        }
        t.ui().close(CampRedPocketBuyView::kModuleName);
        t.advance(1.0);
        inUseAfter.push_back(PropsGrid::getList(t.ctx()).inUse.size());
    }
    // Six equal sizes show that reopening refills the window instead of adding to it.
    EXPECT_EQ(widgets, std::vector<size_t>(6, widgets.front()));
    EXPECT_EQ(inUseAfter, std::vector<size_t>(6, inUseBefore)) << "the cells go back at each closing";
}

TEST_F(RedPacket, TheHelpButtonShowsTheTypesAwardAtIt) {
    // Goods are sent for type 1 alone. The help of type 3 still works, since its award comes from
    // the envelope table and not from the goods data.
    goodsInfo({goods(1, 0, 2)});
    auto* v = dynamic_cast<CampRedPocketBuyView*>(t.ui().open(CampRedPocketBuyView::kModuleName));
    ASSERT_NE(v, nullptr);
    const auto help = v->getWidget("wtpocekt3")->seek<engine::Widget>("btnhelp");
    t.tap(*help);
    const TipsHelper::TipsRequest* tip = TipsHelper::getOpenedTipsByType(TipsConst::TipsType::CampRedPocketAwardTips);
    ASSERT_NE(tip, nullptr);
    // The tip must point at the button that was tapped, as the other panels have a help button of
    // the same name.
    EXPECT_EQ(tip->anchor, help);
    // Gives null when the request holds another kind of tip data, so the assertion below also
    // checks the kind.
    const auto* award = std::get_if<TipsConst::CampRedPocketAwardData>(&tip->data);
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(award->type, 3);
    // Row 3 of the envelope table: 980 of item 10001 and 8000 of item 10013.
    ASSERT_EQ(award->items.size(), 2u);
    EXPECT_EQ(award->items[0].tid, 10001);
    EXPECT_EQ(award->items[0].count, 980);
    EXPECT_EQ(award->items[1].tid, 10013);
    EXPECT_EQ(award->items[1].count, 8000);
    auto* view = t.ui().getView<CampRedPocketAwardTipsView>(CampRedPocketAwardTipsView::kModuleName);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(t.ui().isOpened(CampRedPocketAwardTipsView::kModuleName));
    EXPECT_EQ(view->getType(), 3);
    for (const char* slot : {"imgGrid_1", "imgGrid_2"}) {
        EXPECT_NE(PropsGrid::findItem(*view->getWidget(slot)), nullptr) << slot;
    }
    t.ui().close(CampRedPocketAwardTipsView::kModuleName);
    t.advance(1.0);
    EXPECT_EQ(PropsGrid::findItem(*view->getWidget("imgGrid_1")), nullptr) << "cells go back at closing";
}

} // namespace
