/*
 * Runs the award stage on a test layout and checks its animations, effects, locks, rest reports,
 * touch answers and render state. A test fills `states`, opens the stage with `show` and moves the
 * clock with `advance` and `frames`. The stage reads `states` through the callback it gets at
 * construction, and its two events land in `rested` and `touches`. The chests appear 0.1 s after
 * the update, and the drop delays count from that moment, so most waits below are sums on that
 * time line.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "camp_war/CampWarScene.h"
#include "core/framework/TwoPhase.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/resource/Avatar.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Effect.h"
#include "engine/ui/Widget.h"
#include "game/common/view3D/View3DCampWarAwardComponent.h"
#include "game/effect/EffectBaseVo.h"
#include "game/effect/EffectManager.h"
#include "game/reward/RewardConst.h"
#include "game/scene/ActionConst.h"
#include "game/scene/URLManager.h"
#include "game/scene/components/renderer/model/ModelComponent.h"
#include "game/setting/SettingEvents.h"

namespace {

using Stage = View3DCampWarAwardComponent;
namespace St = RewardConst::AwardState;
// The loops from 1 to 4 and the `kind - 1` indexes below need these values to run on from 1
// without a gap.
constexpr int kAttend = 1, kMvp = 2, kRank = 3, kScore = 4;
constexpr int kBase = ActionConst::AnimationProprity::BASE;

// The stage on the tests' layout, with the states it reads and what it reports recorded.
struct CampWarChestStage : ::testing::Test {
    ClientFixture t{campwartest::awardStageRes(), Start::NoWindows};
    engine::Widget::Ptr parent = engine::Widget::create("modelArea");
    std::map<int, int> states;
    // Declared after `t`, `parent` and `states` so that it is released before them: its callback
    // captures the fixture and looks into `states`.
    framework::Owned<Stage> stage;
    std::vector<int> rested;
    std::vector<std::optional<Stage::ChestTouch>> touches;

    // Target of the stage's events, which bind to member functions of an object. `test` is null
    // until SetUp fills it, so that has to happen before an event can arrive.
    struct Ear : Lifetime {
        CampWarChestStage* test = nullptr;
        void onRest(int kind) { test->rested.push_back(kind); }
        void onTouch(const std::optional<Stage::ChestTouch>& touch) { test->touches.push_back(touch); }
    } ear;

    void SetUp() override {
        parent->setSize({920, 440});
        t.uiSystem().getRoot()->addChild(parent);
        StageParams p;
        p.parent = parent;
        p.scene = URLManager::getMapResURL("wargift_simple");
        p.showRP = false;
        stage = framework::make<Stage>(t.ctx(), std::move(p), [this](int kind) -> std::optional<int> {
            // A kind without an entry answers nullopt, which is not the same as St::No: the first
            // shows open02 without an effect, the second ban01. `find` keeps the lookup from
            // adding an entry, as `states[kind]` would.
            auto it = states.find(kind);
            return it == states.end() ? std::nullopt : std::optional<int>(it->second);
        });
        ear.test = this;
        stage->addEventListener<&Ear::onRest>(Stage::LocalEvent::PLAY_DOWN_COMPLETE, &ear);
        stage->addEventListener<&Ear::onTouch>(Stage::LocalEvent::TOUCH_END, &ear);
    }
    // `ear` is declared after `stage` and therefore destroyed first, so the listeners are taken
    // off while both still exist.
    void TearDown() override {
        stage->removeEventListener<&Ear::onRest>(Stage::LocalEvent::PLAY_DOWN_COMPLETE, &ear);
        stage->removeEventListener<&Ear::onTouch>(Stage::LocalEvent::TOUCH_END, &ear);
    }
    // The two calls are separate steps: after active() alone the chests stay hidden, and it is
    // update() that starts the show, with or without the drop.
    // ClosingCancelsPendingDropsAndOpeningAnswers relies on this by calling them apart.
    void show(bool drop) {
        stage->active();
        stage->update({.canPlayDown = drop});
    }
    // The chest's (or its lock's) animation now, "" for none.
    std::string anim(int kind, bool lock = false) {
        ModelComponent* m = lock ? stage->getLock(kind) : stage->getChest(kind);
        // A kind that has no lock model and a lock that plays nothing both give "", so a test that
        // must tell them apart asks getLock itself.
        const engine::AnimationPlayer::Play* p = m ? m->getAvatar()->animations().current(kBase) : nullptr;
        return p ? p->name : "";
    }
    // Both conditions count: a node with a view mask but no parent is not in the scene, and one
    // with a parent may still be masked out. A missing lock counts as not shown. Whether the
    // camera really has the model in view is not looked at.
    bool shown(int kind, bool lock = false) {
        ModelComponent* m = lock ? stage->getLock(kind) : stage->getChest(kind);
        return m && m->getAvatar()->getNode()->getViewMask() != 0 && m->getAvatar()->getNode()->getParent() != nullptr;
    }
    // Looks the path up in the effect table instead of spelling it out, so the id needs a row
    // there.
    std::string effectPath(int64_t id) {
        return URLManager::getEffectURL(t.module<EffectManager>().getEffectBaseVo(id)->getRes());
    }
    // The ids of the effects playing right under the node, of those the stage uses.
    std::vector<int64_t> effectsUnder(const engine::Node::Ptr& node) {
        std::vector<int64_t> out;
        if (!node) {
            return out;
        }
        for (const auto& c : node->getChildren()) {
            auto e = std::dynamic_pointer_cast<engine::Effect>(c);
            if (!e || !e->isPlaying()) {
                continue;
            }
            // An effect is recognised by its resource path, so two ids with the same path would
            // both be listed for one effect. Effects outside this list are passed over in silence;
            // a new id the stage plays has to be added here before a test can see it.
            for (int64_t id : {10021, 10022, 10023, 10024, 10025, 10026, 10027, 10028, 5157, 5158}) {
                if (e->getResName() == effectPath(id)) {
                    out.push_back(id);
                }
            }
        }
        return out;
    }
    std::vector<int64_t> chestEffects(int kind) { return effectsUnder(stage->node("boxeffect_node", kind)); }
    // Looks at direct children of the scene root, so the chests' effects, which hang under their
    // own boxeffect_node, do not mix in.
    std::vector<int64_t> goldEffects() { return effectsUnder(stage->getSceneRoot()); }
    // The touch point the window hands over for a point of the scene: the parent's local units
    // times the UI scale.
    engine::Vector2 pointOf(const engine::Vector3& world) {
        // The camera answers in fractions of the view, which the parent's size turns into units:
        // (0.5, 0.5) on the 920 by 440 area becomes (460, 220).
        const engine::Vector2 n = stage->getScene()->getMainCamera()->worldToScreen(world);
        const engine::Size s = parent->getSize();
        return {n.x * s.width, n.y * s.height};
    }
    // The stage alone has no widget of its own to press: the award tab's model area carries the
    // press and hands it to this pick (the tab's tests tap it through the screen).
    void touch(int kind) {
        // The ray is aimed 50 units above the box node's own position. Node and camera both come
        // from the open scene, so this works between active() and deactive().
        const engine::Vector3 foot = stage->node("box_node", kind)->getWorldPosition();
        const engine::Vector2 p = pointOf({foot.x, foot.y + 50, foot.z});
        stage->rayCastSingleAlliance(p.x, p.y);
    }
};

TEST_F(CampWarChestStage, WithoutADropEveryChestRestsInItsStateAfterTheShowDelay) {
    struct Case {
        int kind;
        std::optional<int> state;
        const char* chest;
        bool lock;
        std::vector<int64_t> effects;
    };
    // One chest for each state and one without any, so the four possible resting looks are covered
    // in a single show.
    const Case cases[] = {
        {kAttend, St::Can, "show01", false, {10022}},
        {kMvp, St::No, "ban01", true, {}},
        {kRank, St::Had, "open02", false, {10028}},
        {kScore, std::nullopt, "open02", false, {}},
    };
    for (const Case& c : cases) {
        // The row without a state leaves its kind out of the map, which is how the callback comes
        // to answer nullopt.
        if (c.state) {
            states[c.kind] = *c.state;
        }
    }
    show(false);
    // Halfway to the show at 0.1 s. The next advance brings the clock to 0.15 s, past it.
    t.advance(0.05);
    for (int kind = 1; kind <= 4; ++kind) {
        EXPECT_FALSE(shown(kind)) << "hidden until the show, kind " << kind;
    }
    EXPECT_TRUE(rested.empty());
    t.advance(0.1);
    t.frames(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_TRUE(shown(c.kind));
        EXPECT_EQ(anim(c.kind), c.chest);
        EXPECT_EQ(chestEffects(c.kind), c.effects);
        if (stage->getLock(c.kind)) {
            EXPECT_EQ(shown(c.kind, true), c.lock);
            EXPECT_EQ(anim(c.kind, true), c.lock ? "show01" : "");
        }
    }
    // All four rest at the same show, so their order is left open. A multiset still catches a
    // chest that reports twice, which a plain set would hide.
    EXPECT_EQ(std::multiset<int>(rested.begin(), rested.end()), (std::multiset<int>{1, 2, 3, 4}));
    EXPECT_EQ(goldEffects(), std::vector<int64_t>{5157});
    // The gold chests for MVP and rank, the silver ones for participation and score.
    const std::string gold = "avatar/camp_war_box_gold.avatar", silver = "avatar/camp_war_box_silver.avatar";
    EXPECT_EQ(stage->getChest(kAttend)->getAvatar()->getPath(), silver);
    EXPECT_EQ(stage->getChest(kMvp)->getAvatar()->getPath(), gold);
    EXPECT_EQ(stage->getChest(kRank)->getAvatar()->getPath(), gold);
    EXPECT_EQ(stage->getChest(kScore)->getAvatar()->getPath(), silver);
    EXPECT_EQ(stage->getLock(kMvp)->getAvatar()->getPath(), "avatar/camp_war_box_lock.avatar");
    EXPECT_EQ(stage->getChest(kMvp)->getAvatar()->getNode()->getParent(), stage->node("box_node", kMvp).get());
    EXPECT_EQ(stage->getLock(kMvp)->getAvatar()->getNode()->getParent(), stage->node("box_node", kMvp).get());
    // Rank's claimed effect loops and is kept; Attend's claimable one too.
    EXPECT_EQ(stage->getLoopEffect(kRank).getId(), 10028);
    EXPECT_EQ(stage->getLoopEffect(kAttend).getId(), 10022);
    EXPECT_FALSE(stage->getLoopEffect(kMvp));
}

TEST_F(CampWarChestStage, ADropShowsTheChestsOneAfterAnotherWithAGoldShake) {
    states = {{kAttend, St::Can}, {kMvp, St::Can}, {kRank, St::Can}, {kScore, St::No}};
    show(true);
    t.advance(0.1);
    t.frames(4);
    // At the show: Attend drops, the others wait.
    EXPECT_EQ(anim(kAttend), "show02");
    EXPECT_EQ(chestEffects(kAttend), std::vector<int64_t>{10021});
    EXPECT_EQ(goldEffects(), std::vector<int64_t>{5158}) << "the shake stops the still gold";
    for (int kind : {kMvp, kRank, kScore}) {
        EXPECT_FALSE(shown(kind)) << kind;
    }
    EXPECT_TRUE(rested.empty()) << "rest comes when the drop ends";
    // Long enough for Attend's drop to end, but short of 0.8 s, when Score starts.
    t.advance(0.55);
    EXPECT_EQ(rested, std::vector<int>{kAttend});
    EXPECT_EQ(anim(kAttend), "show01");
    EXPECT_EQ(chestEffects(kAttend), std::vector<int64_t>{10022});
    EXPECT_EQ(goldEffects(), std::vector<int64_t>{5157}) << "the still gold after the shake";

    // The advances since the show now add up to 0.85 s, just past Score's delay of 800 ms.
    t.advance(0.3); // 0.8 s after the show
    EXPECT_EQ(anim(kScore), "show02");
    EXPECT_EQ(anim(kScore, true), "show02");
    EXPECT_TRUE(shown(kScore, true));
    EXPECT_EQ(chestEffects(kScore), std::vector<int64_t>{10021});
    EXPECT_FALSE(shown(kMvp));
    // 0.85 + 0.8 = 1.65 s, just past the 1600 ms that MVP and rank share, so both are dropping at
    // this check.
    t.advance(0.8); // 1.6 s
    EXPECT_EQ(anim(kMvp), "show02");
    EXPECT_EQ(anim(kRank), "show02");
    EXPECT_EQ(chestEffects(kMvp), std::vector<int64_t>{10025});
    EXPECT_EQ(chestEffects(kRank), std::vector<int64_t>{10025});
    EXPECT_FALSE(shown(kMvp, true)) << "a claimable chest carries no lock";
    t.advance(0.6);
    // The first two places are certain because Attend starts at 0 and Score at 0.8 s. MVP and rank
    // drop together, so the order of the last two is not checked.
    EXPECT_EQ(rested.size(), 4u);
    EXPECT_EQ(rested.front(), kAttend);
    EXPECT_EQ(rested[1], kScore);
    EXPECT_EQ(anim(kScore), "ban01");
    EXPECT_EQ(anim(kScore, true), "show01");
    EXPECT_EQ(anim(kMvp), "show01");
}

TEST_F(CampWarChestStage, AClaimedChestDoesNotDropAndALockedOneShowsItsLock) {
    states = {{kAttend, St::Had}, {kMvp, St::No}, {kRank, St::No}, {kScore, St::Had}};
    show(true);
    t.advance(0.1);
    t.frames(4);
    EXPECT_EQ(anim(kAttend), "open02");
    EXPECT_EQ(chestEffects(kAttend), std::vector<int64_t>{10024});
    EXPECT_EQ(anim(kScore), "open02");
    EXPECT_EQ(chestEffects(kScore), std::vector<int64_t>{10024});
    EXPECT_FALSE(shown(kScore, true));
    // The claimed chests rest at the show itself because their delay is 0. MVP and rank are still
    // waiting for their drop at 1.6 s and have reported nothing yet.
    EXPECT_EQ(std::multiset<int>(rested.begin(), rested.end()), (std::multiset<int>{kAttend, kScore}));
    EXPECT_EQ(goldEffects(), std::vector<int64_t>{5157}) << "no shake without a drop";

    // Locked chests at rest, without a drop.
    stage->updateModelState(kMvp, St::No);
    stage->updateModelState(kRank, St::No);
    t.frames(1);
    EXPECT_EQ(anim(kMvp), "ban01");
    EXPECT_EQ(anim(kMvp, true), "show01");
    EXPECT_TRUE(shown(kMvp, true));
    EXPECT_TRUE(chestEffects(kMvp).empty());
    EXPECT_EQ(anim(kRank), "ban01");
    // The rank chest has no lock model, so ban01 alone marks it as locked.
    EXPECT_EQ(stage->getLock(kRank), nullptr);
    EXPECT_TRUE(chestEffects(kRank).empty());
}

TEST_F(CampWarChestStage, TouchesAnswerWhichChestAndWhereItsPopUpBelongs) {
    states = {{kAttend, St::Can}, {kMvp, St::No}, {kRank, St::Had}};
    show(false);
    t.advance(0.1);
    t.frames(2);
    // Drops the reports made by the show, so that what is counted from here on comes from the
    // touches.
    rested.clear();

    // Empty space, picked as the tab hands it over.
    stage->rayCastSingleAlliance(2, 2);
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_FALSE(touches[0].has_value());

    // A claimed chest answers at once, at its tips node.
    touch(kRank);
    ASSERT_EQ(touches.size(), 2u);
    ASSERT_TRUE(touches[1]);
    EXPECT_EQ(touches[1]->type, kRank);
    // The answer is in units of the whole screen, while the pick went in using units of the
    // parent. The same kind of camera fraction is therefore multiplied by the screen size here,
    // not by the parent's.
    const engine::Vector2 n =
        stage->getScene()->getMainCamera()->worldToScreen(stage->node("boxtips_node", kRank)->getWorldPosition());
    const engine::Size screen = t.ctx().game().getScreenSize();
    EXPECT_NEAR(touches[1]->pos.x, n.x * screen.width, 1e-6);
    EXPECT_NEAR(touches[1]->pos.y, n.y * screen.height, 1e-6);
    EXPECT_EQ(anim(kRank), "open02");

    // A locked one shakes its lock, answers at once and settles back without a rest report.
    touch(kMvp);
    ASSERT_EQ(touches.size(), 3u);
    EXPECT_EQ(touches[2]->type, kMvp);
    EXPECT_EQ(anim(kMvp), "ban02");
    EXPECT_EQ(anim(kMvp, true), "ban02");
    // Outlasts the ban02 shake, after which chest and lock go back to their resting animations.
    t.advance(0.35);
    EXPECT_EQ(anim(kMvp), "ban01");
    EXPECT_EQ(anim(kMvp, true), "show01");
    EXPECT_TRUE(rested.empty());

    // A claimable one opens; a second touch within its 900 ms does nothing; the answer comes
    // when the opening's time is up.
    touch(kAttend);
    EXPECT_EQ(anim(kAttend), "open01");
    EXPECT_EQ(chestEffects(kAttend), std::vector<int64_t>{10023});
    // An opening chest reports its rest at the touch, not at the end: the entry is already here,
    // and the count is still 1 after the answer has come.
    EXPECT_EQ(rested, std::vector<int>{kAttend});
    t.advance(0.5);
    touch(kAttend);
    EXPECT_EQ(touches.size(), 3u);
    // 0.5 + 0.45 = 0.95 s since the first touch, just past the 900 ms. Had the second touch
    // started the time again, the answer would not come before 1.4 s and the count would still be
    // 3.
    t.advance(0.45);
    ASSERT_EQ(touches.size(), 4u);
    EXPECT_EQ(touches[3]->type, kAttend);
    EXPECT_FALSE(stage->isOpening(kAttend));
    EXPECT_EQ(rested.size(), 1u);
}

TEST_F(CampWarChestStage, ClosingCancelsPendingDropsAndOpeningAnswers) {
    states = {{kAttend, St::Can}, {kMvp, St::No}, {kRank, St::Can}, {kScore, St::No}};
    show(true);
    t.advance(0.1);
    t.frames(4);
    ASSERT_EQ(anim(kAttend), "show02");
    // At 0.6 s Attend's drop is over, so the touch opens it, while Score (0.8 s), MVP and rank
    // (1.6 s) still wait. The closing thus meets pending drops and a pending answer at the same
    // time.
    t.advance(0.6);
    touch(kAttend);
    ASSERT_TRUE(stage->isOpening(kAttend));
    stage->deactive();
    // Counted after deactive(), so the checks below are about reports that come later, not about
    // ones made during the closing itself.
    const size_t touchesAtClose = touches.size();
    const size_t restedAtClose = rested.size();
    EXPECT_FALSE(stage->getStillGold());

    // Opened again at once: what the closed opening had pending never runs in this one. The
    // next opening starts clean: no opening mark, every chest and lock hidden until shown.
    states[kMvp] = St::Had;
    stage->active();
    EXPECT_FALSE(stage->isOpening(kAttend));
    // Longer than the 900 ms of an opening and than the last drop delay of 1.6 s, so whatever
    // survived the closing would have run by now. Without an update() this opening has no show of
    // its own.
    t.advance(2.5);
    EXPECT_EQ(touches.size(), touchesAtClose) << "no late answer";
    EXPECT_EQ(rested.size(), restedAtClose) << "no late drop";
    for (int kind = 1; kind <= 4; ++kind) {
        EXPECT_FALSE(shown(kind)) << kind;
        EXPECT_EQ(anim(kind), "") << kind;
    }

    // The lock stays hidden for a chest no longer locked.
    stage->update({.canPlayDown = false});
    t.advance(0.1);
    t.frames(2);
    EXPECT_EQ(anim(kMvp), "open02");
    EXPECT_FALSE(shown(kMvp, true));
    // Score is still locked and does show its lock, which proves that the hidden one on MVP
    // follows from its state.
    EXPECT_TRUE(shown(kScore, true));
}

TEST_F(CampWarChestStage, EveryOpeningRaisesTheRenderQualityOnceAndEveryClosingRestoresIt) {
    BusRecorder rec{t.bus(), Event::REQUEST_UIVIEW3D_OPEN_CHANGE_RENDERER_QUALITY,
                    Event::REQUEST_UIVIEW3D_CLOSE_CHANGE_RENDERER_QUALITY};
    states = {{kAttend, St::Can}, {kMvp, St::Can}, {kRank, St::Can}, {kScore, St::Can}};
    const auto uiCamera = engine::Camera::create("uiCamera");
    // The stage puts its own camera in this one's place while it is open. Using a camera made by
    // the test gives the check after each closing a known object to compare with.
    t.ctx().game().setUISystemCamera(uiCamera);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // The first round opens with a drop and is closed while later chests still wait; the other
        // four open at rest. Both ways have to leave the renderer as they found it.
        show(i == 0);
        t.advance(0.1);
        t.frames(2);
        EXPECT_TRUE(stage->isActived());
        ASSERT_TRUE(stage->getScene());
        EXPECT_EQ(t.engine().renderer().getUICamera(), stage->getScene()->getMainCamera()) << "the signs' camera";
        stage->deactive();
        EXPECT_FALSE(stage->isActived());
        EXPECT_FALSE(stage->getScene()) << "the scene goes with the closing";
        EXPECT_EQ(t.engine().renderer().getUICamera(), uiCamera) << "given back";
    }
    EXPECT_EQ(rec.only("REQUEST_UIVIEW3D_OPEN").size(), 5u);
    EXPECT_EQ(rec.only("REQUEST_UIVIEW3D_CLOSE").size(), 5u);
    ASSERT_EQ(rec.lines.size(), 10u);
    for (size_t i = 0; i < rec.lines.size(); ++i) {
        // `rfind` with position 0 can match nowhere but at the start, so this is a prefix test.
        // Even lines must be openings and odd ones closings; the counts alone would also accept
        // two openings in a row followed by two closings.
        EXPECT_EQ(rec.lines[i].rfind(i % 2 ? "REQUEST_UIVIEW3D_CLOSE" : "REQUEST_UIVIEW3D_OPEN", 0), 0u) << i;
    }
}

TEST_F(CampWarChestStage, AShakeEndingAfterTheClosingStartsNoStillGold) {
    states = {{kAttend, St::Can}};
    show(true);
    t.advance(0.1);
    t.frames(4);
    // Makes sure the shake is really running when the stage closes; otherwise the rest of the test
    // would pass without proving anything.
    ASSERT_EQ(goldEffects(), std::vector<int64_t>{5158});
    stage->deactive();
    stage->active();
    // Well past the shake's end, which the drop test sees within 0.55 s of its start. An end
    // handler kept from the closed opening would have put the still gold into the new scene by
    // now.
    t.advance(1);
    EXPECT_FALSE(stage->getStillGold()) << "the shake belonged to the closed opening";
    EXPECT_TRUE(goldEffects().empty());
}

TEST_F(CampWarChestStage, SignsHangOnTheirChestsCanvasHidden) {
    show(false);
    std::vector<engine::Widget::Ptr> signs;
    for (int kind = 1; kind <= 4; ++kind) {
        auto w = engine::Widget::create("sign" + std::to_string(kind));
        w->setSize({120, 40});
        // Visible beforehand, so that the isVisible() check below shows the hanging itself hid the
        // sign.
        w->setVisible(true);
        stage->addBoxSignItem(w, kind);
        signs.push_back(w);
    }
    stage->addBoxSignItem(signs[0], 1);
    ASSERT_EQ(stage->getSignCanvases().size(), 4u) << "a second hanging keeps the canvas";
    for (int kind = 1; kind <= 4; ++kind) {
        SCOPED_TRACE(kind);
        // The canvases are listed in the order the signs were hung, which was by kind from 1,
        // hence `kind - 1`.
        const engine::FaceCameraCanvas::Ptr& canvas = stage->getSignCanvases()[size_t(kind - 1)];
        EXPECT_EQ(canvas->getParent(), stage->node("boxui_node", kind).get());
        EXPECT_EQ(canvas->renderOrder, 99999);
        EXPECT_FALSE(canvas->depthTest);
        EXPECT_EQ(canvas->faceCameraMode, 1);
        // The canvas takes the sign's width of 120. The sign then sits at x = 60, half of the
        // unscaled width; half of the scaled one would be 120 * 0.6 / 2 = 36.
        EXPECT_DOUBLE_EQ(canvas->getWidth(), 120);
        const engine::Widget::Ptr& w = signs[size_t(kind - 1)];
        EXPECT_EQ(w->getParent(), canvas->getWidgetRoot().get());
        EXPECT_FALSE(w->isVisible());
        EXPECT_DOUBLE_EQ(w->getScale().x, 0.6);
        EXPECT_DOUBLE_EQ(w->getPositionX(), 60);
    }
    // Empties the stage's list without taking the signs off their canvases, so a sign the caller
    // still holds keeps its parent.
    stage->removeAllBosSign();
    EXPECT_TRUE(stage->getSignCanvases().empty());
    EXPECT_NE(signs[0]->getParent(), nullptr) << "the canvases keep their signs";
}

} // namespace
