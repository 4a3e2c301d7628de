/*
 * Drives the camp party's weather, campfire light and music through a whole client and checks what
 * ends up in the scene. The fixture puts the client in its own base and owns the weather object;
 * its helpers set the activity and quiz states, update the weather and send the circle's enter and
 * leave events. Tests then advance the clock and compare the scheme name and the two lights'
 * values at points inside and after the shadow transition. The marker node must be added before
 * the party state is set, or no campfire light appears.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "CampPartyWire.h"
#include "core/global/Game.h"
#include "engine/scene/Light.h"
#include "engine/scene/Scene.h"
#include "game/audio/model/SceneBGMManager.h"
#include "game/campQuestion/CampQuestionWeather.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneMainLight.h"
#include "game/scene/WeatherController.h"
#include "support/BusRecorder.h"

#include "game/audio/model/vo/AudioVo.h"

// The music entry as the recorder writes it: its id.
inline std::string busText(const BusRecorder&, const AudioVo& vo) { return vo.getId(); }

namespace partytest {
namespace {

namespace C = CampQuestionConst;

// The own base of faction 1 with its campfire marker, the party's weather and music on it.
struct PartyWeather : PartyWire {
    // Built after the base set-up, because it needs the client's context, and released in TearDown
    // while the client still exists.
    std::unique_ptr<CampQuestionWeather> w;
    void SetUp() override {
        PartyWire::SetUp();
        w = std::make_unique<CampQuestionWeather>(t.ctx());
        setScene(kOwnBase);
    }
    void TearDown() override { w.reset(); }
    const std::string& weather() { return t.module<WeatherController>().getWeather(); }
    std::shared_ptr<engine::Light> mainLight() { return getSceneMainLight(*t.game().getScene()); }
    // Gives null when the scene holds no such node, which the test without a marker relies on. The
    // light is looked up anew on each call, so a pointer kept by a test can outlive the node's
    // place in the scene.
    std::shared_ptr<engine::Light> pointLight() {
        auto node = t.game().getScene()->getRoot()->getChild("PointLight", true);
        return node ? node->getComponent<engine::Light>(engine::Light::kComponentName) : nullptr;
    }
    // The height of 10 matters: the light is expected 700 above the marker, at 710.
    void addPartyNode() {
        auto node = engine::Node::create("partynode");
        node->setPosition({1000, 10, 1000});
        t.game().getScene()->getRoot()->addChild(node);
    }
    // The activity state is set first because quiz() ends with the weather update, which then sees
    // both new states.
    void running(int quizState) {
        activities().setStateById(C::ACTIVITY_ID, ActState::Star);
        quiz(quizState);
    }
    // The change time lies 300 seconds ahead. The update is called by hand, so a test needs no
    // event to make a new state take effect.
    void quiz(int state) {
        party().setCusQuestionState(kNow + 300, state);
        w->updateWeather();
    }
    void circle(bool inside) {
        t.bus().dispatchEvent(inside ? Event::ENTER_CAMP_PARTY_TRIGGER : Event::LEAVE_CAMP_PARTY_TRIGGER);
    }
};

TEST_F(PartyWeather, TheCircleFadesTheShadowsToTheCampfireLightAndBack) {
    addPartyNode();
    running(PS::Living);
    EXPECT_EQ(weather(), C::WEATHER_ID_OUT);
    circle(true);
    EXPECT_EQ(weather(), C::WEATHER_ID_IN_TEMP);
    const auto point = pointLight();
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->color, (std::array<double, 3>{1.0, 0.72, 0.15}));
    EXPECT_EQ(point->range, 3500);
    EXPECT_EQ(point->brightness, 2.0);
    EXPECT_TRUE(point->castShadows);
    EXPECT_FALSE(point->directional);
    EXPECT_EQ(t.game().getScene()->getRoot()->getChild("PointLight", true)->getWorldPosition().y, 710);
    // First the main light's intensity rises while it still carries the shadows.
    t.advance(0.15);
    // At 0.15 s the first phase is still under way: the main light's value is strictly between 0
    // and 1 and the campfire's has not moved from 1.
    EXPECT_EQ(weather(), C::WEATHER_ID_IN_TEMP);
    EXPECT_GT(mainLight()->shadowIntensity, 0);
    EXPECT_LT(mainLight()->shadowIntensity, 1);
    EXPECT_TRUE(mainLight()->castShadows);
    EXPECT_EQ(point->shadowIntensity, 1);
    // Then it goes dark and the campfire's fades; the final scheme comes last.
    t.advance(0.2);
    // 0.35 s in all. The main light keeps its place in the scene but gives neither light nor
    // shadows, so only the campfire casts them from here.
    EXPECT_EQ(mainLight()->shadowIntensity, 1);
    EXPECT_FALSE(mainLight()->castShadows);
    EXPECT_EQ(mainLight()->brightness, 0);
    t.advance(0.5);
    // 0.85 s in all, and the transition is over. The temporary scheme held until now, as the final
    // one must not cut the fade short.
    EXPECT_EQ(weather(), C::WEATHER_ID_IN);
    EXPECT_EQ(point->shadowIntensity, 0);
    EXPECT_FALSE(w->isTransitionRunning());

    // The way back passes through the same temporary scheme, so that name alone does not tell the
    // direction.
    circle(false);
    EXPECT_EQ(weather(), C::WEATHER_ID_IN_TEMP);
    t.advance(1.0);
    EXPECT_EQ(weather(), C::WEATHER_ID_OUT);
    EXPECT_EQ(mainLight()->brightness, 1.9);
    EXPECT_TRUE(mainLight()->castShadows);
    EXPECT_FALSE(point->castShadows);
    EXPECT_EQ(point->brightness, 0);
    // The two intensities end swapped against the end of the enter: there the main light had 1 and
    // the campfire 0.
    EXPECT_EQ(mainLight()->shadowIntensity, 0);
    EXPECT_EQ(point->shadowIntensity, 1);
}

TEST_F(PartyWeather, ASecondEnterWhileTheCampfireCarriesTheShadowsEndsInItsFirstFrame) {
    addPartyNode();
    running(PS::Living);
    circle(true);
    t.advance(1.0);
    ASSERT_EQ(weather(), C::WEATHER_ID_IN);
    // Both values are spoilt by hand, so the checks after the second enter prove that it writes
    // them again instead of finding them right.
    pointLight()->brightness = 0.5;
    pointLight()->castShadows = false;
    circle(true);
    EXPECT_EQ(weather(), C::WEATHER_ID_IN_TEMP);
    EXPECT_EQ(pointLight()->brightness, 2.0);
    EXPECT_TRUE(pointLight()->castShadows);
    // Stepped directly by one millisecond, far less than a full fade takes. The campfire already
    // carries the shadows, so nothing is left to fade and the final scheme comes in this step.
    w->stepEnter(0.001);
    EXPECT_EQ(weather(), C::WEATHER_ID_IN);
    EXPECT_FALSE(w->isTransitionRunning());
}

TEST_F(PartyWeather, TheWarmUpBringsThePartySchemesAndTheMusicOnceAndThePartysEndTakesThemAway) {
    SceneBGMManager& music = t.module<SceneBGMManager>();
    // Listens from before the first update, so the count at the end covers every start of the
    // music in the warm-up and the quiz.
    BusRecorder plays(music, SceneBGMManager::LocalEvent::PLAY_BGM);
    addPartyNode();
    // No quiz state yet: nothing.
    w->updateWeather();
    EXPECT_FALSE(music.isPlaying(C::DEAULT_AUDIO_ID));
    // Only the quiz state is set here, not the activity's: the warm-up alone must bring the music
    // and the scheme.
    quiz(PS::PreReady);
    EXPECT_TRUE(music.isPlaying(C::DEAULT_AUDIO_ID));
    // Outside the circle before any light, the scheme stays the warm-up's.
    EXPECT_EQ(weather(), C::WEATHER_ID_IN_TEMP);
    circle(true);
    t.advance(1.0);
    EXPECT_EQ(weather(), C::WEATHER_ID_IN);
    circle(false);
    t.advance(1.0);
    EXPECT_EQ(weather(), C::WEATHER_ID_OUT);
    running(PS::Ready);
    running(PS::Living);
    // Three updates ran with the music wanted, and only the first started it. A restart at each
    // state change would give 3 here.
    EXPECT_EQ(plays.lines.size(), 1u);

    // The activity goes first again, as the update inside quiz() must see both ends.
    activities().setStateById(C::ACTIVITY_ID, ActState::Over);
    quiz(PS::Over);
    t.advance(1.0);
    EXPECT_EQ(weather(), C::DEFAULT_WEATHER_ID);
    EXPECT_FALSE(music.isPlaying(C::DEAULT_AUDIO_ID));
    circle(true);
    // Checked at once and again after a second: a transition wrongly started would show its
    // temporary scheme now and another one later.
    EXPECT_EQ(weather(), C::DEFAULT_WEATHER_ID);
    t.advance(1.0);
    EXPECT_EQ(weather(), C::DEFAULT_WEATHER_ID);
}

TEST_F(PartyWeather, WithoutACampfireLightTheNightComesAtOnceAndWithoutTheMarkerNoLightComes) {
    running(PS::Living);
    EXPECT_EQ(weather(), C::WEATHER_ID_OUT);
    EXPECT_FALSE(w->isTransitionRunning());
    circle(true);
    t.advance(1.0);
    // The enter still sets the temporary scheme, but with no light to fade it stays there even
    // after a full second.
    EXPECT_EQ(weather(), C::WEATHER_ID_IN_TEMP);
    EXPECT_EQ(pointLight(), nullptr);
}

TEST_F(PartyWeather, ALightRemovedDuringATransitionStopsItWithoutAFinalScheme) {
    addPartyNode();
    running(PS::Living);
    circle(true);
    // Short enough to stop inside the first phase, so the light vanishes while the transition is
    // still using it.
    t.advance(0.1);
    t.game().getScene()->getRoot()->getChild("PointLight", true)->removeFromParent();
    t.advance(1.0);
    EXPECT_FALSE(w->isTransitionRunning());
    EXPECT_EQ(weather(), C::WEATHER_ID_IN_TEMP);
}

// No quiz state is set, so the activity's state alone decides. The check hangs on the event for
// the finished default weather, not on a direct update.
TEST_F(PartyWeather, TheSharedSceneIsNightWhileThePartyIsOnOrLocked) {
    const std::pair<ActState, std::string_view> cases[] = {{ActState::NotStar, C::DEFAULT_WEATHER_ID},
                                                           {ActState::Over, C::DEFAULT_WEATHER_ID},
                                                           {ActState::Star, C::WEATHER_ID_OUT},
                                                           {ActState::NotOpen, C::WEATHER_ID_OUT}};
    setScene(kSharedScene);
    for (const auto& [state, scheme] : cases) {
        activities().setStateById(C::ACTIVITY_ID, state);
        t.bus().dispatchEvent(Event::ENTER_WEATHER_DEFAULT_FINISH);
        EXPECT_EQ(weather(), scheme) << int(state);
    }
    // Elsewhere nothing changes.
    setScene(kFieldScene);
    // A name that no party scheme uses, so any write would show. The activity is still in the last
    // case's state, which gave night in the shared scene.
    t.module<WeatherController>().setWeather("field");
    t.bus().dispatchEvent(Event::ENTER_WEATHER_DEFAULT_FINISH);
    EXPECT_EQ(weather(), "field");
}

} // namespace
} // namespace partytest
