/*
 * Declares a controller without fields of its own, which links the encounter packet and the red
 * point to their managers.
 */
#pragma once
#include <string_view>

#include "core/framework/Controller.h"

namespace ActivityProtocol {
// A forward declaration is enough, as the handler takes the message by reference.
class SC_ACTIVITY_RAND_INFO;
}

// The random encounters' packet.
class TavrinController : public Controller {
public:
    static constexpr std::string_view kModuleName = "TavrinController";
    explicit TavrinController(AppContext& ctx) : Controller(ctx) {}
    void registerMsgHandler() override;
    void listNotification() override;

protected:
    void onGameRestartedHandler() override;

private:
    void onRandInfoHandler(const ActivityProtocol::SC_ACTIVITY_RAND_INFO& msg);
    void onTabRedPoint(const bool& flag);
};
