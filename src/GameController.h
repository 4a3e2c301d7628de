#pragma once
#include <string_view>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/common/Timer.h"
#include "core/framework/Controller.h"
#include "engine/app/App.h"

namespace SysProtocol {
class SC_SYS_DATE;
class SC_SYS_PING;
class SC_SYS_ERROR;
} // namespace SysProtocol
struct AssetsVersionRecord;
struct ResolutionRecord;

// The system's own controller: the server's system packets (connection, date, ping reply,
// error message, forced update), the 15-second disconnect watchdog, the return to login
// after three minutes in the background, the script-error window and the render resolution.
class GameController : public Controller {
public:
    static constexpr std::string_view kModuleName = "GameController";
    // Seconds.
    static constexpr double kWatchdogDelay = 15;
    static constexpr double kBackgroundDelay = 180;
    // The largest width or height that the resolution command accepts.
    static constexpr int kMaxResolution = 16384;
    static constexpr const char* kForceUpdateText = "发现必要的更新，将重新启动游戏";

    explicit GameController(AppContext& ctx);
    ~GameController() override;

    void listNotification() override;
    void registerMsgHandler() override;

    // Timer ids, 0 when not running.
    int64_t returnToLoginTimer() const { return mReturnToLoginTimer.id(); }
    int64_t disconnectWatchdog() const { return mDisconnectWatchdog.id(); }

    // The requested size as whole numbers from 1 to kMaxResolution; nothing otherwise.
    static std::optional<engine::Size> readResolution(const ResolutionRecord& record);

private:
    void onConnectMsgHandler();
    void onSysDateMsgHandler(const SysProtocol::SC_SYS_DATE& msg);
    void onSysPingMsgHandler(const SysProtocol::SC_SYS_PING& msg);
    void onTcpNodelayMsgHandler() {}
    void onSysErrorMsgHandler(const SysProtocol::SC_SYS_ERROR& msg);
    void onHotUpdateMsgHandler();

    void onConnectHandler();
    void onScriptErrorHandler(const std::string& report);
    void onChangeResolutionHandler(const ResolutionRecord& record);
    void onEnterBackgroundHandler();
    void onLeaveBackgroundHandler();
    void onAssetsVersionHandler(const AssetsVersionRecord& record);
    void onChangeAccountHandler();

    void stopDisconnectWatchdog();
    void onDisconnectWatchdog();
    void onReturnToLoginTimer();
    void forceRestart();
    void onForceRestartOk();

    TimerHandle mReturnToLoginTimer;
    TimerHandle mDisconnectWatchdog;
};
