/*
 * Declares the controller that links the retrieval's global event and server packets with the
 * model, without keeping any data of its own.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/Controller.h"

namespace ActivityProtocol {
// Declaring the packet classes is enough, as the handlers take them by reference; the source file
// includes the generated header.
class SC_LOST_AND_FOUND;
class SC_LOST_AND_FOUND_UPDATE;
} // namespace ActivityProtocol

// The resource retrieval's packets and the retrieval request.
class FindResourcesController : public Controller {
public:
    static constexpr std::string_view kModuleName = "FindResourcesController";
    explicit FindResourcesController(AppContext& ctx) : Controller(ctx) {}
    void listNotification() override;
    void registerMsgHandler() override;

protected:
    void onGameRestartedHandler() override;

private:
    void onSendGetLostReward(const int64_t& findType, const int64_t& id);
    void onLostAndFound(const ActivityProtocol::SC_LOST_AND_FOUND& msg);
    void onLostAndFoundUpdate(const ActivityProtocol::SC_LOST_AND_FOUND_UPDATE& msg);
};
