/*
 * Chooses weather, music and campfire lighting from the scene, the activity's state, the quiz
 * state and whether the player is inside the circle. Events and outside calls lead to
 * updateWeather, which sets a first weather and then enters or leaves the campfire lighting. That
 * starts a frame timer which moves the shadow intensities of two lights one after the other, and
 * when both reach their ends setFinalWeather sets the closing weather. The point light is found
 * again by its node name in the current scene each time, so no pointer to it is kept between
 * frames.
 */
#include "game/campQuestion/CampQuestionWeather.h"

#include <algorithm>
#include <string>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "engine/scene/Light.h"
#include "engine/scene/Scene.h"
#include "game/activity/model/LimitActivityManager.h"
#include "game/audio/model/SceneBGMManager.h"
#include "game/campQuestion/CampQuestionConst.h"
#include "game/campQuestion/model/CampQuestionManager.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneMainLight.h"
#include "game/scene/SceneManager.h"
#include "game/scene/SceneTypeManager.h"
#include "game/scene/WeatherController.h"

namespace C = CampQuestionConst;
using ActState = ActivityConst::LimitActivityState;

namespace {
constexpr std::string_view kPartyNode = "partynode";
constexpr std::string_view kPointLight = "PointLight";
// Shadow intensity moves by this much per second of frame time: a fade takes a quarter second.
constexpr double kFadeSpeed = 4.0;
constexpr double kLightHeight = 700;
} // namespace

CampQuestionWeather::CampQuestionWeather(AppContext& ctx) : mCtx(ctx) {
    GlobalEventSet& bus = ctx.globalEvents();
    bus.addEventListener<&CampQuestionWeather::onUpdataWeatherHandler>(Event::ENTER_WEATHER_DEFAULT_FINISH, this);
    bus.addEventListener<&CampQuestionWeather::onEnterCampTriggerHandler>(Event::ENTER_CAMP_PARTY_TRIGGER, this);
    bus.addEventListener<&CampQuestionWeather::onLeaveCampTriggerHandler>(Event::LEAVE_CAMP_PARTY_TRIGGER, this);
}

CampQuestionWeather::~CampQuestionWeather() { stopTransition(); }

bool CampQuestionWeather::isCampQuestionState() const {
    const auto* sceneType = mCtx.modules().find<SceneTypeManager>();
    const auto* activities = mCtx.modules().find<LimitActivityManager>();
    return sceneType && activities && sceneType->isInSelfCampScene() &&
           activities->getStateById(C::ACTIVITY_ID) == ActState::Star;
}

// The party runs here, or the quiz is in its warm-up.
bool CampQuestionWeather::partyWeatherApplies() const {
    // An empty state never equals PreReady, so without a quiz state only the running activity
    // counts.
    const std::optional<int> state = mCtx.modules().get<CampQuestionManager>().getCusQuestionStateInfo().state;
    return isCampQuestionState() || state == C::PartyState::PreReady;
}

void CampQuestionWeather::setWeather(std::string_view name) {
    mCtx.modules().get<WeatherController>().setWeather(std::string(name));
}

void CampQuestionWeather::updateWeather() {
    const auto* sceneType = mCtx.modules().find<SceneTypeManager>();
    if (sceneType == nullptr || !sceneType->isInSelfCampScene()) {
        return;
    }
    // Until a quiz state is known, weather, lights and music stay as they are.
    if (!mCtx.modules().get<CampQuestionManager>().getCusQuestionStateInfo().state) {
        return;
    }
    SceneBGMManager& music = mCtx.modules().get<SceneBGMManager>();
    if (!partyWeatherApplies()) {
        setWeather(C::DEFAULT_WEATHER_ID);
        // With the activity not running, this call can only fade an existing point light back. Its
        // other branch, which would replace the default weather just set, needs a running
        // activity.
        leaveCampFireWeather();
        music.removeBGM(C::DEAULT_AUDIO_ID);
        return;
    }
    // This weather covers the time of the fade; setFinalWeather replaces it once both lights are
    // done.
    setWeather(C::WEATHER_ID_IN_TEMP);
    if (mTriggerMark) {
        enterCampFireWeather();
    } else {
        leaveCampFireWeather();
    }
    // updateWeather runs again on each trigger or weather event, so the check keeps the same track
    // from being inserted twice.
    if (!music.isPlaying(C::DEAULT_AUDIO_ID)) {
        music.insertBGM(C::DEAULT_AUDIO_ID, true);
    }
}

void CampQuestionWeather::updatePubilcWeather() {
    const auto* sceneType = mCtx.modules().find<SceneTypeManager>();
    if (sceneType == nullptr || !sceneType->isInPublicCampScene()) {
        return;
    }
    const auto* activities = mCtx.modules().find<LimitActivityManager>();
    const ActState s = activities ? activities->getStateById(C::ACTIVITY_ID) : ActState::NotStar;
    // Every state but NotStar and Over gives the night here, while the own base asks for Star
    // exactly. Without an activity manager the state counts as NotStar, which gives the default
    // weather.
    setWeather(s == ActState::NotStar || s == ActState::Over ? C::DEFAULT_WEATHER_ID : C::WEATHER_ID_OUT);
}

void CampQuestionWeather::onUpdataWeatherHandler() {
    updatePubilcWeather();
    updateWeather();
}

void CampQuestionWeather::onEnterCampTriggerHandler() {
    // The mark must change before the update, which reads it to choose between entering and
    // leaving.
    mTriggerMark = true;
    updateWeather();
}

void CampQuestionWeather::onLeaveCampTriggerHandler() {
    mTriggerMark = false;
    updateWeather();
}

std::shared_ptr<engine::Node> CampQuestionWeather::findSceneNode(std::string_view name) const {
    const std::shared_ptr<engine::Scene> scene = mCtx.game().getScene();
    return scene ? scene->getRoot()->getChild(name, true) : nullptr;
}

std::shared_ptr<engine::Light> CampQuestionWeather::pointLight() const {
    const std::shared_ptr<engine::Node> node = findSceneNode(kPointLight);
    return node ? node->getComponent<engine::Light>(engine::Light::kComponentName) : nullptr;
}

std::shared_ptr<engine::Light> CampQuestionWeather::mainLight() const {
    const std::shared_ptr<engine::Scene> scene = mCtx.game().getScene();
    return scene ? getSceneMainLight(*scene) : nullptr;
}

void CampQuestionWeather::enterCampFireWeather() {
    const std::shared_ptr<engine::Node> party = findSceneNode(kPartyNode);
    if (!party) {
        return;
    }
    if (const std::shared_ptr<engine::Light> light = pointLight()) {
        // A finished leave fade left this light at brightness 0 without shadows, so both are
        // restored. Its shadow intensity is kept, and the new fade goes on from there.
        light->brightness = 2.0;
        light->castShadows = true;
    } else {
        engine::Node::Ptr node = engine::Node::create(std::string(kPointLight));
        node->setPosition(party->getWorldPosition() + engine::Vector3{0, kLightHeight, 0});
        auto created = node->createComponent<engine::Light>(engine::Light::kComponentName);
        created->directional = false;
        created->castShadows = true;
        created->color = {1.0, 0.72, 0.15};
        created->brightness = 2.0;
        created->shadowMaxExtrusion = 100.0;
        created->range = 3500;
        // Starts at 1 because the enter fade brings this value down to 0 in its second half.
        created->shadowIntensity = 1.0;
        created->shadowBias = {0.00004, 0, 0};
        if (const Livething* role = mCtx.modules().get<SceneManager>().getRole()) {
            created->autoShadowCascadeNode = role->getBodyNode();
        }
        // The node has to be in the scene before the first fade frame, since stepEnter looks it up
        // by name and stops the fade when it finds none.
        mCtx.game().getScene()->getRoot()->addChild(node);
    }
    startTransition(true);
}

void CampQuestionWeather::leaveCampFireWeather() {
    if (findSceneNode(kPointLight)) {
        // The point light stays in the scene after a fade, so later calls outside the circle also
        // come through here. With the intensities already at their ends, such a fade finishes on
        // its first frame and just sets the final weather.
        startTransition(false);
    } else if (isCampQuestionState()) {
        setWeather(C::WEATHER_ID_OUT);
    }
}

void CampQuestionWeather::startTransition(bool enter) {
    // Only one fade runs at a time. A reversed fade takes over the lights' present intensities, so
    // crossing the circle's edge midway doesn't restart from the ends.
    stopTransition();
    mTransitionEnter = enter;
    setShadowIntensityTimer = mCtx.game().timer().addFrameTimer<&CampQuestionWeather::onTransitionFrame>(this);
}

void CampQuestionWeather::stopTransition() {
    if (setShadowIntensityTimer) {
        mCtx.game().timer().killFrameTimer(*setShadowIntensityTimer);
        setShadowIntensityTimer.reset();
    }
}

void CampQuestionWeather::onTransitionFrame(double dt) {
    if (mTransitionEnter) {
        stepEnter(dt);
    } else {
        stepLeave(dt);
    }
}

// The intensities stay on the engine's scale of 0 to 1.
void CampQuestionWeather::stepEnter(double dt) {
    const std::shared_ptr<engine::Light> point = pointLight();
    const std::shared_ptr<engine::Light> main = mainLight();
    if (!point || !main) {
        // If either light is gone, for instance after a scene change, the fade ends without
        // setting a final weather.
        stopTransition();
        return;
    }
    const double step = kFadeSpeed * dt;
    // The main light goes up to 1 first, and only then does the point light go down to 0. From 0
    // and 1 with dt 0.0625 the step is 0.25: four frames for the main light, four for the point
    // light, half a second in all.
    if (main->shadowIntensity < 1) {
        main->shadowIntensity = std::min(1.0, main->shadowIntensity + step);
    } else if (point->shadowIntensity > 0) {
        // The main light is switched off only once its shadow intensity has reached 1, the end of
        // the first half.
        main->castShadows = false;
        main->brightness = 0;
        point->shadowIntensity = std::max(0.0, point->shadowIntensity - step);
    }
    if (main->shadowIntensity >= 1 && point->shadowIntensity <= 0) {
        stopTransition();
        setFinalWeather();
    }
}

void CampQuestionWeather::stepLeave(double dt) {
    const std::shared_ptr<engine::Light> point = pointLight();
    const std::shared_ptr<engine::Light> main = mainLight();
    if (!point || !main) {
        stopTransition();
        return;
    }
    const double step = kFadeSpeed * dt;
    // The reverse order of stepEnter: the point light rises to 1, then the main light is switched
    // on again and falls to 0. The clamps make the end test below exact whatever the frame time.
    if (point->shadowIntensity < 1) {
        point->shadowIntensity = std::min(1.0, point->shadowIntensity + step);
    } else if (main->shadowIntensity > 0) {
        // The main light returns to this fixed brightness, not to one remembered from before the
        // fade.
        main->brightness = 1.9;
        main->castShadows = true;
        point->castShadows = false;
        point->brightness = 0;
        main->shadowIntensity = std::max(0.0, main->shadowIntensity - step);
    }
    if (point->shadowIntensity >= 1 && main->shadowIntensity <= 0) {
        stopTransition();
        setFinalWeather();
    }
}

void CampQuestionWeather::setFinalWeather() {
    // The party and the mark are read when the fade ends, not when it began, so a party that
    // stopped during the fade ends in the default weather.
    if (!partyWeatherApplies()) {
        setWeather(C::DEFAULT_WEATHER_ID);
    } else {
        setWeather(mTriggerMark ? C::WEATHER_ID_IN : C::WEATHER_ID_OUT);
    }
}
