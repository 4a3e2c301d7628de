/*
 * Declares the controller that connects the washing events with the washing messages. It has no
 * data members, and its handlers are private because they are reached through the registrations
 * made in the two overrides.
 */
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/framework/Controller.h"

namespace EquipWashProtocol {
// Forward declarations are enough for the reference parameters below and keep the generated
// protobuf header out of the files that include this one.
class SC_WASH;
class SC_WASH_SAVE;
class SC_WASH_FIGHT_VS;
class SC_WASH_ORANGE;
class SC_WASH_ORANGE_ACTIVATION;
class SC_WASH_ORANGE_FIGHT;
} // namespace EquipWashProtocol

// Washing's packets: the wash tab's and the resonance window's requests come as global events,
// the answers go out as global events; the server's resonance count is kept by the model.
class EquipWashController : public Controller {
public:
    static constexpr std::string_view kModuleName = "EquipWashController";
    static constexpr const char* kResonanceView = "EquipWashResonanceView";
    // A language table id, turned into text when an activation succeeds.
    static constexpr int64_t kActiveText = 2807;
    // A bare sound name: URLManager::getAudioURL makes the path from it.
    static constexpr const char* kSaveSound = "ui_xilian02";
    explicit EquipWashController(AppContext& ctx) : Controller(ctx) {}

protected:
    void listNotification() override;
    void registerMsgHandler() override;

private:
    // The parameters mirror the four arguments of EQUIP_WASH, in the same order.
    void onWashHandler(const int64_t& equipId, const std::vector<int>& lockList, const int64_t& mouldTid,
                       const std::vector<int64_t>& addList);
    void onWashSaveHandler(const int64_t& equipId);
    void onGetWashFightHandler(const int64_t& equipId);
    void onActiveResonanceHandler();
    void onGetResonanceFightHandler();
    void onOpenWashResonaceView();

    void onWashBackHandler(const EquipWashProtocol::SC_WASH& msg);
    void onWashSaveBackHandler(const EquipWashProtocol::SC_WASH_SAVE& msg);
    void onWashFightBackHandler(const EquipWashProtocol::SC_WASH_FIGHT_VS& msg);
    void onWashResonanceHandler(const EquipWashProtocol::SC_WASH_ORANGE& msg);
    void onWashResonanceActiveBackHandler(const EquipWashProtocol::SC_WASH_ORANGE_ACTIVATION& msg);
    void onGetResonanceFightBackHandler(const EquipWashProtocol::SC_WASH_ORANGE_FIGHT& msg);
};
