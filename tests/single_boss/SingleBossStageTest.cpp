/*
 * Tests the 3D boss floor: which model, animation and effects stand at each place, and how death,
 * relive and unlock change them. A test reports boss states to the manager, then asks the stage to
 * update a place, and reads the outcome back from the avatar's base animation layer and the
 * effects below named anchor nodes. Loading takes a frame and the test clips last one second, so
 * the points where frames and time advance decide what can be seen. Which unlocks were played is
 * kept as text in user storage under a key per role, and this outlives a single stage.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SingleBossProtocol.pb.h"
#include "core/common/UserStorage.h"
#include "core/framework/TwoPhase.h"
#include "core/global/ConfigManager.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "engine/scene/Effect.h"
#include "engine/scene/FaceCameraCanvas.h"
#include "engine/ui/Widget.h"
#include "game/boss/model/SingleBossManager.h"
#include "game/boss/view/View3DSingleBossModelComponent.h"
#include "game/model/ViewModelConst.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/ActionConst.h"
#include "game/scene/URLManager.h"
#include "game/scene/components/renderer/model/ModelComponent.h"
#include "support/CaptureSink.h"
#include "support/client/ClientFixture.h"

namespace {

namespace P = SingleBossProtocol;
using Stage = View3DSingleBossModelComponent;
// Animations are read from this layer alone; a clip playing on another layer would show up as
// "none" in the helpers below.
constexpr int kBase = ActionConst::AnimationProprity::BASE;
// Server time is pinned to this value, so a relive time of this plus 60 means a boss that stays
// dead for the whole test.
constexpr int64_t kSingleBossStageTestNow = 1767225600;
constexpr int64_t kRole = 7001;

// Floor 1: 11 an item boss at place 3, 14 a normal boss at place 2, 15 a normal boss at place
// 5 whose live model has no record. Model 1901 names its own relive and death animations.
const char* kSingleBossStageTestTable = R"(return {
    [1] = { map_id = 4001, boss_list = {
        [11] = { tid = 11, item_open = 990, boss_pox = 3, normal_model = 1901, dead_model = 1902,
                 normal_effect = 10, closed_effect = 7, rebirth_effect = 8, unlock_effect = 9 },
        [14] = { tid = 14, boss_pox = 2, normal_model = 1901, dead_model = 1902,
                 normal_effect = 10, closed_effect = 7, rebirth_effect = 8, unlock_effect = 9 },
        [15] = { tid = 15, boss_pox = 5, normal_model = 1999, dead_model = 1902, closed_effect = 7 },
    } },
})";

// Supplies the table, models and effects as in-memory files. The live avatar has its own revive
// and sleep clips while the dead one has just idles, so a clip name also tells which model is
// playing. Model 1999 of boss 15 is left out of body_model on purpose for the last test. Clips and
// effects all last 1, which is why the tests advance by 1.1 to get past them.
FixtureOptions stageRes() {
    FixtureOptions o;
    o.files = {
        {"config/test_prison_stage.tbl", kSingleBossStageTestTable},
        {"config/body_model.tbl", R"(return {
            [1901] = { res = "prison_live", mapping_action = { die01 = "live_revive", sleep = "live_sleep" } },
            [1902] = { res = "prison_dead" },
        })"},
        {"avatar/prison_live.avatar", R"({"bounds": {"min": [-10, 0, -10], "max": [10, 100, 10]},
            "animations": {"live_revive": 1, "live_sleep": 1, "idle02": 1, "idle03": 1, "idle05": 1}})"},
        {"avatar/prison_dead.avatar", R"({"bounds": {"min": [-10, 0, -10], "max": [10, 100, 10]},
            "animations": {"idle02": 1, "idle03": 1, "idle05": 1}})"},
        {"config/effect.tbl", R"(return {
            [1907] = { resource = "test/select", loop = 1 }, [1909] = { resource = "test/chain", loop = 1 },
            [1913] = { resource = "test/font", loop = 1 }, [10] = { resource = "test/aura", loop = 1 },
            [7] = { resource = "test/sleep" }, [8] = { resource = "test/relive" }, [9] = { resource = "test/unlock" },
        })"},
    };
    // Each resource named in effect.tbl needs a file of its own here; a new effect id with a new
    // name has to be added to this list too.
    for (const char* name : {"select", "chain", "font", "aura", "sleep", "relive", "unlock"}) {
        o.files.push_back({std::string("effect/bin/test/") + name + ".effect", R"({"duration": 1})"});
    }
    return o;
}

// A relive time of 0 describes a living boss. Lock and death are independent, so a boss can be
// locked and dead at once, as the super boss test uses.
P::pt_self_boss_state singleBossStageTestState(int64_t tid, bool locked, int64_t relive = 0) {
    P::pt_self_boss_state s;
    s.set_boss_tid(int32_t(tid));
    s.set_is_lock(locked ? 1 : 0);
    s.set_relive_time(relive);
    s.set_is_first_kill(1);
    return s;
}

// The prison floor in a window of its own, on the shipped scene.
struct PrisonStage : ::testing::Test {
    // Members are destroyed in reverse order, so the stage goes before its parent widget and both
    // before the client they live in. Keep the fixture first and the stage last.
    ClientFixture t{stageRes(), Start::NoWindows};
    engine::Widget::Ptr parent = engine::Widget::create("modelArea");
    framework::Owned<Stage> stage;

    // The order matters: role, time and boss table are in place before the stage is built, and the
    // parent has its size and hangs in the widget tree before it is handed over.
    void SetUp() override {
        t.module<RoleManager>().getRoleBaseVo().setID(kRole);
        t.ctx().gameManager().setServerTime(kSingleBossStageTestNow);
        prison().parseBossHomeConfigData(ConfigManager::getConfig("test_prison_stage"));
        parent->setSize({1280, 720});
        t.uiSystem().getRoot()->addChild(parent);
        stage = makeStage();
    }
    framework::Owned<Stage> makeStage() {
        StageParams p;
        p.parent = parent;
        p.scene = URLManager::getMapResURL("singleboss_empty");
        auto s = framework::make<Stage>(t.ctx(), std::move(p));
        // An inactive stage ignores marks, unlocks and plate positions, so every stage made here
        // is activated before use.
        s->active();
        return s;
    }
    SingleBossManager& prison() { return t.module<SingleBossManager>(); }
    const SingleBossBaseVo* boss(int64_t tid) { return prison().getSingleBossBaseVo(tid); }
    // Bosses that a test does not name are simply absent from the message. It changes the
    // manager's data; the tests then call the stage themselves to bring the place up to date.
    void report(std::vector<P::pt_self_boss_state> states) {
        P::pt_self_boss_floor f;
        f.set_floor(1);
        for (auto& s : states) {
            *f.add_list() = s;
        }
        prison().parseBossLockStateInfoMsg(f);
    }
    // Shows the boss at its place and lets the load finish.
    void show(int64_t tid, const std::string& action = {}) {
        stage->updateSigleModel(int(boss(tid)->getModelIndex()), boss(tid), action);
        // Tests that look at the moment before the load has finished, such as those checking
        // isLoading, call updateSigleModel directly and skip this frame.
        t.frames(1);
    }
    // Null stands both for a place without an avatar and for an avatar with nothing on the base
    // layer, so "none" from animation() does not tell these apart.
    const engine::AnimationPlayer::Play* playing(int index) {
        engine::Avatar* a = stage->getModel(index).getAvatar();
        return a ? a->animations().current(kBase) : nullptr;
    }
    // Joins name and loop mode so that one comparison covers both: an idle reads "idle02 loop", a
    // single relive "live_revive once".
    std::string animation(int index) {
        const auto* p = playing(index);
        return p ? p->name + (p->loop ? " loop" : " once") : "none";
    }
    // The resources of the effects playing, or about to, directly below a place's anchor.
    std::vector<std::string> effectsAt(const std::string& root, int index) {
        // Looks at direct children only, and an effect still waiting to start counts as well. A
        // missing anchor gives an empty list just like an anchor without effects.
        std::vector<std::string> out;
        engine::Node::Ptr at = stage->anchor(root, index);
        for (const engine::Node::Ptr& child : at ? at->getChildren() : std::vector<engine::Node::Ptr>{}) {
            if (auto e = std::dynamic_pointer_cast<engine::Effect>(child); e && (e->isPlaying() || e->isPlayPending())) {
                out.push_back(e->getResName());
            }
        }
        return out;
    }
    // The role id is appended straight to the key, so role 7001 reads "singboss_key27001". An
    // empty optional means nothing was ever stored for that role.
    std::optional<std::string> stored(int64_t role = kRole) {
        return t.ctx().game().userStorage().getValueStr("singboss_key2" + std::to_string(role));
    }
};

const std::string kLive = "avatar/prison_live.avatar";
const std::string kDead = "avatar/prison_dead.avatar";
const std::vector<std::string> kAura{"effect/bin/test/aura.effect"};
const std::vector<std::string> kNone{};

TEST_F(PrisonStage, EachBossShowsTheModelItsStateCallsForWithItsEffectChainAndIdle) {
    struct Case {
        const char* what;
        int64_t tid;
        bool locked;
        int64_t relive;
        std::string model;
        std::vector<std::string> aura;
        bool chain;
        std::string idle;
    };
    // The idle number follows the place: 14 at place 2 uses idle02, 11 at place 3 uses idle03. A
    // locked normal boss shares the dead model with a dead one but still idles, while a locked
    // super boss keeps its live model and aura and adds the chain.
    const std::vector<Case> cases{
        {"open normal", 14, false, 0, kLive, kAura, false, "idle02 loop"},
        {"dead normal", 14, false, kSingleBossStageTestNow + 60, kDead, kNone, false, "none"},
        {"locked normal", 14, true, 0, kDead, kNone, false, "idle02 loop"},
        {"locked super", 11, true, 0, kLive, kAura, true, "idle03 loop"},
        {"open super", 11, false, 0, kLive, kAura, false, "idle03 loop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A stage of its own for each case keeps the previous case's model and effects from
        // standing at the same place.
        stage = makeStage();
        report({singleBossStageTestState(c.tid, c.locked, c.relive)});
        const int at = int(boss(c.tid)->getModelIndex());
        show(c.tid);
        EXPECT_EQ(stage->getModelPath(at), c.model);
        EXPECT_EQ(stage->getModel(at).getAvatar()->getPath(), c.model);
        EXPECT_EQ(effectsAt("Node", at), c.aura);
        EXPECT_EQ(effectsAt("EffectNode", at).size(), c.chain ? 1u : 0u);
        EXPECT_EQ(animation(at), c.idle);
        // The avatar must hang directly below the anchor, which is also where the aura is looked
        // for.
        EXPECT_EQ(stage->getModel(at).getAvatar()->getNode()->getParent(), stage->anchor("Node", at).get());
    }
}

TEST_F(PrisonStage, ARefreshWithTheSameModelReloadsNothingAndOnlyTheChainFollowsTheLock) {
    report({singleBossStageTestState(11, true)});
    show(11);
    ASSERT_EQ(effectsAt("EffectNode", 3).size(), 1u);
    // Held for comparison: a restarted aura would have the same resource name, so only the handle
    // can show that it is still the same play.
    const NormalEffectHandle aura = stage->getModelEffect(3);
    ASSERT_TRUE(aura);

    report({singleBossStageTestState(11, false)});
    // Called without a frame after it, because a needless second load would be visible as
    // isLoading only until it finished.
    stage->updateSigleModel(3, boss(11));
    EXPECT_FALSE(stage->getModel(3).getAvatar()->isLoading()) << "the same model is not loaded again";
    EXPECT_TRUE(stage->getModelEffect(3) == aura) << "the effect is not restarted";
    EXPECT_EQ(animation(3), "idle03 loop");
    t.frames(1);
    EXPECT_TRUE(effectsAt("EffectNode", 3).empty()) << "the chain went with the lock";
}

TEST_F(PrisonStage, ADeathPlaysTheMappedSleepWithItsEffectThenStandsTheDeadModelStill) {
    report({singleBossStageTestState(14, false)});
    show(14);
    ASSERT_EQ(animation(2), "idle02 loop");

    report({singleBossStageTestState(14, false, kSingleBossStageTestNow + 60)});
    // The state already says dead but the live model is still standing, so the sleep clip can play
    // on it before the models are exchanged.
    stage->updateSigleModel(2, boss(14), Stage::DEAD);
    EXPECT_EQ(animation(2), "live_sleep once");
    // The sleep effect is the sole one left, so the aura has stopped by the time the death starts.
    EXPECT_EQ(effectsAt("Node", 2), (std::vector<std::string>{"effect/bin/test/sleep.effect"}));
    EXPECT_FALSE(stage->getPendingAction(2));

    // Goes past the one second clip, whose end brings in the dead model; the extra frame lets that
    // load finish.
    t.advance(1.1);
    t.frames(1);
    EXPECT_EQ(stage->getModel(2).getAvatar()->getPath(), kDead);
    // The dead avatar does have an idle02 clip, so "none" comes from the boss being dead and not
    // from a missing animation.
    EXPECT_EQ(animation(2), "none") << "the dead model does not idle";
    EXPECT_EQ(effectsAt("Node", 2), kNone);
}

TEST_F(PrisonStage, AReliveOnTheDeadModelLoadsTheLiveOneThenPlaysTheMappedReliveAndIdles) {
    report({singleBossStageTestState(14, false, kSingleBossStageTestNow + 60)});
    show(14);
    ASSERT_EQ(stage->getModel(2).getAvatar()->getPath(), kDead);

    report({singleBossStageTestState(14, false)});
    stage->updateSigleModel(2, boss(14), Stage::RELIEVE);
    // The path names the requested model at once; the avatar and its relive clip follow with the
    // next frame.
    EXPECT_EQ(stage->getModelPath(2), kLive);
    t.frames(1);
    // The clip comes from the model's mapping of die01 to live_revive. Its effect is placed below
    // UIlockNode, not below Node where the sleep effect goes.
    EXPECT_EQ(animation(2), "live_revive once");
    EXPECT_EQ(effectsAt("UIlockNode", 2), (std::vector<std::string>{"effect/bin/test/relive.effect"}));
    t.advance(1.1);
    EXPECT_EQ(animation(2), "idle02 loop");
}

TEST_F(PrisonStage, AReliveAskedOnTheLiveModelWaitsForThePlacesNextLoad) {
    report({singleBossStageTestState(14, false)});
    show(14);
    // The live model is already there, so no load takes place and the action stays pending while
    // the idle goes on.
    stage->updateSigleModel(2, boss(14), Stage::RELIEVE);
    t.frames(1);
    EXPECT_EQ(animation(2), "idle02 loop");
    EXPECT_EQ(stage->getPendingAction(2), std::optional<std::string>(Stage::RELIEVE));

    // Loading the same path directly on the model stands in for the place's next load. It releases
    // the pending relive, and the action is cleared so that it cannot play twice.
    stage->getModel(2).load(kLive);
    t.frames(1);
    EXPECT_EQ(animation(2), "live_revive once");
    EXPECT_FALSE(stage->getPendingAction(2));
}

TEST_F(PrisonStage, ANormalBossOpensOncePerRoleAcrossStagesAndADeadOneIsMarkedWithoutAnimation) {
    report({singleBossStageTestState(14, false)});
    show(14);
    EXPECT_FALSE(stage->isPlayOpenEffect(14));
    // The two calls take different numbers: playOpenEffect wants the place, 2, while
    // isPlayOpenEffect wants the tid, 14.
    stage->playOpenEffect(2);
    EXPECT_EQ(animation(2), "live_revive once");
    EXPECT_EQ(effectsAt("UIlockNode", 2), (std::vector<std::string>{"effect/bin/test/unlock.effect"}));
    // The mark is already stored while the clip is still running, so leaving in the middle of the
    // unlock does not bring it back later.
    EXPECT_EQ(stored(), "{[14]=1}");
    t.advance(1.1);
    ASSERT_EQ(animation(2), "idle02 loop");
    stage->playOpenEffect(2);
    EXPECT_EQ(animation(2), "idle02 loop") << "asked again: nothing";

    // Another stage reads what the first stored.
    stage->destroy();
    stage = makeStage();
    show(14);
    EXPECT_TRUE(stage->isPlayOpenEffect(14));
    stage->playOpenEffect(2);
    EXPECT_EQ(animation(2), "idle02 loop");

    // Another role has its own map; a boss dead when first asked is only marked.
    t.module<RoleManager>().getRoleBaseVo().setID(kRole + 1);
    stage->destroy();
    stage = makeStage();
    report({singleBossStageTestState(14, false, kSingleBossStageTestNow + 60)});
    show(14);
    // The boss is dead, so nothing is played, yet the mark is written under the key of role 7002.
    // The mark of role 7001 therefore did not count here.
    stage->playOpenEffect(2);
    EXPECT_EQ(animation(2), "none");
    EXPECT_EQ(effectsAt("UIlockNode", 2), kNone);
    EXPECT_EQ(stored(kRole + 1), "{[14]=1}");
}

TEST_F(PrisonStage, ASuperBossUnlocksAtEveryAskWhileAliveWithItsChainHiddenMeanwhile) {
    report({singleBossStageTestState(11, true)});
    show(11);
    ASSERT_EQ(effectsAt("EffectNode", 3).size(), 1u);
    // The second round starts with {[11]=1} already stored, which shows that the mark does not
    // hold back a super boss as it does a normal one.
    for (int ask = 1; ask <= 2; ++ask) {
        SCOPED_TRACE(ask);
        stage->playOpenEffect(3);
        EXPECT_EQ(effectsAt("UnlockNode", 3), (std::vector<std::string>{"effect/bin/test/unlock.effect"}));
        // Checked without a frame in between: the chain has to be gone in the same call that
        // starts the unlock effect.
        EXPECT_TRUE(effectsAt("EffectNode", 3).empty()) << "the chain hides while the unlock plays";
        EXPECT_EQ(stored(), "{[11]=1}");
        t.advance(1.1);
        t.frames(1);
        EXPECT_EQ(effectsAt("EffectNode", 3).size(), 1u) << "the chain shows again";
    }
    // Lock and place stay as before and only the relive time changes, so the missing unlock can be
    // put down to the boss being dead.
    report({singleBossStageTestState(11, true, kSingleBossStageTestNow + 60)});
    stage->playOpenEffect(3);
    t.frames(1);
    EXPECT_TRUE(effectsAt("UnlockNode", 3).empty()) << "a dead super boss does not unlock";
}

TEST_F(PrisonStage, TheStoredMapIsReadAsDataAndUnusableTextsReadAsNoBoss) {
    struct Case {
        std::string text;
        bool played;
        bool warned;
    };
    // The bare key prefix counts as nothing stored and gives no warning. The os.exit text must be
    // refused with a log entry; if it were run as a script, it would end the test process. The
    // last text shows that a map with several bosses is read.
    const std::vector<Case> cases{
        {"", false, false},
        {"singboss_key2", false, false},
        {"os.exit(1)", false, true},
        {"{[14]=1,[11]=1}", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        t.ctx().game().userStorage().setValueStr("singboss_key2" + std::to_string(kRole), c.text);
        // Clearing per case keeps a warning from an earlier text from being taken for this one's.
        t.log().clear();
        // The text is written before the new stage is made, so the answer comes from storage and
        // not from what an earlier stage remembers.
        stage->destroy();
        stage = makeStage();
        EXPECT_EQ(stage->isPlayOpenEffect(14), c.played);
        EXPECT_EQ(t.log().contains("does not parse"), c.warned);
    }
}

TEST_F(PrisonStage, AnInactiveStageIgnoresTheMarksTheOpenAndThePlatePosition) {
    report({singleBossStageTestState(11, true), singleBossStageTestState(14, false)});
    show(11);
    show(14);
    auto plate = engine::Widget::create("plate");
    plate->setSize({100, 50});
    stage->addBossItem({plate, 2});
    // Proves that the plate has a position while the stage is active, so the empty result at the
    // end is due to the deactivation.
    ASSERT_TRUE(stage->getBossItemScreenPosition(2));
    stage->deactive();

    // Each of these calls would leave a trace on an active stage: a selection, a chain or a stored
    // mark. The checks below look for those traces.
    stage->setSelect(2);
    stage->addLimitEffect(3);
    stage->removeLimitEffect(3);
    stage->playOpenEffect(2);
    EXPECT_FALSE(stage->getSelect());
    EXPECT_FALSE(stage->getSelectEffect());
    EXPECT_FALSE(stage->getChainEffect(3));
    EXPECT_EQ(stored(), std::nullopt) << "nothing was marked";
    EXPECT_EQ(stage->getBossItemScreenPosition(2), std::nullopt);
}

TEST_F(PrisonStage, APlateFloatsOnAnOwnCanvasWithItsOffsetsAndTheFifthGetsTheFontEffect) {
    auto plate = engine::Widget::create("plate");
    plate->setSize({120, 60});
    // The stage finds these children by name to place them, so the plate needs them before it is
    // added.
    for (const char* name : {"wtHead", "wtDown", "arrowNode"}) {
        plate->addChild(engine::Widget::create(name));
    }
    EXPECT_EQ(stage->getBossItemScreenPosition(5), std::nullopt) << "no plate yet";
    stage->addBossItem({plate, 5});

    ASSERT_EQ(stage->getCanvasList().size(), 1u);
    const engine::FaceCameraCanvas::Ptr& canvas = stage->getCanvasList()[0];
    EXPECT_EQ(canvas->getParent(), stage->anchor("UIlockNode", 5).get());
    EXPECT_EQ(canvas->faceCameraMode, 1);
    EXPECT_TRUE(canvas->fixedScreenSize);
    EXPECT_FALSE(canvas->depthTest);
    EXPECT_TRUE(canvas->touchEnabled);
    EXPECT_EQ(canvas->renderOrder, ViewModelConst::MAX_RENDER_ORDER);
    // The canvas is 60 larger than the plate in both directions: 120 by 60 becomes 180 by 120.
    EXPECT_DOUBLE_EQ(canvas->getWidth(), 180);
    EXPECT_DOUBLE_EQ(canvas->getHeight(), 120);
    EXPECT_EQ(plate->getParent(), canvas->getWidgetRoot().get());
    // The plate is renamed after its place, so its old name no longer finds it.
    EXPECT_EQ(plate->getName(), "bossItem5");
    EXPECT_EQ(plate->seekByName("wtHead")->getPosition(), (engine::Vector2{75, 48}));
    EXPECT_EQ(plate->seekByName("wtDown")->getPosition(), (engine::Vector2{75, 359}));
    // No boss is shown at place 5 here, so the font effect comes with the plate and does not
    // depend on a model.
    EXPECT_EQ(effectsAt("UIlockNode", 5), (std::vector<std::string>{"effect/bin/test/font.effect"}));
    EXPECT_TRUE(stage->getBossItemScreenPosition(5));
    EXPECT_EQ(stage->getBossItemScreenPosition(4), std::nullopt);

    // A second plate at the place takes the same canvas; the font effect stays one.
    stage->addBossItem({plate, 5});
    EXPECT_EQ(stage->getCanvasList().size(), 1u);
    EXPECT_EQ(effectsAt("UIlockNode", 5).size(), 1u);
}

TEST_F(PrisonStage, ADeathOfABossWithoutLiveModelRecordLogsAndStillLoadsTheDeadModel) {
    report({singleBossStageTestState(15, false)});
    show(15);
    report({singleBossStageTestState(15, false, kSingleBossStageTestNow + 60)});
    // Cleared after show(), so that a message about model 1999 can only come from the death below.
    t.log().clear();
    stage->playDeadAction(5);
    EXPECT_TRUE(t.log().contains("1999"));
    EXPECT_EQ(stage->getModelPath(5), kDead);
    // With no live model there is no sleep clip to wait for, so the dead model starts loading
    // within the same call. The check comes before any frame, while that load is still under way.
    EXPECT_TRUE(stage->getModel(5).getAvatar()->isLoading());
}

} // namespace
