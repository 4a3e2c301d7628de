/*
 * Operates the open pop-up through its widgets, with the clock moved by hand, and checks what
 * comes out: label texts, recorded use requests, link events, tip requests and the remaining
 * queue. PopUp extends GetResWorld with the listeners that collect these. A typical test calls
 * ready(), then loads unlocks or worn pieces, enters the scene, gains an item and taps. The two
 * table-driven tests build a new PopUp for each case, so no queue, countdown or recorded request
 * carries over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "GetResSupport.h"
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "core/utils/DynTable.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "game/event/Event.h"
#include "game/getResNotifi/view/PropsGetView.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/props/PropsConst.h"
#include "game/props/PropsEvents.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/skill/model/SkillManager.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"
#include "support/BusRecorder.h"

namespace {

using namespace getres;
namespace F = ModuleOpenConst::FunctionId;
namespace Slot = PropsConst::EquipSubType;

// The client lives in the base and is built before the members, so its bus exists when the
// recorder and the listeners attach to it.
struct PopUp : GetResWorld {
    BusRecorder bus{app.bus()};
    LinkLog links;
    PopUp() {
        // Past start-up's delayed step, so that the countdown's ticks are the only timers counted.
        app.advance(1.0);
        bus.listen(Event::USE_PROPS_BY_ID);
        app.bus().addEventListener<&LinkLog::onBag>(Event::OPEN_BAG_VIEW, &links);
        app.bus().addEventListener<&LinkLog::onAuction>(Event::OPEN_AUCTION_VIEW, &links);
    }
    // The countdown starts between frames; a short wait lines its ticks up with whole seconds
    // of the clock driven here.
    void settle() { app.advance(0.1); }
    // This and the next three helpers need an open pop-up, since view() is null otherwise; tests
    // assert it first where the opening itself is in question.
    std::string label() { return view()->getWidget<engine::Label>("btnLab")->getText(); }
    std::string num() { return view()->getWidget<engine::Label>("labNum")->getText(); }
    bool visible(const char* widget) { return view()->getWidget(widget)->isVisible(); }
    void tap(const char* widget) { app.tap(*view()->getWidget(widget)); }
    // Each entry is the event name, the item id and the count, so "USE_PROPS_BY_ID 1 7" asks to
    // use seven starting from item 1.
    std::vector<std::string> uses() { return bus.only("USE_PROPS_BY_ID"); }
    const std::vector<TipsHelper::TipsRequest>& tips() { return app.module<TipsHelper::TipsRequestLog>().requests; }
};

struct PopUpTest : ::testing::Test, PopUp {};

// ready() loads no worn equipment, so the sword meets an empty weapon slot and gets the wear
// countdown. After settle() the label is read at 0.1, 1.1, 2.1, 3.1 and 4.1 seconds, giving 5 down
// to 1, and the request goes out in the following second.
TEST_F(PopUpTest, EmptySlotCountsDownAndWearsOnTheFifthSecond) {
    ready();
    enterScene();
    gain({rec(1, kSword100, 1)});
    ASSERT_NE(view(), nullptr);
    settle();
    std::vector<std::string> labels{label()};
    EXPECT_EQ(view()->getWidget("btnUse")->getParamInt("audio_enable"), 0);
    for (int s = 1; s <= 4; ++s) {
        app.advance(1.0);
        labels.push_back(label());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"穿戴(5s)", "穿戴(4s)", "穿戴(3s)", "穿戴(2s)", "穿戴(1s)"}));
    EXPECT_TRUE(uses().empty());
    app.advance(1.0);
    EXPECT_EQ(uses(), std::vector<std::string>{"USE_PROPS_BY_ID 1 1"});
    // The sword is still in the bag, as no update removed it; the request alone takes the offer
    // off the queue.
    EXPECT_TRUE(queueTids().empty());
    EXPECT_EQ(view(), nullptr);
}

TEST_F(PopUpTest, BagUpdateRestartsTheCountdown) {
    ready();
    enterScene();
    gain({rec(1, kSword100, 1)});
    settle();
    app.advance(2.0);
    ASSERT_EQ(label(), "穿戴(3s)");
    // The scroll sorts below the sword, so the sword stays on show; the update itself sets the
    // countdown back to five.
    gain({rec(2, kScroll, 1)});
    EXPECT_EQ(label(), "穿戴(5s)");
    settle();
    app.advance(4.0);
    // By now 6.2 seconds have passed since the sword arrived, past its first five but only 4.1
    // since the restart. A countdown that had not restarted would have sent the request already.
    EXPECT_TRUE(uses().empty());
    app.advance(1.0);
    EXPECT_EQ(uses(), std::vector<std::string>{"USE_PROPS_BY_ID 1 1"});
}

TEST_F(PopUpTest, CloseStopsTheCountdown) {
    ready();
    enterScene();
    gain({rec(1, kSword100, 1)});
    app.advance(2.0);
    // Kept from before the close because view() returns null afterwards, while the window's timers
    // and button parameter still have to be checked.
    PropsGetView* shown = view();
    tap("btnClose");
    EXPECT_EQ(view(), nullptr);
    EXPECT_EQ(shown->timerCount(), 0u);
    EXPECT_FALSE(shown->getWidget("btnUse")->hasParam("audio_enable"));
    // Six seconds exceed the whole countdown, so a surviving timer would show up as a request.
    app.advance(6.0);
    EXPECT_TRUE(uses().empty());
    EXPECT_TRUE(queueTids().empty()) << "the close drops the offer; the item stays in the bag";
}

// The request names the first stack's id but counts across stacks of the template: 3 and 4 potions
// give 7 by default. Without a count row the request is for 1, even for 100 gems.
TEST(PopUpCount, TheRequestCarriesTheCountOfTheRow) {
    struct Case {
        const char* what;
        BagBaseManager::Records bag;
        std::function<void(PopUp&)> choose;
        bool numRow;
        std::string request;
    };
    const std::vector<Case> cases{
        {"no count row", {rec(1, kScroll, 1)}, {}, false, "USE_PROPS_BY_ID 1 1"},
        {"the template's total by default", {rec(1, kPotion, 3), rec(2, kPotion, 4)}, {}, true, "USE_PROPS_BY_ID 1 7"},
        {"the chosen count",
         {rec(1, kPotion, 3), rec(2, kPotion, 4)},
         [](PopUp& p) {
             // Two steps down from the total of 7 give the 5 in the expected request.
             p.tap("btnSub");
             p.tap("btnSub");
         },
         true,
         "USE_PROPS_BY_ID 1 5"},
        {"the gem has no count row",
         {rec(1, PropsConst::PropsTid::TavrinCoinGem, 100)},
         {},
         false,
         "USE_PROPS_BY_ID 1 1"},
        {"nor has a faction building token",
         {rec(1, PropsConst::PropsTid::CampBuildingExp1, 12)},
         {},
         false,
         "USE_PROPS_BY_ID 1 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PopUp p;
        p.ready();
        p.enterScene();
        p.gain(c.bag);
        ASSERT_NE(p.view(), nullptr);
        EXPECT_EQ(p.visible("numArea"), c.numRow);
        EXPECT_EQ(p.label(), "使用");
        // Cases that keep the default count leave the function empty, and calling an empty
        // std::function throws.
        if (c.choose) {
            c.choose(p);
        }
        p.tap("btnUse");
        EXPECT_EQ(p.uses(), std::vector<std::string>{c.request});
        EXPECT_TRUE(p.queueTids().empty());
    }
}

// The stack of 3 fixes the allowed range at 1 to 3. The test goes past both ends, first through
// the number pad and then through the step buttons.
TEST_F(PopUpTest, CountStaysWithinOneAndTheItemsCount) {
    ready();
    enterScene();
    gain({rec(1, kPotion, 3)});
    ASSERT_EQ(num(), "3");
    tap("imgNumBg");
    ASSERT_FALSE(tips().empty());
    ASSERT_EQ(tips().back().type, TipsConst::TipsType::NumberKeyborad);
    EXPECT_EQ(tips().back().anchor, view()->getWidget("imgNumBg"));
    // Copied out of the request log, so the callback stays usable when later requests are added or
    // the pad is closed.
    const auto pad = std::get<TipsConst::NumberKeyboradData>(tips().back().data);
    EXPECT_EQ(pad.min, 1);
    EXPECT_EQ(pad.max, 3);
    // 0 is below the minimum and becomes 1 with the toast 太少; 99 further down is above the maximum
    // and becomes 3 with 太多.
    pad.onChoose(0);
    EXPECT_EQ(num(), "1");
    app.advance(0.5);
    pad.onChoose(99);
    EXPECT_EQ(num(), "3");
    app.advance(0.5);
    EXPECT_EQ(app.toasts(), (std::vector<std::string>{"太少", "太多"}));
    // The steps clamp the same way; the first tap, beside the pad, closes it.
    app.tapCovered(*view()->getWidget("btnAdd"));
    tap("btnAdd");
    EXPECT_EQ(num(), "3");
    // Puts the count at the lower end, so the following step down has nothing left to take and
    // must stay at 1.
    pad.onChoose(1);
    tap("btnSub");
    EXPECT_EQ(num(), "1");
}

TEST_F(PopUpTest, ReplacementOpensTheBagAtTheTierWithTheEquipmentTip) {
    // The tier must match the gained sword's and the tier under which the worn one is loaded
    // below. With that, score 300 replaces the worn 100 in the weapon slot.
    app.module<RoleManager>().getRoleBaseVo().setZhuanShengLevel(1);
    ready();
    loadUnlocks({F::Bag});
    loadWorn({worn(80, kTier1Worn, Slot::Weapon)}, 1);
    enterScene();
    gain({rec(1, kTier1Sword, 1)});
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(label(), "替换");
    // An occupied slot starts no countdown; the player has to act.
    EXPECT_EQ(view()->getAutoWearLeft(), std::nullopt);
    tap("btnUse");
    ASSERT_EQ(links.bag.size(), 1u);
    ASSERT_TRUE(links.bag[0].has_value());
    // The tab parameter is the rebirth tier, here 1, so the bag opens where the new sword belongs.
    EXPECT_EQ(links.bag[0]->tabParam, DynValue(int64_t(1)));
    ASSERT_FALSE(tips().empty());
    EXPECT_EQ(tips().back().type, TipsConst::TipsType::NormalEquips);
    const auto& data = std::get<TipsConst::NormalEquipsData>(tips().back().data);
    EXPECT_EQ(data.item->getId(), 1);
    EXPECT_EQ(data.tipsSource, TipsConst::PropsTipsSource::Bag);
    EXPECT_EQ(data.sourceType, PropsConst::SourceType::Bag);
    EXPECT_TRUE(uses().empty()) << "nothing is worn from the pop-up";
    EXPECT_TRUE(queueTids().empty());
}

// The sword is for career 2 and listed in the auction catalogue, so with the auction unlocked the
// role of career 1 is offered a sale instead of a wear.
TEST_F(PopUpTest, AuctionTapDropsTheOffer) {
    ready();
    loadUnlocks({F::Auction});
    enterScene();
    gain({rec(1, kAuctionSword, 1)});
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(label(), "拍卖");
    EXPECT_TRUE(visible("auctionArea"));
    EXPECT_TRUE(visible("imgIconMask"));
    EXPECT_FALSE(visible("normalArea"));
    tap("btnAuctionUse");
    ASSERT_EQ(links.auction.size(), 1u);
    ASSERT_TRUE(links.auction[0].isTable());
    EXPECT_EQ(links.auction[0].tableValue()->get("tabType"), DynValue(int64_t(5)));
    ASSERT_FALSE(tips().empty());
    const auto& data = std::get<TipsConst::NormalEquipsData>(tips().back().data);
    EXPECT_EQ(data.tipsSource, TipsConst::PropsTipsSource::Auction);
    // Following the link is enough to drop the offer, although nothing was sold or used.
    EXPECT_TRUE(queueTids().empty());
    EXPECT_TRUE(uses().empty());
}

TEST(PopUpLabel, TheFirstMatchingRowNamesTheAction) {
    struct Case {
        const char* what;
        std::function<void(PopUp&)> set;
        int64_t tid;
        std::string label;
    };
    // Each setup runs after ready() and before the scene is entered, so unlocks, worn pieces and
    // skills are in place when the item arrives.
    const std::vector<Case> cases{
        {"auction candidate", [](PopUp& p) { p.loadUnlocks({F::Auction}); }, kAuctionSword, "拍卖"},
        {"equipment for an empty slot", {}, kSword100, "穿戴(5s)"},
        {"equipment replacing a worn piece", [](PopUp& p) { p.loadWorn({worn(80, kSword100, Slot::Weapon)}); },
         kSword200, "替换"},
        {"skill book",
         [](PopUp& p) {
             // The book needs both facts: which skill it raises, and that this skill can be raised
             // now.
             auto& skills = p.app.module<SkillManager>();
             skills.setUpgradePropsSkill(kSkillBook, kUpgradedSkill);
             skills.setSkillIdCanUpgrade(kUpgradedSkill, true);
         },
         kSkillBook, "升级"},
        {"the ordinary treasure map", [](PopUp& p) { p.loadUnlocks({F::Treasure}); },
         PropsConst::PropsTid::TreasureMapNormal, "挖宝"},
        {"anything else", {}, kScroll, "使用"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PopUp p;
        p.ready();
        if (c.set) {
            c.set(p);
        }
        p.enterScene();
        p.gain({rec(1, c.tid, 1)});
        ASSERT_NE(p.view(), nullptr);
        EXPECT_EQ(p.label(), c.label);
        // Comparing the template is enough because just one case gains kSword100; the replacement
        // case has it worn and gains kSword200.
        EXPECT_EQ(p.view()->getAutoWearLeft().has_value(), c.tid == kSword100);
    }
}

TEST_F(PopUpTest, NameShowsInTheQualityColour) {
    ready();
    enterScene();
    gain({rec(1, kScroll, 1)});
    ASSERT_NE(view(), nullptr);
    const PropsVo& shown = *view()->getShowVo();
    // The colour is read from the shown item, so the test checks that the label uses it without
    // fixing a colour value.
    EXPECT_EQ(view()->getWidget<engine::RichLabel>("labName")->getText(),
              "<font color = '" + shown.getColorStrForLabel() + "'>卷轴</font>");
}

TEST_F(PopUpTest, BatchUseEquipmentWithoutCatalogueEntryIsUsed) {
    ready();
    enterScene();
    // The item is in no bag and no queue; handing it to the model opens the pop-up by itself.
    // Lacking a catalogue entry, it gets the plain use label although it is a sword, and the tap
    // sends a use request.
    model().setBatchUseVo(item(5, kNoEntrySword));
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(label(), "使用");
    tap("btnUse");
    EXPECT_EQ(uses(), std::vector<std::string>{"USE_PROPS_BY_ID 5 1"});
    // The use clears the batch item as well; it is what kept the pop-up open, since the queue is
    // empty.
    EXPECT_EQ(model().getBatchUseVo(), nullptr);
    EXPECT_EQ(view(), nullptr);
}

// The scroll is in the bag before the scene is entered, so the pop-up opens from the queue built
// at entry. The stored point is the centre of the item cell in screen coordinates.
TEST_F(PopUpTest, BuildStoresTheItemCellPoints) {
    ready({rec(1, kScroll, 1)});
    enterScene();
    ASSERT_NE(view(), nullptr);
    const auto cell = view()->getPropsItem();
    ASSERT_TRUE(model().getPropsItemPos().has_value());
    EXPECT_EQ(*model().getPropsItemPos(),
              cell->convertToScreen({cell->getSize().width / 2, cell->getSize().height / 2}));
}

} // namespace
