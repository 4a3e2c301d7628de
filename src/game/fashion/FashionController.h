#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/Controller.h"
#include "core/framework/ListenerList.h"

namespace FashionProtocol {
class SC_FASHION_INFO;
class SC_FASHION_WEAR;
class SC_FASHION_UPGRADE;
class SC_FASHION_CLICK;
class SC_FASHION_ACTIVE_SUCC;
class SC_FASHION_OUTDATE;
} // namespace FashionProtocol

class FashionManager;

// The costumes' controller: sends the windows' requests, carries the replies to the model and
// the windows, opens the obtained and expiry windows, and runs the red-dot gate on bag changes
// and unlocks.
class FashionController : public Controller {
public:
    static constexpr std::string_view kModuleName = "FashionController";
    static constexpr std::string_view kGetView = "FashionGetView";
    static constexpr std::string_view kExpireView = "FashionExpireView";
    static constexpr int64_t kWearText = 60104;
    static constexpr int64_t kUpgradeText = 60105;

    explicit FashionController(AppContext& ctx) : Controller(ctx) {}

    // With the feature unlocked: stops hearing unlocks and evaluates the red dots; otherwise
    // hears unlocks (once however often) and runs again when one comes.
    void checkThingTip();
    bool isListeningUnlock() const { return mUnlockListening; }

private:
    void listNotification() override;
    void registerMsgHandler() override;
    void onGameRestartedHandler() override;

    void onUpgradeHandler(const int64_t& tid);
    void onClickNewHandler(const int64_t& tid);
    void onSaveHandler(const int64_t& tid);
    void onOpenExpireViewHandler();

    void onInfo(const FashionProtocol::SC_FASHION_INFO& msg);
    void onWear(const FashionProtocol::SC_FASHION_WEAR& msg);
    void onUpgrade(const FashionProtocol::SC_FASHION_UPGRADE& msg);
    void onClick(const FashionProtocol::SC_FASHION_CLICK& msg);
    void onActiveSucc(const FashionProtocol::SC_FASHION_ACTIVE_SUCC& msg);
    void onOutdate(const FashionProtocol::SC_FASHION_OUTDATE& msg);

    void listenUnlock(bool on);
    void playSound(std::string_view id);
    FashionManager& model();

    ListenerList mBagListeners;
    ListenerList mUnlockListeners;
    bool mUnlockListening = false;
};
