#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/Controller.h"

namespace CampLandProtocol {
class SC_CAMP_LAND_VS;
class SC_CAMP_LAND_DETAILS;
class SC_CAMP_LAND_MEMBER;
class SC_CAMP_LAND_MEMBER_DETAILS;
class SC_CAMP_LAND_MEMBER_STEP_DETAILS;
} // namespace CampLandProtocol
class CampLandInformationManager;

// The faction intelligence over the wire: opens its window, turns the intelligence model's
// request events into packets and hands every reply to the model. A faction's station detail
// is heard here too, whoever asked for it. A restart changes nothing: the caches expire.
class CampLandInformationController : public Controller {
public:
    static constexpr std::string_view kModuleName = "CampLandInformationController";
    static constexpr std::string_view kInformationView = "CampLandInformationView";

    explicit CampLandInformationController(AppContext& ctx) : Controller(ctx) {}

protected:
    void listNotification() override;
    void registerMsgHandler() override;

private:
    CampLandInformationManager& model();

    void onOpenViewHandler();
    void onReqLandTotalHandler();
    void onReqLandSingleHandler(const int64_t& campId);
    void onReqPowerTotalHandler();
    void onReqPowerSingleHandler(const int64_t& campId);
    void onReqPowerSingleStepHandler(const int64_t& campId, const int64_t& stepId);

    void onCampLandTotalInfoMsgHandler(const CampLandProtocol::SC_CAMP_LAND_VS& msg);
    void onCampLandSingleInfoMsgHandler(const CampLandProtocol::SC_CAMP_LAND_DETAILS& msg);
    void onCampPowerTotalInfoMsgHandler(const CampLandProtocol::SC_CAMP_LAND_MEMBER& msg);
    void onCampPowerSingleInfoMsgHandler(const CampLandProtocol::SC_CAMP_LAND_MEMBER_DETAILS& msg);
    void onCampPowerSingleInfoStepMsgHandler(const CampLandProtocol::SC_CAMP_LAND_MEMBER_STEP_DETAILS& msg);
};
