/*
 * Declares a controller that sits between WingManager and the growth packets. Listeners set up in
 * listNotification call the request, window, bag and module handlers, and those set up in
 * registerMsgHandler call the packet handlers. It keeps no wing data of its own: its members are
 * listener lists, and the manager is fetched from the modules through model() when needed.
 */
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/framework/Controller.h"
#include "core/framework/ListenerList.h"

struct BagUpdateRecord;
class FigureVo;
class WingManager;

namespace GrowWingProtocol {
// References to these are enough here; the names, UPDADE included, must match the generated
// protobuf classes.
class SC_GROW_INFO;
class SC_GROW_UPDATE;
class SC_GROW_GAIN_WING;
class SC_GROW_SKILL_UPDATE;
class SC_GROW_SOUL_UPDATE;
class SC_GROW_LV_UP;
class SC_GROW_FIGHT;
class SC_GROW_FIGURE_UPDADE;
class SC_GROW_SHOW_UPDADE;
} // namespace GrowWingProtocol

// The wing line's traffic over the generic growth-line packets (grow type 1 only): the
// model's requests become packets, the server's packets feed the model; the wing soul, gain
// and new-skill windows open from here.
class WingController : public Controller {
public:
    static constexpr std::string_view kModuleName = "WingController";
    explicit WingController(AppContext& ctx) : Controller(ctx) {}

private:
    void listNotification() override;
    void registerMsgHandler() override;
    void onGameRestartedHandler() override;

    WingManager& model() const;
    // Checked first in each packet handler; a new handler for a growth packet needs the same
    // check, or other lines' data would reach the wing model.
    bool isWing(int growType) const;

    void onReqSkinActive(const int& growType, const int64_t& tid);
    void onReqStarUp(const int& growType, const int64_t& tid);
    void onReqNormalLvUp(const int& growType);
    void onReqSkillActive(const int& growType, const int64_t& skillId);
    void onReqSkillUp(const int& growType, const int64_t& skillId);
    void onReqSoulUp(const int& growType, const int64_t& soulId);
    void onReqNextAddFight(const int& growType, const int64_t& tid, const int& nextType);
    void onReqFigureSkin(const int& growType, const int64_t& tid);
    void onReqChangeFigureState(const int& growType);
    // Takes the request but sends nothing; it writes a debug log line.
    void onReqSkinLvUp(const int& growType, const int64_t& tid);
    void onActiveNew(const FigureVo& skin, const int& growType, const int64_t& fight);
    void onOpenSoulView();
    void onBagUpdate(const BagUpdateRecord& record);
    void onModuleOpen();
    // Adapts the event that brings a list to the handler without arguments; the list can be
    // dropped because the recomputation takes no input.
    void onModuleOpenAdd(const std::vector<int64_t>&) { onModuleOpen(); }

    void onInfo(const GrowWingProtocol::SC_GROW_INFO& msg);
    void onUpdate(const GrowWingProtocol::SC_GROW_UPDATE& msg);
    void onGain(const GrowWingProtocol::SC_GROW_GAIN_WING& msg);
    void onSkill(const GrowWingProtocol::SC_GROW_SKILL_UPDATE& msg);
    void onSoul(const GrowWingProtocol::SC_GROW_SOUL_UPDATE& msg);
    void onLvUp(const GrowWingProtocol::SC_GROW_LV_UP& msg);
    void onFight(const GrowWingProtocol::SC_GROW_FIGHT& msg);
    void onFigure(const GrowWingProtocol::SC_GROW_FIGURE_UPDADE& msg);
    void onShow(const GrowWingProtocol::SC_GROW_SHOW_UPDADE& msg);

    // One list per source.
    ListenerList mModelListeners;
    ListenerList mBagListeners;
    // Holds both module-opening listeners, as they share ModuleOpenManager as their source.
    ListenerList mOpenListeners;
};
