#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/framework/Controller.h"
#include "core/framework/ViewRef.h"
#include "game/equip/OpenEquipArgs.h"

namespace EquipProtocol {
class SC_EQUIP_STRENGTHEN;
class SC_EQUIP_STRENGTHEN_SUIT;
class SC_EQUIP_STRENGTHEN_SUIT_ACTIVATION;
class SC_EQUIP_EVOLUTION;
class SC_EQUIP_EVOLUTION_BREAK;
class SC_EQUIP_FORGE_FIGHT;
class SC_EQUIP_PUT_STONE;
class SC_EQUIP_TAKE_STONE;
class SC_EQUIP_WISH;
class SC_EQUIP_REBIRTH;
class SC_EQUIP_REBIRTH_ATTR;
} // namespace EquipProtocol
class BaseFullScreenViewT;
class EquipDataVo;
struct ViewTargetRecord;

// The forge's one door to the game server: request events become packets, answers update
// the models and raise the success events. It opens the forge windows, offers the master-suit
// and breakthrough windows when a result completes a group, and runs the red-point sweep of
// the forge, build and quenching tabs.
class EquipController : public Controller {
public:
    static constexpr std::string_view kModuleName = "EquipController";
    explicit EquipController(AppContext& ctx) : Controller(ctx) {}

    void listNotification() override;
    void registerMsgHandler() override;
    void onGameRestartedHandler() override;

    // The forge window opened by this controller, until it closes.
    BaseFullScreenViewT* getEquipView() const;
    // Whether the two unlock events are heard.
    bool isListeningUnlock() const { return mListenUnlock; }

    bool getFunctionIsOpen() const;
    bool getBuildFunctionIsOpen() const;
    bool getExerciseFunctionIsOpen() const;
    // The full sweep: the forge, build and quenching checks of the unlocked functions.
    void checkThingTip();

private:
    // Requests.
    void onStrengthenHandler(const int64_t& equipId, const std::vector<int64_t>& addList);
    void onActiveStrengthenSuitHandler(const int64_t& suitId, const std::vector<int64_t>& addList);
    void onEvolutionUpgradeHandler(const int64_t& equipId, const std::vector<int64_t>& addList);
    void onEvolutionBreakHandler(const int& group, const std::vector<int64_t>& addList);
    void onInlayGemHandler(const int64_t& equipId, const int& hole, const int64_t& gemTid);
    void onUnloadGemHandler(const int64_t& equipId, const int& hole);
    void onBlessingHandler(const int64_t& equipId);
    void onRebirthHandler(const int64_t& equipId, const std::vector<int64_t>& addList);
    void onGetRebirthAttListChangeHandler(const int& zsLv, const int& pos);

    // Answers.
    void onMsgStrengthenBack(const EquipProtocol::SC_EQUIP_STRENGTHEN& msg);
    void onMsgStrengthenSuitHandler(const EquipProtocol::SC_EQUIP_STRENGTHEN_SUIT& msg);
    void onMsgActiveStrengthenSuitBack(const EquipProtocol::SC_EQUIP_STRENGTHEN_SUIT_ACTIVATION& msg);
    void onMsgEvolutionUpgradeBack(const EquipProtocol::SC_EQUIP_EVOLUTION& msg);
    void onMsgEvolutionBreakBack(const EquipProtocol::SC_EQUIP_EVOLUTION_BREAK& msg);
    void onMsgFunctionFightHandler(const EquipProtocol::SC_EQUIP_FORGE_FIGHT& msg);
    void onMsgGemInlayBack(const EquipProtocol::SC_EQUIP_PUT_STONE& msg);
    void onMsgGemUnloadBack(const EquipProtocol::SC_EQUIP_TAKE_STONE& msg);
    void onMsgBlessingBackHandler(const EquipProtocol::SC_EQUIP_WISH& msg);
    void onMsgRebirthBackHandler(const EquipProtocol::SC_EQUIP_REBIRTH& msg);
    void onMsgRebirthAttBackHandler(const EquipProtocol::SC_EQUIP_REBIRTH_ATTR& msg);

    // Windows.
    void onOpenViewHandler(const std::optional<TabRequest>& request);
    void onCloseViewHandler(const ViewTargetRecord& record);
    void onOpenBuildViewHandler(const std::optional<TabRequest>& request);
    void onOpenStrengthenSuitViewHandler(const std::optional<TabRequest>& request);
    void onOpenEvolutionBreakViewHandler(const std::optional<TabRequest>& request);
    void onOpenEvolutionBreakSuccessViewHandler(int group, int step);
    void openMediumView(std::string_view name, const OpenEquipArgs& args);
    void forgetEquipView();
    // The offers after a strengthen and an evolution success.
    void checkStrengthenSuitOffer(int64_t equipId, int level);
    void checkEvolutionBreakOffer(int64_t equipId, int step, int level);

    // Red points.
    void onEnterWorldHandler();
    // Both unlock events; neither's argument is read.
    void onFunctionOpenHandler();
    void onEquipDataBackHandler(const EquipDataVo& data);
    // The bag's and the worn sets' updates alike.
    void onBagUpdateHandler();
    void onStrengthenSuitActiveListChangeHandler();
    void listenUnlock();
    void unlistenUnlock();
    // The three groups of checks, leaving the unlock listening alone.
    void checkAllGroups();
    void checkForge();
    void checkBuild();

    ViewRef<BaseFullScreenViewT> mEquipView;
    bool mListenUnlock = false;
};
