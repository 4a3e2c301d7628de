#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Forward.h"
#include "engine/Forward.h"
#include "engine/app/App.h"

// Platform type ids travel to the game server in the login packet: the values are fixed.
enum class PlatformType : int { Android = 1, IOS = 2, Win32 = 3 };
enum class NetworkType : int { Wifi = 1, Mobile = 2 };

// The application object: owns the core services, sets them up, drives them from the
// frame callback and answers the queries about screen, frame rate and device.
class Game {
public:
    explicit Game(AppContext& ctx);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    AppContext& ctx() const { return mCtx; }

    void init();
    // The program's start-up policy: the first rows and the loading steps. `start` runs it.
    void setStartPolicy(std::function<void(Game&)> policy);
    void start();
    void stop() {}
    void finit();
    void onBeginFrame(double time);

    // Services, present once `init` has made them; asking earlier is an assertion error.
    GameScene& scene();
    Timer& timer();
    Timer* timerOrNull() { return mTimer.get(); }
    Async& async();
    Input& input();
    Input* inputOrNull() { return mInput.get(); }
    UI& ui();
    UI* uiOrNull() { return mUI.get(); }
    Network& network();
    Network* networkOrNull() { return mNetwork.get(); }
    Audio& audio();
    UserStorage& userStorage();
    engine::ChannelConfig& channelData();

    void reduceFPS();
    void revertFPS();
    double getMaxFPS() const;
    double getMinFPS() const;
    double getCurrentFPS() const;
    void restart();

    // Milliseconds since `init`; 0 before.
    int64_t getTimer() const;
    engine::Size getScreenSize() const;
    double getUIScale() const;
    void autoFixNotchMargin();
    // Both screen margins become the larger notch height, when it is above 0.
    static void applyNotchMargins(double left, double right);

    // The scene bootstrap's.
    std::shared_ptr<engine::Scene> getScene();
    engine::PostEffectSettings* getSceneEffect();
    // The scene's walk grid; null before the scene is built.
    engine::Pather* getPather();
    std::shared_ptr<engine::Node> getAlwaysLiveNode();
    std::shared_ptr<engine::Camera> getMainCamera();
    std::shared_ptr<engine::Viewport> getViewport();
    // Whether any bit of the mask is set in the main camera's view mask.
    bool getViewMask(uint32_t mask);
    void setViewMask(uint32_t mask, bool set);
    void setViewportCamera(const std::shared_ptr<engine::Camera>& camera);
    void setUISystemCamera(const std::shared_ptr<engine::Camera>& camera);
    // Does nothing: the UI system keeps its own viewport.
    void setUISystemViewport(const std::shared_ptr<engine::Viewport>&) {}

    std::optional<PlatformType> getPlatformType() const;
    int getNetType() const;
    int getNetLevel() const;
    int getBatteryLevel() const;
    std::string getDeviceModel() const;
    std::string getIMEIID() const;
    std::string getSystemVersion() const;
    static std::string getEngineCompileTime();
    static std::string getGameCompileTime();

private:
    AppContext& mCtx;
    engine::Engine& mEngine;
    std::optional<int64_t> mStartMs;
    std::function<void(Game&)> mStartPolicy;
    std::unique_ptr<UserStorage> mUserStorage;
    // Services in their order of creation; they go in reverse.
    std::unique_ptr<GameScene> mScene;
    std::unique_ptr<Timer> mTimer;
    std::unique_ptr<Async> mAsync;
    std::unique_ptr<Input> mInput;
    std::unique_ptr<UI> mUI;
    std::unique_ptr<Network> mNetwork;
    std::unique_ptr<Audio> mAudio;
    std::unique_ptr<engine::ChannelConfig> mChannelData;
};
