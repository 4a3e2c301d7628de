/*
 * Creates the core services, drives them once per frame and answers queries by forwarding them to
 * the scene, the host or the engine. The order is setStartPolicy before start, and init before
 * anything that needs a service, since the accessors assert on pointers that init fills. Frames
 * arrive through the lambda given to the scene and end in onBeginFrame, while the host's notices
 * go out on the global event bus. Both paths run inside pcall.
 */
#include "core/global/Game.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/common/Async.h"
#include "core/common/ProtectedCall.h"
#include "core/common/Network.h"
#include "core/common/ScriptError.h"
#include "core/common/Timer.h"
#include "core/common/UserStorage.h"
#include "core/global/ModulesDefine.h"
#include "core/global/Audio.h"
#include "core/global/ConfigManager.h"
#include "core/global/GameScene.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/Input.h"
#include "core/ui/UI.h"
#include "core/utils/LogUtil.h"
#include "core/utils/PlatformUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/Engine.h"
#include "engine/app/Clock.h"
#include "engine/host/ChannelConfig.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Viewport.h"
#include "core/global/CoreEvents.h"

namespace {
constexpr const char* kChannelFile = engine::ChannelConfig::kFileName;
constexpr const char* kStoreFile = "UserDefault.sqlite";
// What the host keeps of a run for the next start.
constexpr const char* kChannelUserFile = "channel_user.json";
} // namespace

// Only stores references, so the context must already have its engine and must outlive this
// object. The services wait for init.
Game::Game(AppContext& ctx) : mCtx(ctx), mEngine(ctx.engine()) {}

// The mobile listener captures this, as does the frame lambda handed to the scene, so a late call
// would reach a destroyed Game.
Game::~Game() {
    mEngine.app().setBeginFrameCallback({});
    mEngine.host().setMobileListener({});
}

// This and the accessors below it name the missing service in the assertion. Code that may run
// before init can use the OrNull variants in the header.
Timer& Game::timer() {
    GAME_ASSERT(mTimer != nullptr, "Timer not created");
    return *mTimer;
}

Audio& Game::audio() {
    GAME_ASSERT(mAudio != nullptr, "Audio not created");
    return *mAudio;
}

GameScene& Game::scene() {
    GAME_ASSERT(mScene != nullptr, "Scene not created");
    return *mScene;
}

Async& Game::async() {
    GAME_ASSERT(mAsync != nullptr, "Async not created");
    return *mAsync;
}

Input& Game::input() {
    GAME_ASSERT(mInput != nullptr, "Input not created");
    return *mInput;
}

UI& Game::ui() {
    GAME_ASSERT(mUI != nullptr, "UI not created");
    return *mUI;
}

Network& Game::network() {
    GAME_ASSERT(mNetwork != nullptr, "Network not created");
    return *mNetwork;
}

UserStorage& Game::userStorage() {
    GAME_ASSERT(mUserStorage != nullptr, "UserStorage not created");
    return *mUserStorage;
}

engine::ChannelConfig& Game::channelData() {
    GAME_ASSERT(mChannelData != nullptr, "ChannelData not created");
    return *mChannelData;
}

void Game::init() {
    // Taken first, so getTimer also counts the time that the rest of init needs.
    mStartMs = mEngine.clock().uptimeMs();
    ConfigManager::preloadConfigs();

    mUserStorage = std::make_unique<UserStorage>(mEngine.files().writableDir() + kStoreFile);
    mUserStorage->initUserDefault();

    mScene = std::make_unique<GameScene>(mCtx);
    // The lambda is handed over before the timer, network and UI exist. onBeginFrame asserts on
    // all three, so no frame may run until they are made.
    mScene->init([this](double dt) { pcall([&] { onBeginFrame(dt); }); });

    mTimer = std::make_unique<Timer>(mCtx);
    // Async holds on to the timer made just above, and Input and Audio below need the scene's
    // always-live node, so these lines cannot be reordered freely.
    mAsync = std::make_unique<Async>(*mTimer);
    mInput = std::make_unique<Input>(mCtx);
    mInput->attachToScene(mScene->getAlwaysLiveNode());
    mUI = std::make_unique<UI>(mCtx);
    mNetwork = std::make_unique<Network>(mCtx);
    mAudio = std::make_unique<Audio>(mCtx, mScene->getAlwaysLiveNode());

    mChannelData = std::make_unique<engine::ChannelConfig>();
    std::string text, why;
    GAME_ASSERT(mEngine.files().readRes(kChannelFile, text), std::string("missing ") + kChannelFile);
    GAME_ASSERT(mChannelData->loadFromText(text, &why), std::string(kChannelFile) + ": " + why);
    mChannelData->useUserInfoFile(mEngine.files().writableDir() + kChannelUserFile);
    GameConfig& cfg = mCtx.config();
    cfg.GmsWebUrl = mChannelData->gmsWebUrl();
    cfg.MgrWebUrl = mChannelData->mgrWebUrl();
    cfg.SdkWebUrl = mChannelData->sdkWebUrl();
    // The three URLs above are assigned unconditionally, but the voice server has a default in
    // GameConfig that stays when the channel gives none.
    if (mChannelData->chatVoiceServer()) {
        cfg.ChatVoiceServer = *mChannelData->chatVoiceServer();
    }

    autoFixNotchMargin();
    TimeUtil::setZoneOffset(28800);

    // The host's mobile-environment notices become global events with the new value.
    mEngine.host().setMobileListener([this](engine::HostBridge::MobileChange what, int value) {
        pcall([&] {
            GlobalEventSet& bus = mCtx.globalEvents();
            // There is no default case, so a kind of change not listed here sends no event.
            switch (what) {
            case engine::HostBridge::MobileChange::NetType: bus.dispatchEvent(Event::NET_TYPE_CHANGE, value); break;
            case engine::HostBridge::MobileChange::NetLevel: bus.dispatchEvent(Event::NET_LEVEL_CHANGE, value); break;
            case engine::HostBridge::MobileChange::BatteryLevel:
                bus.dispatchEvent(Event::BATTERYLEVEL_LEVEL_CHANGE, value);
                break;
            }
        });
    });
}

void Game::setStartPolicy(std::function<void(Game&)> policy) { mStartPolicy = std::move(policy); }

// The policy gets this object and may ask for services, so init has to come before start.
void Game::start() {
    GAME_ASSERT(mStartPolicy != nullptr, "no start-up policy was handed to Game");
    mStartPolicy(*this);
}

// Clears the engine's scheduler only. The services live on until the destructor.
void Game::finit() { mEngine.app().scheduler().clear(); }

// Timers and coroutines first, then the packets received for this frame.
void Game::onBeginFrame(double time) {
    // Here time is the frame step dt passed in by the lambda in init, not a clock reading.
    timer().update(time);
    network().poll(time);
    // The web requests' replies and errors; returns at once when none is in flight.
    mEngine.http().poll();
    // Views destroyed outside a manager call since the last frame.
    ui().releaseDestroyed();
}

std::shared_ptr<engine::Scene> Game::getScene() { return scene().getScene(); }
engine::PostEffectSettings* Game::getSceneEffect() { return scene().getSceneEffect(); }
// The raw pointer carries no ownership, so callers should fetch it again rather than store it.
engine::Pather* Game::getPather() {
    const std::shared_ptr<engine::Scene>& s = scene().getScene();
    return s ? &s->getPather() : nullptr;
}
std::shared_ptr<engine::Node> Game::getAlwaysLiveNode() { return scene().getAlwaysLiveNode(); }
std::shared_ptr<engine::Camera> Game::getMainCamera() { return scene().getMainCamera(); }
std::shared_ptr<engine::Viewport> Game::getViewport() { return scene().getViewport(); }

// One shared bit is enough: mask 6 against a view mask of 4 gives true.
bool Game::getViewMask(uint32_t mask) { return (scene().getMainCamera()->getViewMask() & mask) != 0; }

void Game::setViewMask(uint32_t mask, bool set) {
    engine::Camera& cam = *scene().getMainCamera();
    // Bits outside the mask keep their state: with a view mask of 5, clearing mask 4 leaves 1, and
    // setting mask 2 gives 7.
    cam.setViewMask(set ? cam.getViewMask() | mask : cam.getViewMask() & ~mask);
}

void Game::setViewportCamera(const std::shared_ptr<engine::Camera>& camera) { scene().setViewportCamera(camera); }
void Game::setUISystemCamera(const std::shared_ptr<engine::Camera>& camera) { scene().setUISystemCamera(camera); }

// The cap of 20 allows one frame per 50 ms. Both settings stay in force until revertFPS is called.
void Game::reduceFPS() {
    mEngine.app().setMaxFPS(20);
    mEngine.app().setMinCpuRestMs(2);
}

void Game::revertFPS() {
    const GameConfig& cfg = mCtx.config();
    std::optional<int> cap;
    if (PlatformUtil::isWin32()) {
        cap = cfg.MaxFPS_Win;
    } else if (PlatformUtil::isAndroid()) {
        cap = cfg.MaxFPS_Android;
    } else if (PlatformUtil::isIos()) {
        cap = cfg.MaxFPS_IOS;
    }
    // On another platform, or with an empty config entry, the current cap stays as it is. The CPU
    // rest is reset in every case.
    if (cap) {
        mEngine.app().setMaxFPS(*cap);
    }
    mEngine.app().setMinCpuRestMs(0);
}

double Game::getMaxFPS() const { return mEngine.app().getMaxFPS(); }
double Game::getMinFPS() const { return mEngine.app().getMinFPS(); }

double Game::getCurrentFPS() const {
    double dt = mEngine.app().getLastTimeStep();
    // A last step of 0.05 gives 20. The test keeps a zero step from dividing by zero.
    return dt > 0 ? 1.0 / dt : 0;
}

void Game::restart() { mEngine.app().restart(); }

// The test asks whether the optional is filled, not whether it is nonzero, so a start at uptime 0
// still counts.
int64_t Game::getTimer() const { return mStartMs ? mEngine.clock().uptimeMs() - *mStartMs : 0; }

engine::Size Game::getScreenSize() const { return mEngine.app().getScreenSize(); }

double Game::getUIScale() const { return mEngine.uiSystem().getUIScale(); }

void Game::autoFixNotchMargin() { applyNotchMargins(mEngine.host().notchLeft(), mEngine.host().notchRight()); }

// Being static, it reaches the UI system through the current context. Both sides get the larger
// value to keep the layout centred: left 80 and right 0 give 80 and 80. When neither is above 0,
// margins set earlier remain.
void Game::applyNotchMargins(double left, double right) {
    double most = std::max(left, right);
    if (most > 0) {
        log_error("gameOrientationChanged------->>>> left:" + numberToText(left) + " right:" + numberToText(right) +
                  " max:" + numberToText(most));
        engine::UISystem& ui = AppContext::current().engine().uiSystem();
        ui.setLeftMargin(most);
        ui.setRightMargin(most);
    }
}

// An unrecognised platform gives an empty result, so callers must check before using the id.
std::optional<PlatformType> Game::getPlatformType() const {
    if (PlatformUtil::isWin32()) return PlatformType::Win32;
    if (PlatformUtil::isAndroid()) return PlatformType::Android;
    if (PlatformUtil::isIos()) return PlatformType::IOS;
    return std::nullopt;
}

// This and the getters below read the host's record at the time of the call; nothing is cached
// here.
int Game::getNetType() const { return mEngine.host().mobile().netType; }
int Game::getNetLevel() const { return mEngine.host().mobile().netLevel; }
int Game::getBatteryLevel() const { return mEngine.host().mobile().batteryLevel; }
std::string Game::getDeviceModel() const { return mEngine.host().mobile().deviceModel; }
std::string Game::getIMEIID() const { return mEngine.host().mobile().imei; }
std::string Game::getSystemVersion() const { return mEngine.host().mobile().systemVersion; }

std::string Game::getEngineCompileTime() { return engine::App::getEngineCompileTime(); }
