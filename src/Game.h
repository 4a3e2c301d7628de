#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/App.h"

class AppContext;
class Async;
class Timer;
class UserStorage;
namespace engine {
class Engine;
class ChannelConfig;
} // namespace engine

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

    void init();
    void start();
    void stop() {}
    void finit();
    void onBeginFrame(double time);

    // Services, present once `init` has made them; asking earlier is an assertion error.
    Timer& timer();
    Timer* timerOrNull() { return mTimer.get(); }
    Async& async();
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
    // Does nothing: the UI system keeps its own viewport.
    void setUISystemViewport(const void*) {}

    std::optional<PlatformType> getPlatformType() const;
    int getNetType() const;
    int getNetLevel() const;
    int getBatteryLevel() const;
    std::string getDeviceModel() const;
    std::string getIMEIID() const;
    std::string getSystemVersion() const;
    static std::string getEngineCompileTime();
    static std::string getGameCompileTime();

    bool initialized() const { return mStartMs.has_value(); }

private:
    AppContext& mCtx;
    engine::Engine& mEngine;
    std::optional<int64_t> mStartMs;
    std::unique_ptr<UserStorage> mUserStorage;
    // Services in their order of creation; they go in reverse.
    std::unique_ptr<Timer> mTimer;
    std::unique_ptr<Async> mAsync;
    std::unique_ptr<engine::ChannelConfig> mChannelData;
};
