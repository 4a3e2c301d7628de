/*
 * Declares a stateless go-between for enchanting, with one group of private handlers for outgoing
 * requests and one for incoming answers. The two overrides connect these groups to the global
 * events and to the network; a handler that is not added there is never called.
 */
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/framework/Controller.h"

namespace EquipWashProtocol {
// Forward declarations are enough because the handlers take messages by reference, which keeps the
// generated protocol header out of every file that includes this one.
class SC_EQUIP_ENCHANT;
class SC_EQUIP_ENCHANT_SAVE;
class SC_EQUIP_ENCHANT_BREAK;
class SC_EQUIP_ENCHANT_BREAK_PREVIEW;
class SC_EQUIP_ENCHANT_FIGHT_VS;
} // namespace EquipWashProtocol

// Turns the enchant tab's requests into packets and the server's answers into global events;
// it holds no data, so the game-life events leave it alone.
class EquipEnchantController : public Controller {
public:
    static constexpr std::string_view kModuleName = "EquipEnchantController";
    explicit EquipEnchantController(AppContext& ctx) : Controller(ctx) {}

protected:
    void listNotification() override;
    void registerMsgHandler() override;

private:
    // Requests: `id` is the piece's instance id and ends up in the packet's `equip_id`.
    void onEnchantHandler(const int64_t& id);
    void onEnchantSaveHandler(const int64_t& id);
    void onEnchantLockHandler(const int64_t& id, const int& index, const int& lockType);
    void onEnchantBreakHandler(const int64_t& id, const std::vector<int64_t>& addList);
    void onGetBreakPreviewDataHandler(const int64_t& id);
    void onGetEnchantFightHandler(const int64_t& id);

    // Answers: each message type has exactly one handler, since the type selects it.
    void onEnchantBackHandler(const EquipWashProtocol::SC_EQUIP_ENCHANT& msg);
    void onEnchantSaveBackHandler(const EquipWashProtocol::SC_EQUIP_ENCHANT_SAVE& msg);
    void onEnchantBreakBackHandler(const EquipWashProtocol::SC_EQUIP_ENCHANT_BREAK& msg);
    void onEnchantBreakPreviewBackHandler(const EquipWashProtocol::SC_EQUIP_ENCHANT_BREAK_PREVIEW& msg);
    void onEnchantFightVsBackHandler(const EquipWashProtocol::SC_EQUIP_ENCHANT_FIGHT_VS& msg);
};
