/*
 * Drives the costume windows of a running client and checks what they show and send: the atlas,
 * the window for an obtained costume and the expiry window. Tests deliver costume lists, bag
 * contents or single server messages, open a window and tap its widgets. They then read the
 * widgets back, together with the messages on the wire, the toasts and the recorded
 * role-information requests. State mostly arrives before the window is filled; where it arrives
 * later, the test checks that an open window follows it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FashionProtocol.pb.h"
#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "fashion/FashionTestSupport.h"
#include "game/common/MainUIConst.h"
#include "game/common/ThingTipIcon.h"
#include "game/common/model/MainUIManager.h"
#include "game/common/view3D/View3DModelComponent.h"
#include "game/event/Event.h"
#include "game/fashion/FashionController.h"
#include "game/fashion/FashionEvents.h"
#include "game/fashion/view/FashionExpireView.h"
#include "game/fashion/view/FashionGetView.h"
#include "game/fashion/view/FashionMapView.h"
#include "game/model/ViewModelConst.h"
#include "game/props/PropsEvents.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/role/RoleInfoConsts.h"
#include "game/role/model/RoleManager.h"
#include "game/tip/PropsGrid.h"
#include "support/client/StageDrag.h"

namespace {

using namespace fashiontest;
namespace P = FashionProtocol;
using Limit = FashionConst::LimitType;

// Kept apart from the gtest class so that the table test can build a fresh client for each case.
// The bus is given the address of roleInfo, so the destructor takes the listener off while both
// the member and the bus of the base class still exist.
struct WindowsFixture : FashionFixture {
    RoleInfoEar roleInfo;

    WindowsFixture() {
        roleInfo.t = &t;
        t.bus().addEventListener<&RoleInfoEar::on>(Event::OPEN_ROLE_INFO_VIEW, &roleInfo);
    }
    ~WindowsFixture() { t.bus().removeEventListener<&RoleInfoEar::on>(Event::OPEN_ROLE_INFO_VIEW, &roleInfo); }

    // Opens the window without choosing a part; a test calls setData afterwards to fill it.
    FashionMapView& atlas() {
        auto* view = dynamic_cast<FashionMapView*>(t.ui().open(FashionMapView::kModuleName));
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // Searches below rightArea, so a list cell's widget of the same name cannot be picked up by
    // accident.
    engine::Widget::Ptr right(FashionMapView& v, std::string_view name) {
        return v.getWidget("rightArea")->seekByName(name);
    }
    // The widget must be a label, a button or a rich label: the first two are tried in turn, and
    // what remains is read as a rich label.
    std::string text(const engine::Widget::Ptr& w) {
        if (auto l = std::dynamic_pointer_cast<engine::Label>(w)) {
            return l->getText();
        }
        if (auto b = std::dynamic_pointer_cast<engine::Button>(w)) {
            return b->getTitleText();
        }
        return std::dynamic_pointer_cast<engine::RichLabel>(w)->getText();
    }
    size_t clicks() { return wire->sent<P::CS_FASHION_CLICK>(); }
    // Hidden cells are left out, so the result is the visible list in the order of the view's
    // cells.
    std::vector<int64_t> shownTids(const FashionMapView& v) {
        std::vector<int64_t> out;
        for (const auto& cell : v.getCells()) {
            if (cell->isVisible()) {
                out.push_back(cell->getParamInt("tid"));
            }
        }
        return out;
    }
    // An icon type without an entry in the state list counts as not shown, the same as an entry
    // set to false.
    bool hudIcon() {
        const auto& states = t.module<MainUIManager>().getMainTipIconStateList();
        auto it = states.find(MainUIConst::MianTipIconType::FashionExpire);
        return it != states.end() && it->second;
    }
};

struct FashionWindows : ::testing::Test, WindowsFixture {};

TEST_F(FashionWindows, TheMaterialAndTheOperateButtonFollowTheBag) {
    const FashionBaseVo& timed = *m().getBaseVoByTid(1104);
    struct Case {
        const char* name;
        std::map<int64_t, int64_t> held;
        std::optional<KeyValueVo> material;
    };
    // Costume 1104 can be activated by the permanent item 2111005 or the timed item 2111008. The
    // permanent one is chosen when both or neither are held; the timed one is chosen when it alone
    // is in the bag.
    const std::vector<Case> cases = {
        {"nothing held", {}, KeyValueVo(2111005, 1)},
        {"the permanent item held", {{2111005, 1}, {2111008, 1}}, KeyValueVo(2111005, 1)},
        {"only the timed item held", {{2111008, 1}}, KeyValueVo(2111008, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case is const, so the lookup cannot insert a default; an absent tid is tested first
        // and counts as 0.
        auto held = [&](int64_t tid) { return c.held.count(tid) ? c.held.at(tid) : 0; };
        EXPECT_EQ(FashionMapView::chooseMaterial(timed, m(), held), c.material);
    }
    // Without a timed item the permanent one stands whatever is held.
    auto none = [](int64_t) { return int64_t(0); };
    EXPECT_EQ(FashionMapView::chooseMaterial(*m().getBaseVoByTid(1102), m(), none), KeyValueVo(2111003, 1));
    // An active permanent costume takes the next star's cost.
    info({rec(1104, 3)});
    // The owned costume is passed here instead of the base one because its star sets the cost: at
    // three stars the next one takes 3 of item 2111005.
    EXPECT_EQ(FashionMapView::chooseMaterial(*m().getDataByTid(1104), m(), none), KeyValueVo(2111005, 3));

    using A = FashionMapView::OperateAction;
    // Without a material there is no action, even with 5 held. Against a cost of 3, holding 2 is
    // not enough and holding exactly 3 is. The last argument matters once the count suffices: true
    // raises the star, false uses the item.
    EXPECT_EQ(FashionMapView::decideOperate(std::nullopt, 5, true), A::None);
    EXPECT_EQ(FashionMapView::decideOperate(KeyValueVo(2111005, 3), 2, true), A::NotEnough);
    EXPECT_EQ(FashionMapView::decideOperate(KeyValueVo(2111005, 3), 3, true), A::Upgrade);
    EXPECT_EQ(FashionMapView::decideOperate(KeyValueVo(2111005, 1), 1, false), A::Use);
}

TEST_F(FashionWindows, TheAtlasListsThePartAndTheTabsSwitchIt) {
    info({rec(1104, 2), rec(1102, 1, 0, true)});
    FashionMapView& v = atlas();
    v.setData(Type::Cloth);
    // The worn costume leads, the other owned one follows, and 1101 and 1103, which have no
    // record, come last.
    EXPECT_EQ(shownTids(v), (std::vector<int64_t>{1102, 1104, 1101, 1103}));
    // No tid was given, so the first cell is selected. Selecting sends one CS_FASHION_CLICK, and
    // the counts below build on that one.
    EXPECT_EQ(v.getNowSelectTid(), 1102);
    EXPECT_EQ(clicks(), 1u);
    // Four visible cells take two rows, so exactly two row backgrounds may show.
    EXPECT_EQ(std::count_if(v.getRowBgs().begin(), v.getRowBgs().end(), [](auto& b) { return b->isVisible(); }), 2);
    const auto& cell = v.getCells()[0];
    EXPECT_TRUE(cell->seekByName("imgSelect")->isVisible());
    EXPECT_TRUE(cell->seekByName("imgIsWear")->isVisible());
    EXPECT_FALSE(v.getCells()[1]->seekByName("imgSelect")->isVisible());
    EXPECT_TRUE(v.getCells()[1]->seekByName("starArea")->isVisible());
    EXPECT_TRUE(v.getCells()[3]->seekByName("noActiveArea")->isVisible());
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Button>(v.getTabBtn(Type::Cloth))->getTextureNormal(),
              "component2.Btn_68.png");
    // The shown part's tab does nothing.
    t.tap(*v.getTabBtn(Type::Cloth));
    EXPECT_EQ(clicks(), 1u);
    t.tap(*v.getTabBtn(Type::Hair));
    EXPECT_EQ(v.getNowSelectType(), Type::Hair);
    // The cells belong to one view, so the single entry also shows that the cells of the former
    // part are hidden.
    EXPECT_EQ(shownTids(v), std::vector<int64_t>{1301});
    EXPECT_EQ(v.getNowSelectTid(), 1301);
    EXPECT_EQ(clicks(), 2u);
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Button>(v.getTabBtn(Type::Cloth))->getTextureNormal(), "");
    // A tapped cell becomes the selection and asks for its powers.
    v.setData(Type::Cloth);
    t.tap(*v.getCells()[1]);
    EXPECT_EQ(v.getNowSelectTid(), 1104);
    // Looks at the last request alone, since refilling the window just before may have sent one
    // too.
    EXPECT_EQ(wire->sentOf<P::CS_FASHION_CLICK>().back().id(), 1104);
    P::SC_FASHION_CLICK reply;
    reply.set_tid(1104);
    reply.set_fight(800);
    reply.set_fight_next_star(950);
    receive(reply);
    EXPECT_EQ(text(right(v, "labTotalFight")), "800");
    EXPECT_TRUE(right(v, "fightArea")->seekByName("addArea")->isVisible());
    // The increase is the difference between the two powers in the reply: 950 - 800 = 150.
    EXPECT_EQ(text(right(v, "labAdd")), "150");
}

TEST_F(FashionWindows, AutoSelectJumpsToTheFirstPartWithARedDot) {
    FashionMapView& v = atlas();
    // Nothing is held, so no part has a red dot and auto-select leaves the given part and tid as
    // they are.
    v.setData(Type::Cloth, 1102, true);
    EXPECT_EQ(v.getNowSelectType(), Type::Cloth);
    EXPECT_EQ(v.getNowSelectTid(), 1102);
    // Head and Cloth red: the head part comes first in the walk.
    bag({{2141004, 1}, {2111004, 1}});
    // Pants is asked for although its items are not in the bag, so ending on Head can only come
    // from auto-select.
    v.setData(Type::Pants, std::nullopt, true);
    auto badge = [&](Type type) {
        // A tab may have no badge area at all; that counts as no badge, like a hidden one.
        auto area = v.getTabBtn(type)->seekByName(ThingTipIcon::kAreaName);
        return area != nullptr && area->isVisible();
    };
    EXPECT_TRUE(badge(Type::Head));
    EXPECT_TRUE(badge(Type::Cloth));
    EXPECT_FALSE(badge(Type::Hair));
    EXPECT_EQ(v.getNowSelectType(), Type::Head);
    EXPECT_EQ(v.getNowSelectTid(), 1403);
    EXPECT_EQ(wire->sentOf<P::CS_FASHION_CLICK>().back().id(), 1403);
    // Switching to Cloth selects its first red cell.
    t.tap(*v.getTabBtn(Type::Cloth));
    // 1103 is the costume whose item, 2111004, lies in the bag. No auto-select flag is passed on
    // this path, so a tab tap looks for a red cell by itself.
    EXPECT_EQ(v.getNowSelectTid(), 1103);
}

TEST(FashionWindowsTable, TheRightPanelByOwnedState) {
    struct Case {
        const char* name;
        std::vector<P::pt_fashion> records;
        std::vector<std::pair<int64_t, int64_t>> bag;
        int64_t tid;
        std::optional<std::string> status;
        int starsShown; // 0: no star row
        int starsLit;
        std::optional<std::string> time;
        std::optional<KeyValueVo> material; // none: no operate area
        std::string button;
        bool max;
    };
    // The two timed cases sit on either side of the switch from hours to days: 90000 seconds are
    // 25 hours and read as one day, while 86400 seconds are exactly 24 hours and still read as
    // hours. A costume that cannot gain stars shows a status text in place of the star row. Its
    // operate area disappears once it is owned, as it does for a costume at five stars.
    const std::vector<Case> cases = {
        {"not owned", {}, {}, 1103, "未激活", 0, 0, std::nullopt, KeyValueVo(2111004, 1), "激活", false},
        {"owned single-star", {rec(1102)}, {}, 1102, "该时装无法升星", 0, 0, "永久", std::nullopt, "", false},
        {"owned at five", {rec(1104, 5)}, {}, 1104, std::nullopt, 5, 5, "永久", std::nullopt, "", true},
        {"owned permanent at two", {rec(1104, 2)}, {}, 1104, std::nullopt, 5, 2, "永久", KeyValueVo(2111005, 2), "升星", false},
        {"timed at two", {rec(1104, 2, kNow + 90000)}, {{2111008, 1}}, 1104, std::nullopt, 5, 2, "1天后过期",
         KeyValueVo(2111008, 1), "激活", false},
        {"timed single-star", {rec(1101, 1, kNow + 86400)}, {}, 1101, "该时装无法升星", 0, 0, "24小时后过期",
         std::nullopt, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new client for each case keeps the records, bag and open window of one case from
        // reaching the next.
        WindowsFixture f;
        f.bag(c.bag);
        f.info(c.records);
        FashionMapView& v = f.atlas();
        // The remaining time is read against the server clock at the refresh.
        f.t.ctx().gameManager().setServerTime(kNow);
        v.setData(Type::Cloth, c.tid);
        EXPECT_EQ(f.text(f.right(v, "labName")), std::string(f.m().getDataByTid(c.tid)->getName()));
        EXPECT_EQ(f.right(v, "labNoActive")->isVisible(), c.status.has_value());
        if (c.status) {
            EXPECT_EQ(f.text(f.right(v, "labNoActive")), *c.status);
        }
        const auto starRow = f.right(v, "rightStarArea");
        EXPECT_EQ(starRow->isVisible(), c.starsShown > 0);
        if (c.starsShown > 0) {
            int shown = 0;
            int lit = 0;
            for (int i = 1; i <= 5; ++i) {
                auto star = starRow->seek<engine::Picture>("imgStar" + std::to_string(i));
                shown += star->isVisible();
                // A star counts as lit when it is visible and has the lit texture, so a hidden
                // star left with that texture does not spoil the count.
                lit += star->isVisible() && star->getTexture() == "common2.Icon_55.png";
            }
            EXPECT_EQ(shown, c.starsShown);
            EXPECT_EQ(lit, c.starsLit);
        }
        EXPECT_EQ(f.right(v, "timeLimitArea")->isVisible(), c.time.has_value());
        if (c.time) {
            EXPECT_EQ(f.text(f.right(v, "labTimeLimit")), *c.time);
        }
        EXPECT_EQ(f.right(v, "operateArea")->isVisible(), c.material.has_value());
        EXPECT_EQ(v.getMaterial(), c.material);
        // The grid exists exactly when there is a material, so the branch below may use it without
        // a check of its own.
        EXPECT_EQ(v.getMaterialGrid() != nullptr, c.material.has_value());
        if (c.material) {
            EXPECT_EQ(f.text(f.right(v, "btnOperate")), c.button);
            EXPECT_EQ(v.getMaterialGrid()->getVo(),
                      f.t.module<PropsManager>().getPropsBaseVoByTid(c.material->getKey()));
        }
        EXPECT_EQ(f.right(v, "maxArea")->isVisible(), c.max);
    }
}

TEST_F(FashionWindows, AttributeRowsShowTheNextStarsIncrease) {
    info({rec(1104, 2)});
    FashionMapView& v = atlas();
    v.setData(Type::Cloth, 1104);
    size_t shown = 0;
    for (const auto& row : v.getAttRows()) {
        if (!row->isVisible()) {
            continue;
        }
        ++shown;
        EXPECT_TRUE(row->seekByName("addArea")->isVisible());
    }
    // The count also keeps the loop honest: with no visible row, the check inside would never run
    // and the test would pass for nothing.
    EXPECT_EQ(shown, 6u);
    // Not owned: the star-1 attributes, no increase.
    v.setData(Type::Cloth, 1103);
    shown = 0;
    for (const auto& row : v.getAttRows()) {
        if (row->isVisible()) {
            ++shown;
            EXPECT_FALSE(row->seekByName("addArea")->isVisible());
        }
    }
    // The same view showed six rows a moment ago, so four now also proves that the surplus rows
    // were hidden.
    EXPECT_EQ(shown, 4u);
}

TEST_F(FashionWindows, TheOperateButtonActivatesRaisesOrPointsToTheItem) {
    FashionMapView& v = atlas();
    v.setData(Type::Cloth, 1104);
    // Listens before the first tap, so that the empty record after it means the tap really
    // requested no use.
    BusRecorder uses(t.bus(), Event::DIRECT_USE_PROPS_BY_TID);
    t.tap(*right(v, "btnOperate"));
    EXPECT_EQ(t.toasts(), std::vector<std::string>{"烈火魔纹(永久)不足"});
    EXPECT_TRUE(uses.lines.empty());
    // One piece covers the activation cost of 1. The window stays open and is not refilled by the
    // test, so the next tap has to work with the new bag count.
    bag({{2111005, 1}});
    t.tap(*right(v, "btnOperate"));
    EXPECT_EQ(uses.lines, std::vector<std::string>{"DIRECT_USE_PROPS_BY_TID 2111005 nil"});
    // Owning the costume turns the same button from using the item into raising the star. At one
    // star the cost is again 1, so the piece already in the bag is enough and the bag need not
    // change.
    info({rec(1104, 1)});
    EXPECT_EQ(v.getMaterial(), KeyValueVo(2111005, 1));
    t.tap(*right(v, "btnOperate"));
    // Stops the test here if nothing was sent, because the next line reads the first message.
    ASSERT_EQ(wire->sent<P::CS_FASHION_UPGRADE>(), 1u);
    EXPECT_EQ(wire->sentOf<P::CS_FASHION_UPGRADE>()[0].id(), 1104);
}

TEST_F(FashionWindows, ABagChangeOnlyRecountsTheMaterial) {
    FashionMapView& v = atlas();
    v.setData(Type::Cloth, 1103);
    const std::string before = text(right(v, "labNum"));
    // The count is coloured ff3333 while too few are held and 74fd54 once there are enough.
    EXPECT_NE(before.find("ff3333"), std::string::npos);
    const size_t clicksBefore = clicks();
    bag({{2111004, 3}});
    EXPECT_EQ(v.getMaterial(), KeyValueVo(2111004, 1));
    const std::string after = text(right(v, "labNum"));
    EXPECT_NE(after.find("74fd54"), std::string::npos);
    // The number between the tags is the amount held, 3, and not the cost, which stays 1.
    EXPECT_NE(after.find(">3<"), std::string::npos);
    // An unchanged count shows that the bag change neither selected the costume again nor asked
    // the server for its powers.
    EXPECT_EQ(clicks(), clicksBefore);
}

TEST_F(FashionWindows, AStarUpEffectPlaysOnlyForTheSelectedCostume) {
    info({rec(1104, 2), rec(1102)});
    FashionMapView& v = atlas();
    v.setData(Type::Cloth, 1104);
    // The event below reports star 3, so the effect is expected on the third star picture.
    const auto star3 = right(v, "rightStarArea")->seekByName("imgStar3");
    // Both costumes are owned and 1102 comes before 1104, so the cell of 1104 is the second one.
    // The assertion below stops the test if that order ever changes, since the child counts would
    // then belong to another costume.
    const auto cell = v.getCells()[1];
    ASSERT_EQ(cell->getParamInt("tid"), 1104);
    const size_t starChildren = star3->getChildrenCount();
    const size_t cellChildren = cell->getChildrenCount();
    // The event goes straight onto the bus without a new record, so a change in the number of
    // children comes from the effect and not from a refreshed list.
    t.bus().dispatchEvent(Event::FASHION_UPGRADE_SUCCESS, int64_t(1102), 3);
    EXPECT_EQ(star3->getChildrenCount(), starChildren);
    EXPECT_EQ(cell->getChildrenCount(), cellChildren);
    // Exactly one child is added to the star and one to the cell, so an effect played twice would
    // fail as well.
    t.bus().dispatchEvent(Event::FASHION_UPGRADE_SUCCESS, int64_t(1104), 3);
    EXPECT_EQ(star3->getChildrenCount(), starChildren + 1);
    EXPECT_EQ(cell->getChildrenCount(), cellChildren + 1);
}

TEST_F(FashionWindows, AnActivatedHairCostumeReplacesOnlyTheHair) {
    P::SC_FASHION_ACTIVE_SUCC msg;
    msg.set_id(1301);
    receive(msg);
    auto* view = dynamic_cast<FashionGetView*>(t.ui().getOpenedUI(FashionController::kGetView));
    ASSERT_NE(view, nullptr);
    // Starts from the role's present look and changes the hair alone; comparing the whole
    // appearance then catches a costume that also alters another part.
    AvatarAppearance expected = ViewModelConst::getRoleModeParams(t.module<RoleManager>());
    expected.hair = 1301;
    EXPECT_EQ(view->getModel()->getAppearance(), expected);
    EXPECT_EQ(t.soundsPlayed().back(), "sound/ui/ui_sz_jihuo.ogg");
    // Before the live record: no combat power and no attributes.
    EXPECT_FALSE(view->getWidget("fightArea")->isVisible());
    // Delivered while the window is open: it has to pick up the live record by itself and show the
    // record's power of 321 and four attribute rows.
    info({rec(1301, 1, 0, false, 0, 321)});
    EXPECT_TRUE(view->getWidget("fightArea")->isVisible());
    EXPECT_EQ(view->getWidget<engine::Label>("labFight")->getText(), "321");
    EXPECT_EQ(std::count_if(view->getAttRows().begin(), view->getAttRows().end(), [](auto& r) { return r->isVisible(); }),
              4);
    // The message above covers the hair. These calls check the other parts on an empty appearance:
    // Head sets head, Pants sets leg and Cloth sets body.
    EXPECT_EQ(FashionGetView::composeFigure({}, Type::Head, 9).head, 9);
    EXPECT_EQ(FashionGetView::composeFigure({}, Type::Pants, 9).leg, 9);
    EXPECT_EQ(FashionGetView::composeFigure({}, Type::Cloth, 9).body, 9);
}

TEST_F(FashionWindows, ADragAcrossTheObtainedWindowsStageTurnsTheRole) {
    P::SC_FASHION_ACTIVE_SUCC msg;
    msg.set_id(1102);
    receive(msg);
    auto* view = dynamic_cast<FashionGetView*>(t.ui().getOpenedUI(FashionController::kGetView));
    ASSERT_NE(view, nullptr);
    // The drag helper is handed the scene root by reference, so it must exist before it is
    // dereferenced.
    ASSERT_NE(view->getModel()->getSceneRoot(), nullptr);
    expectTurnsUnderDrag(t, *view->getWidget("modelArea"), *view->getModel()->getSceneRoot());
}

TEST_F(FashionWindows, TwoActivationsLeaveOneWindowWithTheSecond) {
    P::SC_FASHION_ACTIVE_SUCC first;
    first.set_id(1102);
    receive(first);
    // Kept for comparison: the same pointer after the second activation shows that the open window
    // was reused, not joined by another.
    View* opened = t.ui().getOpenedUI(FashionController::kGetView);
    P::SC_FASHION_ACTIVE_SUCC second;
    second.set_id(1403);
    receive(second);
    EXPECT_EQ(t.ui().getOpenedUI(FashionController::kGetView), opened);
    EXPECT_EQ(dynamic_cast<FashionGetView*>(opened)->getNowId(), 1403);
    EXPECT_EQ(opened->getWidget<engine::Label>("labName")->getText(), "帅气");
}

TEST_F(FashionWindows, WearingClosesTheObtainedWindowAndTheAtlas) {
    // The atlas must be open beforehand, or finding it closed at the end would prove nothing.
    atlas().setData(Type::Cloth);
    P::SC_FASHION_ACTIVE_SUCC msg;
    msg.set_id(1102);
    receive(msg);
    View* view = t.ui().getOpenedUI(FashionController::kGetView);
    ASSERT_NE(view, nullptr);
    t.tap(*view->getWidget("btnWear"));
    EXPECT_EQ(t.ui().getOpenedUI(FashionController::kGetView), nullptr);
    EXPECT_EQ(t.ui().getOpenedUI(FashionMapView::kModuleName), nullptr);
    ASSERT_EQ(wire->sent<P::CS_FASHION_WEAR>(), 1u);
    EXPECT_EQ(wire->sentOf<P::CS_FASHION_WEAR>()[0].id(), 1102);
    EXPECT_TRUE(t.toasts().empty());
}

TEST_F(FashionWindows, TheObtainedWindowsCloseLeadsToTheCostumeTab) {
    P::SC_FASHION_ACTIVE_SUCC msg;
    msg.set_id(1102);
    receive(msg);
    t.tap(*t.ui().getOpenedUI(FashionController::kGetView)->getWidget("btnClose"));
    EXPECT_EQ(t.ui().getOpenedUI(FashionController::kGetView), nullptr);
    ASSERT_EQ(roleInfo.opens.size(), 1u);
    EXPECT_EQ(roleInfo.opens[0].first, RoleInfoConsts::TabType::Fashion.type);
    // The request carries the item and not the costume: 2111003 is the permanent item of costume
    // 1102.
    EXPECT_EQ(roleInfo.opens[0].second, 2111003);
}

TEST_F(FashionWindows, TheExpiryWindowClearsTheReminderHoweverItCloses) {
    // Both records ran out ten seconds before kNow. The reminder for each is raised by its own
    // SC_FASHION_OUTDATE message below.
    info({rec(1101, 1, kNow - 10, false, 1, 250), rec(1104, 2, kNow - 10)});
    P::SC_FASHION_OUTDATE outdate;
    outdate.set_id(1101);
    receive(outdate);
    EXPECT_TRUE(hudIcon());
    t.bus().dispatchEvent(Event::OPEN_FASHION_EXPIRE_VIEW);
    auto* view = dynamic_cast<FashionExpireView*>(t.ui().getOpenedUI(FashionController::kExpireView));
    ASSERT_NE(view, nullptr);
    // The window offers the timed item of 1101, one piece of 2111002, while the power of 250 below
    // comes from the expired record.
    EXPECT_EQ(view->getItem(), KeyValueVo(2111002, 1));
    ASSERT_NE(view->getPropsGrid(), nullptr);
    EXPECT_EQ(view->getPropsGrid()->getVo()->getTid(), 2111002);
    EXPECT_EQ(view->getWidget<engine::Label>("labName")->getText(), "极限运动");
    EXPECT_EQ(view->getWidget<engine::Label>("labFight")->getText(), "250");
    t.tap(*view->getWidget("btnCancel"));
    EXPECT_EQ(t.ui().getOpenedUI(FashionController::kExpireView), nullptr);
    EXPECT_EQ(m().getExpireRemindTid(), std::nullopt);
    EXPECT_FALSE(hudIcon());
    // A later expiry brings the icon back; closing by the manager clears it too.
    outdate.set_id(1104);
    receive(outdate);
    EXPECT_TRUE(hudIcon());
    t.bus().dispatchEvent(Event::OPEN_FASHION_EXPIRE_VIEW);
    // No button is tapped on this path, so clearing the reminder has to be tied to the closing
    // itself and not to the cancel button.
    t.ui().close(FashionController::kExpireView);
    EXPECT_FALSE(hudIcon());
    // Neither cancelling nor closing by the manager may lead on to the role-information window;
    // that belongs to the check button.
    EXPECT_TRUE(roleInfo.opens.empty());
}

TEST_F(FashionWindows, TheCheckButtonOpensTheCostumeTabWithTheTimedItemAfterClearing) {
    info({rec(1104, 1, kNow - 10)});
    P::SC_FASHION_OUTDATE outdate;
    outdate.set_id(1104);
    receive(outdate);
    t.bus().dispatchEvent(Event::OPEN_FASHION_EXPIRE_VIEW);
    t.tap(*t.ui().getOpenedUI(FashionController::kExpireView)->getWidget("btnCheck"));
    ASSERT_EQ(roleInfo.opens.size(), 1u);
    EXPECT_EQ(roleInfo.opens[0].first, RoleInfoConsts::TabType::Fashion.type);
    // The timed item 2111008 is passed on, not the permanent 2111005 that also belongs to costume
    // 1104.
    EXPECT_EQ(roleInfo.opens[0].second, 2111008);
    // Read at the moment of the request: the reminder must already be empty by then, not just
    // after the tap has finished.
    EXPECT_EQ(roleInfo.reminderAtOpen[0], std::nullopt);
    EXPECT_FALSE(hudIcon());
}

TEST_F(FashionWindows, TheExpiryWindowShowsWhatExistsOfAReminderWithoutATimedItem) {
    // A permanent costume without a live record.
    m().setExpireRemindTid(1102);
    t.bus().dispatchEvent(Event::OPEN_FASHION_EXPIRE_VIEW);
    auto* view = dynamic_cast<FashionExpireView*>(t.ui().getOpenedUI(FashionController::kExpireView));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getItem(), std::nullopt);
    // The grid itself is still there but holds no item, and the power below falls back to 0.
    EXPECT_EQ(view->getPropsGrid()->getVo(), nullptr);
    EXPECT_EQ(view->getWidget<engine::Label>("labName")->getText(), "城市精英");
    EXPECT_EQ(view->getWidget<engine::Label>("labFight")->getText(), "0");
    t.tap(*view->getWidget("btnCheck"));
    ASSERT_EQ(roleInfo.opens.size(), 1u);
    // The check button still asks for the role-information window, but without a tid, since there
    // is no timed item to point to.
    EXPECT_EQ(roleInfo.opens[0].second, std::nullopt);
    EXPECT_EQ(m().getExpireRemindTid(), std::nullopt);
}

} // namespace
