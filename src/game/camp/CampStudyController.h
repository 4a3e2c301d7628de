#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/framework/Controller.h"

namespace CampProtocol {
class SC_CAMP_LAB_PANEL_INFO;
class SC_CAMP_LAB_LEARN_SKILL_RESULT;
class SC_PET_ADD_FIGHT_TOTAL;
} // namespace CampProtocol
struct BagUpdateRecord;

// The academy over the wire: the pages' requests as packets, the server's learned levels into
// `CampStudyManager`, the academy opened on request, and the red points kept to the bag and
// the faction.
class CampStudyController : public Controller {
public:
    static constexpr std::string_view kModuleName = "CampStudyController";
    explicit CampStudyController(AppContext& ctx) : Controller(ctx) {}

protected:
    void listNotification() override;
    void registerMsgHandler() override;
    void onGameRestartedHandler() override;
    // A reconnection keeps what was learned: the same role plays on.
    void onReconnectedHandler() override {}

private:
    void openStudyView(const std::optional<int64_t>& studyType);
    void onLevUpSkillHandler(const int64_t& studyType, const int64_t& id);
    void onStudyInfoReqHandler();
    void onBagUpdateHandler(const BagUpdateRecord& record);
    void refreshRedPoints();

    void onPanelInfoHandler(const CampProtocol::SC_CAMP_LAB_PANEL_INFO& msg);
    void onLearnResultHandler(const CampProtocol::SC_CAMP_LAB_LEARN_SKILL_RESULT& msg);
    void onPetFightHandler(const CampProtocol::SC_PET_ADD_FIGHT_TOTAL& msg);
};
