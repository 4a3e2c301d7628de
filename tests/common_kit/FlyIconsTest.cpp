/*
 * Drives FlyPropsIconHelper inside a loaded client and checks its two kinds of flight: item icons
 * that travel from a start to an end point, and currency effects whose gems and end glow are aimed
 * at a screen point. Icons live in the HUD's layer or a parent of the caller's and go back to a
 * pool; effects live in the effect area of MessageView and are counted in a register. The tests
 * step time with app.advance and look just before and just after a deadline. A flight reports its
 * end through a callback, so the tests count calls to prove that an end comes once, at the right
 * time, or not at all after a stop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/common/Lifetime.h"
#include "core/global/CoreEvents.h"
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "core/ui/UIList.h"
#include "engine/ui/EffectWidget.h"
#include "engine/ui/Picture.h"
#include "game/bag/model/BagManager.h"
#include "game/common/FlyPropsIconHelper.h"
#include "game/common/model/MainUIManager.h"
#include "game/mainui/view/MainUIView.h"
#include "game/message/view/MessageView.h"
#include "game/scene/URLManager.h"
#include "support/client/ClientFixture.h"

namespace {

// A full-screen window of the test's own.
class FullWindow : public View {
public:
    GAME_VIEW(FullWindow, View);
    // Has to equal the key under which flyRes supplies the layout.
    static constexpr const char* UI_FILENAME = "ui/test/fullWindow.ui";
    using View::View;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }
};

constexpr int64_t kKnownItem = 100001; // quality 2, icon 100001
// Shares its resource with row 1004 in the table below, so only the id tells the two effects
// apart.
constexpr int64_t kOtherEffect = 1005;
// Its effect file has no juqi, no gem_03 or gem_04, and a gem_02 whose technique holds no
// affector.
constexpr int64_t kBareEffect = 1006;

// Builds the JSON of one particle element with a single technique, t0, holding a FlockCentering
// affector. The affector starts at the origin, so an aim point read back from it later must have
// been written by the helper.
std::string gem(const char* name) {
    return std::string(R"({"name": ")") + name +
           R"(", "particle": {"techniques": [{"name": "t0", "affectors": [{"name": "FlockCentering", "position": [0, 0, 0]}]}]}})";
}

// Supplies the effect table and the files its rows lead to: the resource common/bare is read from
// ui/interface/common/bare.effect. Both effects last 3 s, well past the 1.3 s after which a
// currency flight reports its end, so the end of the flight and the end of the effect can be told
// apart.
FixtureOptions flyRes() {
    const std::string full = std::string(R"({"duration": 3, "elements": [)") + gem("gem_01") + "," + gem("gem_02") +
                             "," + gem("gem_03") + "," + gem("gem_04") + R"(, {"name": "juqi"}]})";
    // Without its end glow and with one gem that has no affector.
    const std::string bare = std::string(R"({"duration": 3, "elements": [)") + gem("gem_01") +
                             R"(, {"name": "gem_02", "particle": {"techniques": [{"name": "t0"}]}}]})";
    return FixtureOptions{.files = {
                              {"config/uieffect.tbl", R"(
return {
    [1004] = { type = 1, resource = "common/ui_get_diamonds", circulation = 0, width = 100, height = 100 },
    [1005] = { type = 1, resource = "common/ui_get_diamonds", circulation = 0, width = 100, height = 100 },
    [1006] = { type = 1, resource = "common/bare", circulation = 0, width = 100, height = 100 },
    [2003] = { type = 1, resource = "common/ui_click", circulation = 0, width = 100, height = 100 },
    [2022] = { type = 1, resource = "common/ui_login_start", circulation = 1, width = 100, height = 100 },
    [2023] = { type = 1, resource = "common/ui_loading_glow", circulation = 1, width = 100, height = 100 },
}
)"},
                              {"ui/interface/common/ui_get_diamonds.effect", full},
                              {"ui/interface/common/bare.effect", bare},
                              {"ui/test/fullWindow.ui", R"({"name": "fullWindow", "size": [1280, 720]})"},
                          }};
}

// Gives a test an object it can destroy while a callback is still bound to its lifetime token.
struct Owner : Lifetime {};

// googletest builds a new fixture object for each test, so the pool, the register and the log
// start afresh every time.
struct FlyIconsTest : ::testing::Test {
    ClientFixture app{flyRes(), Start::Loaded};
    // Taken from app, so it has to stay declared after it: members are initialised in declaration
    // order.
    FlyPropsIconHelper& fly = app.module<FlyPropsIconHelper>();

    // Its fly icon area is where an icon goes when the parameters name no parent.
    MainUIView* openHud() { return app.ui().open<MainUIView>(); }
    // Leaves parent unset, so a flight with these parameters needs the open HUD. The closure keeps
    // the raw pointer, so the counter must outlive the flight; a null pointer leaves the callback
    // without a function.
    FlyPropsIconHelper::FlyParam param(int64_t tid, int* calls = nullptr) {
        FlyPropsIconHelper::FlyParam p;
        p.tid = tid;
        p.startPos = {10, 20};
        p.endPos = {300, 400};
        if (calls) {
            p.callBack.fn = [calls] { ++*calls; };
        }
        return p;
    }
    // Gives null both for a missing child and for one that is not a Picture, so a failed check
    // does not tell which of the two it was.
    static std::shared_ptr<engine::Picture> child(const std::shared_ptr<engine::Widget>& icon, const char* name) {
        return std::dynamic_pointer_cast<engine::Picture>(icon->getChildByName(name));
    }
    // Looks at direct children only and returns the first match. With several icons in the air it
    // says that one is there, not which one.
    std::shared_ptr<engine::Widget> iconIn(const std::shared_ptr<engine::Widget>& layer) {
        for (const auto& c : layer->getChildren()) {
            if (c->getName() == "flyPropsIcon") {
                return c;
            }
        }
        return nullptr;
    }
    // Captures the counter by reference and binds no owner, so the callback is not tied to any
    // lifetime and the counter must stay alive until the effect has ended.
    FlyPropsIconHelper::Callback counter(int& n) {
        return FlyPropsIconHelper::Callback{[&n] { ++n; }, std::nullopt};
    }
    // Lists the effects in the child order of the effect area, so the tests take back() as the
    // latest one. It does not open MessageView: without that window the list is empty, which is
    // also the expected answer when nothing played.
    std::vector<std::shared_ptr<engine::EffectView>> effectsShown() {
        std::vector<std::shared_ptr<engine::EffectView>> out;
        if (auto* host = app.ui().getView<MessageView>("MessageView")) {
            for (const auto& c : host->getEffectArea()->getChildren()) {
                if (auto e = std::dynamic_pointer_cast<engine::EffectView>(c)) {
                    out.push_back(e);
                }
            }
        }
        return out;
    }
};

// Follows one icon through its life: placed at once, in the air at 0.4 s, arrived by 0.85 s.
TEST_F(FlyIconsTest, AnItemFliesInTheHudLayerShrinkingAndReturnsToThePoolOnArrival) {
    auto layer = openHud()->getFlyIconArea();
    int calls = 0;
    fly.flyPropsByTid(param(kKnownItem, &calls));
    auto icon = iconIn(layer);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(fly.flyingCount(), 1u);
    // Checked before any time has passed: the icon must already stand at startPos, or it would
    // flash elsewhere for a frame.
    EXPECT_DOUBLE_EQ(icon->getPositionX(), 10);
    auto frame = child(icon, "QualityImage");
    ASSERT_NE(frame, nullptr);
    // The first number is the quality, the second the frame style. Quality 2 with the style left
    // alone gives 2_1; the next test's white frame in style 3 gives 1_3.
    EXPECT_EQ(frame->getTexture(), "common2.PropQualityBg2_1.png");
    EXPECT_DOUBLE_EQ(frame->getSize().width, 84);
    EXPECT_EQ(frame->getOrder(), 1);
    auto picture = child(icon, "PropIcon");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getTexture(), URLManager::getPropsIconURL(kKnownItem));
    EXPECT_DOUBLE_EQ(picture->getSize().width, 80);
    EXPECT_EQ(picture->getOrder(), 10);
    app.advance(0.4);
    // The strict bounds fix the direction of the scaling and its limit of 0.1 without tying the
    // test to an easing curve.
    EXPECT_LT(icon->getScale().x, 1);
    EXPECT_GT(icon->getScale().x, 0.1);
    EXPECT_EQ(calls, 0);
    app.advance(0.45);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(fly.flyingCount(), 0u);
    EXPECT_EQ(icon->getParent(), nullptr);
    // The scale has to be restored on the way into the pool, or the next flight would start with a
    // shrunken icon.
    EXPECT_DOUBLE_EQ(icon->getScale().x, 1);
    ASSERT_EQ(fly.iconPool().size(), 1u);
    // The same widget, not a copy, is what the pool keeps for the next flight.
    EXPECT_EQ(fly.iconPool()[0], icon);
}

// Three flights in a row use one widget, so whatever one of them leaves behind would show in the
// next.
TEST_F(FlyIconsTest, AReusedIconHidesItsOldFrameAndAnUnknownItemFliesInWhite) {
    auto layer = openHud()->getFlyIconArea();
    fly.flyPropsByTid(param(kKnownItem));
    auto icon = iconIn(layer);
    app.advance(1);
    ASSERT_EQ(fly.iconPool().size(), 1u);

    auto p = param(kKnownItem);
    // The pooled icon still carries the frame of its first flight, so leaving out the quality
    // means hiding that child, not just skipping its creation.
    p.showQuality = false;
    fly.flyPropsByTid(p);
    EXPECT_EQ(iconIn(layer), icon) << "the pooled icon is reused";
    EXPECT_FALSE(child(icon, "QualityImage")->isVisible());
    app.advance(1);

    // An id without an item falls back to quality 1 and to the picture of id 0, while the caller's
    // frame style still applies.
    auto unknown = param(999999);
    unknown.bgStyle = 3;
    fly.flyPropsByTid(unknown);
    auto frame = child(icon, "QualityImage");
    // The flight before hid this very frame, so it has to be shown again explicitly.
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->getTexture(), "common2.PropQualityBg1_3.png");
    EXPECT_EQ(child(icon, "PropIcon")->getTexture(), URLManager::getPropsIconURL(0));
}

TEST_F(FlyIconsTest, TheCallbackRunsWithWhatTheCallerBoundUnlessItsOwnerIsGone) {
    // Without the HUD the flights would call back at once, while the owner is still alive, and the
    // owned case would prove nothing.
    openHud();
    // One closure stands for both forms: with a context and with the parameters alone.
    struct Context {
        std::vector<std::string> got;
        void onArrive(const std::string& params) { got.push_back("context:" + params); }
    } context;
    std::vector<std::string> plain;
    auto withContext = param(kKnownItem);
    withContext.callBack.fn = [&context] { context.onArrive("a"); };
    auto alone = param(kKnownItem);
    alone.callBack.fn = [&plain] { plain.push_back("b"); };
    auto owner = std::make_unique<Owner>();
    int ownedCalls = 0;
    auto owned = param(kKnownItem, &ownedCalls);
    // The token is looked at on arrival: a callback whose owner has died by then is skipped.
    owned.callBack.owner = owner->lifetimeToken();
    fly.flyPropsByTid(withContext);
    fly.flyPropsByTid(alone);
    fly.flyPropsByTid(owned);
    // Falls between launch and arrival. The counter itself lives on, so a wrong call would show as
    // 1 instead of touching dead memory.
    owner.reset();
    app.advance(1);
    EXPECT_EQ(context.got, (std::vector<std::string>{"context:a"}));
    EXPECT_EQ(plain, (std::vector<std::string>{"b"}));
    EXPECT_EQ(ownedCalls, 0);
    // A skipped callback must not keep its flight in the count.
    EXPECT_EQ(fly.flyingCount(), 0u);
}

// Runs three ways of stopping on one client. The pool carries over, so rounds two and three must
// draw their icons from it: it ends each round at 3, not at 6 and 9.
TEST_F(FlyIconsTest, StoppingAllFlightsPoolsEachIconOnceAtScaleOneWithoutCallbacks) {
    for (auto stop : {0, 1, 2}) {
        auto layer = openHud()->getFlyIconArea();
        int calls = 0;
        for (int i = 0; i < 3; ++i) {
            fly.flyPropsByTid(param(kKnownItem, &calls));
        }
        // Well before arrival, so all three icons are still in the air when they are stopped.
        app.advance(0.3);
        ASSERT_EQ(fly.flyingCount(), 3u);
        if (stop == 0) {
            fly.stopAllPropsIcon();
        } else {
            // The kit's restart reaction, after a return to login and after a reconnection.
            app.bus().dispatchEvent(stop == 1 ? Event::GAME_RESTARTED : Event::RECONNECTED);
        }
        EXPECT_EQ(fly.flyingCount(), 0u) << stop;
        const auto& pool = fly.iconPool();
        ASSERT_EQ(pool.size(), 3u) << stop;
        for (size_t i = 0; i < pool.size(); ++i) {
            EXPECT_DOUBLE_EQ(pool[i]->getScale().x, 1) << stop;
            EXPECT_EQ(pool[i]->getParent(), nullptr) << stop;
            // Compares each pair once: 0 with 1, 0 with 2, 1 with 2. An icon pooled twice would
            // later be handed to two flights at the same time.
            for (size_t j = i + 1; j < pool.size(); ++j) {
                EXPECT_NE(pool[i], pool[j]) << stop;
            }
        }
        EXPECT_EQ(iconIn(layer), nullptr) << stop;
        // Runs past the moment of arrival. An animation that survived the stop would call back or
        // pool its icon a second time here.
        app.advance(1);
        EXPECT_EQ(calls, 0) << stop;
        EXPECT_EQ(fly.iconPool().size(), 3u) << stop;
    }
}

TEST_F(FlyIconsTest, AFlightWithNowhereToFlyWarnsAndCallsBackAtOnce) {
    // The precondition of the first half: a HUD opened by the fixture would give the icon a layer.
    ASSERT_FALSE(app.ui().isOpened("MainUIView"));
    int calls = 0;
    fly.flyPropsByTid(param(kKnownItem, &calls));
    // No time has passed, so the callback ran inside the call. A caller waiting for the end is
    // released even though nothing flew.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(fly.flyingCount(), 0u);
    EXPECT_TRUE(fly.iconPool().empty());
    EXPECT_TRUE(app.log().contains("no parent and no open HUD"));
    // A parent of the caller's own serves without the HUD.
    auto parent = engine::Widget::create("parent");
    app.uiSystem().getRoot()->addChild(parent);
    auto p = param(kKnownItem, &calls);
    p.parent = parent;
    fly.flyPropsByTid(p);
    EXPECT_EQ(fly.flyingCount(), 1u);
    EXPECT_NE(iconIn(parent), nullptr);
    app.advance(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(FlyIconsTest, TheCurrencyEffectAimsItsGemsAndGlowAtTheGoldIcon) {
    app.module<MainUIManager>().setGemPos(engine::Vector2{1000, 100});
    // Both targets are set, so the aim checked below shows that the gold icon wins over the
    // exchange position.
    app.module<BagManager>().setExchangeTavrinCoinPos(engine::Vector2{50, 50});
    fly.flyDiamondsEffect();
    // Nobody opened this window in the test; the helper does it to have a layer for the effect.
    EXPECT_TRUE(app.ui().isOpened("MessageView"));
    auto shown = effectsShown();
    ASSERT_EQ(shown.size(), 1u);
    auto effect = shown[0];
    EXPECT_EQ(effect->getEffectFile(), "ui/interface/common/ui_get_diamonds.effect");
    EXPECT_EQ(fly.getDiamondIsFlyIng(), FlyPropsIconHelper::kDiamondEffectId);
    EXPECT_EQ(fly.runningEffectCount(), 1u);
    // In the middle of the effect layer, anchored at its centre.
    EXPECT_EQ(effect->getScreenPosition(), (engine::Vector2{640, 360}));
    const engine::Vector2 local = effect->convertFromScreen({1000, 100});
    // Screen y grows downwards and the effect's own y upwards, hence the changed sign. The
    // conversion depends on where the effect stands, so the same target gives another aim for
    // another start point.
    const engine::Vector3 aim{local.x, -local.y, 0};
    for (const char* name : {"gem_01", "gem_02", "gem_03", "gem_04"}) {
        auto* element = effect->getElement(name);
        ASSERT_NE(element, nullptr) << name;
        auto* affector = engine::ParticleSystem::getAffector(*element->particle->getTechnique(0), "FlockCentering");
        ASSERT_NE(affector, nullptr) << name;
        EXPECT_EQ(affector->position, aim) << name;
    }
    // The glow has no particle system, so the element itself is moved instead of an affector.
    EXPECT_EQ(effect->getElement("juqi")->position, aim);
    auto played = app.soundsPlayed();
    EXPECT_EQ(std::count(played.begin(), played.end(),
                         URLManager::getAudioURL(std::optional<std::string_view>("ui_dh_getqzb"))),
              1);
    EXPECT_FALSE(app.log().contains("currency fly effect"));

    // A start point of the caller's and, without the gold icon, the exchange position.
    app.advance(1.3);
    // The flight is over after 1.3 s although the effect file lasts 3 s.
    EXPECT_EQ(fly.getDiamondIsFlyIng(), std::nullopt);
    app.module<MainUIManager>().setGemPos(std::nullopt);
    fly.flyDiamondsEffect(kOtherEffect, engine::Vector2{200, 300});
    // The first effect is still within its 3 s, so the new one is the last in the list, not the
    // only one.
    auto second = effectsShown().back();
    EXPECT_EQ(second->getScreenPosition(), (engine::Vector2{200, 300}));
    const engine::Vector2 toCoin = second->convertFromScreen({50, 50});
    EXPECT_EQ(second->getElement("juqi")->position, (engine::Vector3{toCoin.x, -toCoin.y, 0}));
}

// The first call comes at 0 s, the repeat at 0.5 s, the checks at 1.0 s and 1.3 s.
TEST_F(FlyIconsTest, TheSameEffectTwiceWithinItsFlightPlaysOnceAndEndsBothCallers) {
    app.module<MainUIManager>().setGemPos(engine::Vector2{1000, 100});
    int first = 0, second = 0;
    fly.flyDiamondsEffect(std::nullopt, std::nullopt, std::nullopt, counter(first));
    app.advance(0.5);
    fly.flyDiamondsEffect(std::nullopt, std::nullopt, std::nullopt, counter(second));
    EXPECT_EQ(second, 1) << "the ignored call's end comes at once";
    EXPECT_EQ(effectsShown().size(), 1u);
    EXPECT_EQ(first, 0);
    app.advance(0.5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(fly.getDiamondIsFlyIng(), FlyPropsIconHelper::kDiamondEffectId);
    app.advance(0.3);
    // 0.5 + 0.5 + 0.3 = 1.3 s since the first call. The ignored repeat did not push the end back
    // to 1.8 s.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(fly.getDiamondIsFlyIng(), std::nullopt);
}

TEST_F(FlyIconsTest, TwoEffectsEachEndTheirOwnCallerAndTheLatterClearsTheFlight) {
    app.module<MainUIManager>().setGemPos(engine::Vector2{1000, 100});
    int first = 0, second = 0;
    fly.flyDiamondsEffect(FlyPropsIconHelper::kDiamondEffectId, std::nullopt, std::nullopt, counter(first));
    app.advance(0.5);
    fly.flyDiamondsEffect(kOtherEffect, std::nullopt, std::nullopt, counter(second));
    EXPECT_EQ(effectsShown().size(), 2u);
    EXPECT_EQ(fly.runningEffectCount(), 2u);
    // One id is kept, not a list: the later effect replaces the earlier.
    EXPECT_EQ(fly.getDiamondIsFlyIng(), kOtherEffect);
    app.advance(0.8); // 1.3 s after the first
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // The first effect's end must leave the id alone, since it now names the other effect.
    // Clearing it here would let a repeat of that effect play during its own flight.
    EXPECT_EQ(fly.getDiamondIsFlyIng(), kOtherEffect);
    app.advance(0.5); // 1.3 s after the second
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(fly.getDiamondIsFlyIng(), std::nullopt);
    // The effects end by themselves and leave the register.
    app.advance(2);
    // 3.8 s have passed. The effects began at 0 s and 0.5 s, so their 3 s were over at 3.0 s and
    // 3.5 s.
    EXPECT_EQ(fly.runningEffectCount(), 0u);
}

TEST_F(FlyIconsTest, AnEffectWithoutItsGlowOrAnAffectorWarnsAndSetsUpTheRest) {
    app.module<MainUIManager>().setGemPos(engine::Vector2{1000, 100});
    int ended = 0;
    fly.flyDiamondsEffect(kBareEffect, std::nullopt, std::nullopt, counter(ended));
    auto shown = effectsShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(app.log().contains("has no end element\tjuqi"));
    EXPECT_TRUE(app.log().contains("FlockCentering\ton technique 0 of\tgem_02"));
    // This gem is absent from the file, while gem_02 exists without an affector; both lead to the
    // same warning.
    EXPECT_TRUE(app.log().contains("FlockCentering\ton technique 0 of\tgem_03"));
    const engine::Vector2 local = shown[0]->convertFromScreen({1000, 100});
    auto* gem1 = shown[0]->getElement("gem_01");
    EXPECT_EQ(engine::ParticleSystem::getAffector(*gem1->particle->getTechnique(0), "FlockCentering")->position,
              (engine::Vector3{local.x, -local.y, 0}));
    app.advance(1.3);
    EXPECT_EQ(ended, 1);
}

// Neither the gold icon nor the exchange position is set, and the call brings no end point.
TEST_F(FlyIconsTest, WithNoEndPointAnywhereNothingPlaysAndTheEndComesAtOnce) {
    int ended = 0;
    fly.flyDiamondsEffect(std::nullopt, std::nullopt, std::nullopt, counter(ended));
    EXPECT_EQ(ended, 1);
    // A flight left marked here would make the call below count as a repeat and be ignored.
    EXPECT_EQ(fly.getDiamondIsFlyIng(), std::nullopt);
    EXPECT_TRUE(effectsShown().empty());
    const auto played = app.soundsPlayed();
    EXPECT_EQ(std::count(played.begin(), played.end(),
                         URLManager::getAudioURL(std::optional<std::string_view>("ui_dh_getqzb"))),
              0);
    // A caller's own end point needs nothing of the HUD.
    fly.flyDiamondsEffect(std::nullopt, std::nullopt, engine::Vector2{5, 5}, counter(ended));
    EXPECT_EQ(effectsShown().size(), 1u);
}

TEST_F(FlyIconsTest, AFullScreenWindowRemovesTheEffectButTheEndStillFollows) {
    app.uiList().add<FullWindow>("FullWindow", UIRow::of("", UIDefine::FULLSCREEN, UIDefine::UI_ORDER_MAIN));
    app.module<MainUIManager>().setGemPos(engine::Vector2{1000, 100});
    int ended = 0;
    fly.flyDiamondsEffect(std::nullopt, std::nullopt, std::nullopt, counter(ended));
    // The shared pointer keeps the effect alive after its removal, so its parent can still be
    // asked for. at() throws on an empty list instead of reading past it.
    auto effect = effectsShown().at(0);
    app.advance(0.3);
    app.ui().open("FullWindow");
    EXPECT_EQ(fly.runningEffectCount(), 0u);
    EXPECT_EQ(effect->getParent(), nullptr);
    // 0.9 s since the start, short of 1.3 s: losing the effect must not bring the end forward
    // either.
    app.advance(0.6);
    EXPECT_EQ(ended, 0);
    app.advance(0.4);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(fly.getDiamondIsFlyIng(), std::nullopt);
}

} // namespace
