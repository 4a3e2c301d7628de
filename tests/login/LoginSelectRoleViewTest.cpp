/*
 * Tests the role selection screen by feeding a role list into the login data, opening the view
 * through RoleKit and tapping its widgets. The list goes in before the view opens, because the
 * filling at opening picks the selected slot. From that selection follow the slot highlights, the
 * combat power, the model on the 3D stage and the role that enter or delete acts on. Results are
 * read back from the view, the recorded events and the scene manager's hold count.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/global/GameConfig.h"
#include "game/pool/ObjectPool.h"
#include "game/scene/components/renderer/model/AttachPartModelComponent.h"
#include "game/scene/components/renderer/model/ModelComponent.h"
#include "login/RoleScreensKit.h"

using rolekit::Role;

namespace {

// A null widget counts as hidden, so a false result does not prove that the widget exists.
bool shown(const std::shared_ptr<engine::Widget>& w) { return w && w->isVisible(); }

} // namespace

TEST(LoginSelectRoleView, TheSelectionFollowsTheNewRoleThenTheLastLoginInSlotOrder) {
    struct Case {
        const char* name;
        int roles;
        std::optional<int64_t> lastLogin;
        std::optional<int64_t> newRole;
        // Counts from 0, while the case names count slots from 1: "slot 3" is selected 2. It holds
        // a value in every case here, since the model check below dereferences it.
        std::optional<int> selected;
        // Whether opening the view uses up the stored new role id. That happens when the new role
        // is the one that gets selected.
        bool newRoleCleared;
    };
    // The first slot matching either id wins. With last login 101 and new role 102, slot 0 matches
    // the last login first, so the new role is not reached and its id stays stored. With last
    // login 103 and new role 101, slot 0 matches the new role and the id is cleared. Without a
    // match slot 0 is taken.
    const Case cases[] = {
        {"one role", 1, std::nullopt, std::nullopt, 0, false},
        {"last login in slot 3", 3, 103, std::nullopt, 2, false},
        {"a last login matching nothing", 3, 999, std::nullopt, 0, false},
        {"the new role in slot 2 after the last login in slot 1", 3, 101, 102, 0, false},
        {"the new role in slot 1", 3, 103, 101, 0, true},
        {"the new role in slot 3 and no last login", 3, std::nullopt, 103, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoleKit k;
        std::vector<Role> list;
        for (int i = 0; i < c.roles; ++i) {
            // Ids run 101, 102, 103 by slot, which lets the cases name a slot by its id; the sexes
            // alternate 1, 2, 1.
            list.push_back({.id = 101 + i, .sex = 1 + i % 2});
        }
        k.roles(list, c.lastLogin);
        k.login().setNewRoleId(c.newRole);
        LoginSelectRoleView* v = k.openSelect();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->getSelectedSlot(), c.selected);
        EXPECT_EQ(k.login().getNewRoleId().has_value(), c.newRole && !c.newRoleCleared);
        // Runs over the slots past the list too: they must show the empty area and keep the
        // unselected sizes.
        for (int i = 0; i < LoginSelectRoleView::ROLE_COUNT; ++i) {
            const auto& slot = v->getSlot(i);
            EXPECT_EQ(shown(slot.haveArea), i < c.roles) << i;
            EXPECT_EQ(shown(slot.noArea), i >= c.roles) << i;
            EXPECT_EQ(shown(slot.imgSelectBg), c.selected == i) << i;
            EXPECT_EQ(shown(slot.imgNoSelectBg), c.selected != i) << i;
            EXPECT_EQ(slot.labName->getFontSize(), c.selected == i ? 22 : 20) << i;
            EXPECT_EQ(slot.labLv->getFontSize(), c.selected == i ? 20 : 18) << i;
            EXPECT_EQ(slot.imgHeadIcon->getScale().x, c.selected == i ? 0.4 : 0.35) << i;
            EXPECT_EQ(slot.imgCamp->getScale().x, c.selected == i ? 1 : 0.95) << i;
            EXPECT_EQ(slot.imgBg->getScale().x, c.selected == i ? 1 : 0.9) << i;
        }
        ASSERT_NE(v->getModel(), nullptr);
        ASSERT_NE(v->getModel()->getShowModel(), nullptr);
        // The node is named after the role id, not the slot: selected 2 gives "model_node103".
        EXPECT_NE(v->getModel()->getSceneRoot()->getChild("model_node" + std::to_string(101 + *c.selected)), nullptr);
    }
}

TEST(LoginSelectRoleView, ASlotShowsTheRoleAndTheSelectedOneItsCombatPowerInShortForm) {
    struct Case {
        int64_t fight;
        const char* text;
    };
    // From 100000 on the power is given in units of 10000 and cut, not rounded: 123459 is 12.3459
    // units and reads 12.34. Whole units carry no decimals, and 99999 is still written out in
    // full.
    const Case cases[] = {{100000, "10万"}, {123459, "12.34万"}, {2500000, "250万"}, {99999, "99999"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        RoleKit k;
        k.roles(
            {{.id = 5, .nick = "剑客", .lvl = 37, .career = 2, .sex = 2, .camp = 3, .fight = c.fight, .avatar = 2001}});
        LoginSelectRoleView* v = k.openSelect();
        const auto& slot = v->getSlot(0);
        EXPECT_EQ(slot.labName->getText(), "剑客");
        EXPECT_EQ(slot.labLv->getText(), "37级 " + std::string(LivethingConst::getCareerName(2)));
        EXPECT_EQ(slot.imgHeadIcon->getTexture(), "image/headIcon/circular/10012.png");
        EXPECT_EQ(slot.imgCamp->getTexture(), "common2.Icon_71.png");
        auto fight = k.widget<engine::Label>(v, "labFight");
        EXPECT_EQ(fight->getText(), c.text);
        // The area ends where the number ends, so its width has to be set again whenever the text
        // changes length.
        EXPECT_DOUBLE_EQ(k.widget(v, "fightArea")->getSize().width,
                         fight->getPositionX() + fight->getContentSize().width);
        EXPECT_EQ(k.picture(v, "imgCareer"), "unpack/loginCreateRoleCareer2.png");
    }
}

TEST(LoginSelectRoleView, SelectingAnotherRoleReplacesTheModelAtItsSexsSpotFacingTheViewer) {
    RoleKit k;
    // No last login is given, so slot 0 with sex 2 is selected first. The second role has the
    // other sex, which forces a change of spot as well as of model.
    k.roles({{.id = 21, .career = 3, .sex = 2, .head = 2301, .body = 9}, {.id = 22, .career = 1, .sex = 1}});
    LoginSelectRoleView* v = k.openSelect();
    View3DCreatePlayerModelComponent* stage = v->getModel();
    const ShowModelComponent* female = stage->getShowModel();
    ASSERT_NE(female, nullptr);
    EXPECT_EQ(female->getAppearance().sex, 2);
    EXPECT_EQ(female->getAppearance().career, 3);
    EXPECT_EQ(female->getAppearance().head, 2301);
    EXPECT_EQ(female->getAppearance().body, 9);
    // Turns the stage away from 0, so that the bearing checked after the tap shows the selection
    // turning it back.
    stage->turnByAngle(70);

    k.app.tap(*v->getSlot(1).haveArea);
    EXPECT_EQ(v->getSelectedSlot(), 1);
    const ShowModelComponent* male = stage->getShowModel();
    ASSERT_NE(male, nullptr);
    EXPECT_EQ(male->getAppearance().sex, 1);
    EXPECT_EQ(male->getAppearance().career, 1);
    EXPECT_EQ(stage->getSceneRoot()->getPosition(), k.sceneNode("Node_1")->getPosition());
    EXPECT_NE(stage->getSceneRoot()->getChild("model_node22"), nullptr);
    // Long enough for the half-second turn back to finish.
    k.app.advance(0.6);
    EXPECT_NEAR(stage->getSceneRoot()->getBearing(), 0, 1e-6);
    // The same slot again changes nothing.
    k.app.tap(*v->getSlot(1).haveArea);
    EXPECT_EQ(stage->getShowModel(), male);
}

TEST(LoginSelectRoleView, TenRolesShownOneAfterAnotherLeaveThePoolAsAfterTheFirst) {
    RoleKit k;
    k.roles({{.id = 1}, {.id = 2, .sex = 2}, {.id = 3}});
    LoginSelectRoleView* v = k.openSelect();
    ObjectPool& pool = k.app.module<ObjectPool>();
    // Counted with the first role already shown, so later growth would mean that a replaced model
    // was not given back to the pool.
    const size_t parts = pool.createdCount<AttachPartModelComponent>();
    const size_t borns = pool.createdCount<ModelComponent>();
    // Starts at 1 because slot 0 is already selected. The order 1, 2, 0, 1 and so on makes each of
    // the ten calls a real change, as selecting the same slot again does nothing.
    for (int i = 1; i <= 10; ++i) {
        v->selectItem(i % 3);
    }
    EXPECT_EQ(pool.createdCount<AttachPartModelComponent>(), parts);
    EXPECT_EQ(pool.createdCount<ModelComponent>(), borns);
}

TEST(LoginSelectRoleView, EnterSendsTheSelectedRoleAndAnEmptySlotAsksForTheCreateScreen) {
    RoleKit k;
    k.bus().listen(Event::PLAYER_REQ_LOGIN);
    k.bus().listen(Event::OPEN_LOGIN_CREATE_ROLE_VIEW);
    k.roles({{.id = 31, .career = 3}}, 31);
    LoginSelectRoleView* v = k.openSelect();
    k.tapOn(v, "btnStart");
    k.tapOn(v, "btnStart");
    EXPECT_EQ(k.bus().only("PLAYER_REQ_LOGIN").size(), 2u) << "each tap sends anew";
    EXPECT_EQ(k.login().getSelectRoleCareer(), 3);
    EXPECT_EQ(k.sounds("sound/ui/ui_star.ogg"), 2);

    // With one role in the list slot 1 is empty, so its create button is the way to the other
    // screen, which replaces this one.
    k.app.tap(*v->getSlot(1).btnCreate);
    EXPECT_EQ(k.bus().only("OPEN_LOGIN_CREATE_ROLE_VIEW").size(), 1u);
    EXPECT_TRUE(k.opened("LoginCreateRoleView"));
    EXPECT_FALSE(k.opened("LoginSelectRoleView"));
}

TEST(LoginSelectRoleView, NoRoleShowsThreeEmptySlotsAndEnterDoesNothing) {
    RoleKit k;
    k.bus().listen(Event::PLAYER_REQ_LOGIN);
    k.roles({});
    LoginSelectRoleView* v = k.openSelect();
    EXPECT_EQ(v->getSelectedSlot(), std::nullopt);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(shown(v->getSlot(i).noArea));
    }
    k.tapOn(v, "btnStart");
    EXPECT_TRUE(k.bus().only("PLAYER_REQ_LOGIN").empty());
    // The stage itself is there without a role; what is missing is the model on it.
    EXPECT_EQ(v->getModel()->getShowModel(), nullptr);
}

TEST(LoginSelectRoleView, DeletingIsOffByDefaultAndAConfirmedDeleteClearsTheSelection) {
    {
        // Keeps the default config in a client of its own, which is gone before the second one
        // starts.
        RoleKit k;
        k.roles({{.id = 1}});
        EXPECT_FALSE(shown(k.widget(k.openSelect(), "btnDelete")));
    }
    RoleKit k;
    k.app.ctx().config().CanDeleteRole = true;
    k.bus().listen(Event::DELETE_ROLE);
    // The last login puts the selection on slot 1, so the delete event must carry that slot's id
    // and not the first one's.
    k.roles({{.id = 41}, {.id = 42}}, 42);
    LoginSelectRoleView* v = k.openSelect();
    ASSERT_TRUE(shown(k.widget(v, "btnDelete")));
    ASSERT_EQ(v->getSelectedSlot(), 1);
    const std::string power = k.text(v, "labFight");
    k.tapOn(v, "btnDelete");
    ASSERT_TRUE(k.alert().isShown());
    EXPECT_EQ(k.app.alerts().back(), "是否确定删除角色？");
    k.alert().pressYes();
    EXPECT_EQ(k.bus().only("DELETE_ROLE"), std::vector<std::string>{"DELETE_ROLE 42"});
    // The selection goes at the confirmation, before a new list has come in.
    EXPECT_EQ(v->getSelectedSlot(), std::nullopt);
    EXPECT_FALSE(shown(v->getSlot(1).imgSelectBg));
    EXPECT_EQ(k.text(v, "labFight"), power) << "kept until the next selection";
    // The new list selects by the rules again.
    k.roles({{.id = 41}});
    // Refills the view while it stays open. Role 41 is now the sole entry and lands in slot 0.
    v->setData();
    EXPECT_EQ(v->getSelectedSlot(), 0);
}

TEST(LoginSelectRoleView, BackClosesAtOnceAndOpensTheEntryScreenWithTheStoredServer) {
    RoleKit k;
    // Stored under the same account that becomes the user name on the next line, which ties the
    // stored server to this login.
    k.storeLastServer(loginkit::kAccount, 4101, "回环服", 1);
    k.login().setUserName(std::string(loginkit::kAccount));
    k.roles({{.id = 1}});
    LoginSelectRoleView* v = k.openSelect();
    k.tapOn(v, "btnBack");
    EXPECT_FALSE(k.opened("LoginSelectRoleView"));
    ASSERT_TRUE(k.opened("LoginDetailView"));
    EXPECT_EQ(k.text(k.detail(), "labServerName"), "回环服");
    // Closing gave back the view's hold, and as it was the last one the stage went with it.
    EXPECT_EQ(k.scenes().getCount(), 0);
    EXPECT_EQ(k.stage(), nullptr);
}

TEST(LoginSelectRoleView, EachActivationTakesOneHoldAndStartsTheSelectionAgain) {
    RoleKit k;
    k.roles({{.id = 1}, {.id = 2}}, 2);
    LoginSelectRoleView* v = k.openSelect();
    // Moves off slot 1, the last login's, so that finding slot 1 selected after reopening shows a
    // fresh choice and not a remembered one.
    v->selectItem(0);
    k.ui().close("LoginSelectRoleView");
    EXPECT_EQ(k.scenes().getCount(), 0);
    v = k.openSelect();
    EXPECT_EQ(k.scenes().getCount(), 1);
    EXPECT_EQ(v->getSelectedSlot(), 1) << "the filling rules again";
    // The scene outlives the closed view, so the second opening reuses it.
    EXPECT_EQ(k.sceneBuilds(), 1);
    // Taken with the view open, as it is again after the two further openings, so equal counts
    // mean that a cycle of closing and opening leaves nothing behind.
    const auto live = k.app.liveCounts();
    k.ui().close("LoginSelectRoleView");
    k.openSelect();
    k.ui().close("LoginSelectRoleView");
    k.openSelect();
    EXPECT_EQ(k.app.liveCounts(), live);
}
