/*
 * Serves the faction intelligence window, with one request and one reply for each of five queries:
 * land totals, one faction's land, power totals, one faction's power and the members of one step.
 * Model events become outgoing messages; replies are copied into the model's plain structures and
 * handed to its parse methods, so protobuf types stop here. The controller keeps no data and
 * doesn't match replies to requests: the faction and step ids in a reply tell the model where it
 * belongs.
 */
#include "game/campLand/CampLandInformationController.h"

#include <utility>
#include <vector>

#include "CampLandProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "game/base/view/BaseViewT101.h"
#include "game/base/view/TabbedWindow.h"
#include "game/campLand/CampLandEvents.h"
#include "game/campLand/model/CampLandInformationManager.h"

namespace {
namespace P = CampLandProtocol;
using M = CampLandInformationManager;
using ME = M::LocalEvent;
constexpr int64_t kLandTab = 1;

// Works for both totals messages because they share these six accessors. The values fill M::Head
// by position, so reordering its fields would mix them up without a compile error wherever the
// types agree.
template <class Msg>
M::Head headOf(const Msg& msg) {
    return {msg.camp_id(), msg.camp_lv(), msg.land_num(), msg.physical_num(), msg.physical_max(), msg.town_id()};
}

// Keeps the server's order and any repeated keys, since the pairs go into a vector and not a map.
template <class List>
std::vector<M::KvEntry> kvsOf(const List& list) {
    std::vector<M::KvEntry> out;
    for (const auto& kv : list) {
        out.push_back({kv.key(), kv.value()});
    }
    return out;
}
} // namespace

CampLandInformationManager& CampLandInformationController::model() {
    return ctx().modules().get<CampLandInformationManager>();
}

// The window's open request is a global event, while the five data requests come from the model,
// which therefore has to be available when this runs.
void CampLandInformationController::listNotification() {
    addGlobalEventHandler<&CampLandInformationController::onOpenViewHandler>(Event::CAMP_LAND_OPEN_INFORMATION_VIEW);
    M& m = model();
    m.addEventListener<&CampLandInformationController::onReqLandTotalHandler>(ME::ReqLandTotalInfo, this);
    m.addEventListener<&CampLandInformationController::onReqLandSingleHandler>(ME::ReqLandSingleInfo, this);
    m.addEventListener<&CampLandInformationController::onReqPowerTotalHandler>(ME::ReqPowerTotalInfo, this);
    m.addEventListener<&CampLandInformationController::onReqPowerSingleHandler>(ME::ReqPowerSingleInfo, this);
    m.addEventListener<&CampLandInformationController::onReqPowerSingleStepHandler>(ME::ReqPowerSingleInfoStep, this);
}

void CampLandInformationController::registerMsgHandler() {
    addMsgListener<&CampLandInformationController::onCampLandTotalInfoMsgHandler>();
    addMsgListener<&CampLandInformationController::onCampLandSingleInfoMsgHandler>();
    addMsgListener<&CampLandInformationController::onCampPowerTotalInfoMsgHandler>();
    addMsgListener<&CampLandInformationController::onCampPowerSingleInfoMsgHandler>();
    addMsgListener<&CampLandInformationController::onCampPowerSingleInfoStepMsgHandler>();
}

// The tab is set on whatever window comes back, so the request ends on the land tab; a null result
// leaves nothing to do.
void CampLandInformationController::onOpenViewHandler() {
    if (BaseViewT101* view = TabbedWindow::openOrTake(ctx().game().ui(), kInformationView)) {
        view->setTab(kLandTab);
    }
}

void CampLandInformationController::onReqLandTotalHandler() { sendNetMsg(P::CS_CAMP_LAND_VS()); }

void CampLandInformationController::onReqLandSingleHandler(const int64_t& campId) {
    P::CS_CAMP_LAND_DETAILS out;
    // Ids are 64 bits wide in the client but cut to 32 for the message, so a larger value would
    // not survive the cast. The other requests below do the same.
    out.set_camp_id(int32_t(campId));
    sendNetMsg(out);
}

void CampLandInformationController::onReqPowerTotalHandler() { sendNetMsg(P::CS_CAMP_LAND_MEMBER()); }

void CampLandInformationController::onReqPowerSingleHandler(const int64_t& campId) {
    P::CS_CAMP_LAND_MEMBER_DETAILS out;
    out.set_camp_id(int32_t(campId));
    sendNetMsg(out);
}

// Needs both ids, as a step's members are listed per faction.
void CampLandInformationController::onReqPowerSingleStepHandler(const int64_t& campId, const int64_t& stepId) {
    P::CS_CAMP_LAND_MEMBER_STEP_DETAILS out;
    out.set_camp_id(int32_t(campId));
    out.set_step_id(int32_t(stepId));
    sendNetMsg(out);
}

// Here the pairs of each faction come from vs_list, while the power totals read them from list;
// otherwise the two handlers work alike.
void CampLandInformationController::onCampLandTotalInfoMsgHandler(const P::SC_CAMP_LAND_VS& msg) {
    std::vector<M::CampKvs> list;
    for (const auto& camp : msg.list()) {
        list.push_back({camp.camp_id(), kvsOf(camp.vs_list())});
    }
    model().parseLandTotalMsg(headOf(msg), list);
}

// The reply type is shared with CampLandController, so this handler must not assume that the
// intelligence window asked for it.
void CampLandInformationController::onCampLandSingleInfoMsgHandler(const P::SC_CAMP_LAND_DETAILS& msg) {
    std::vector<M::LandDetailIn> list;
    for (const auto& land : msg.list()) {
        M::LandDetailIn in{land.land_id(), land.land_lv(), {}, land.player_name()};
        for (const auto& post : land.privilege_list()) {
            // A post without a state is left out, not stored as 0. Three posts with states 1, none
            // and 2 give {1, 2}, so a position in postStates is not the post's position in the
            // message.
            if (post.has_state()) {
                in.postStates.push_back(post.state());
            }
        }
        list.push_back(std::move(in));
    }
    model().parseLandSingleMsg(msg.camp_id(), list);
}

void CampLandInformationController::onCampPowerTotalInfoMsgHandler(const P::SC_CAMP_LAND_MEMBER& msg) {
    std::vector<M::CampKvs> list;
    for (const auto& camp : msg.list()) {
        list.push_back({camp.camp_id(), kvsOf(camp.list())});
    }
    model().parsePowerTotalMsg(headOf(msg), list);
}

// Only a head count per step arrives here; the members themselves are fetched step by step through
// onReqPowerSingleStepHandler.
void CampLandInformationController::onCampPowerSingleInfoMsgHandler(const P::SC_CAMP_LAND_MEMBER_DETAILS& msg) {
    std::vector<M::StepEntry> list;
    for (const auto& step : msg.list()) {
        list.push_back({step.step_id(), step.step_num()});
    }
    model().parsePowerSingleMsg(msg.camp_id(), std::move(list));
}

void CampLandInformationController::onCampPowerSingleInfoStepMsgHandler(
    const P::SC_CAMP_LAND_MEMBER_STEP_DETAILS& msg) {
    std::vector<M::Member> list;
    for (const auto& m : msg.list()) {
        // Filled by position, so the order must follow the fields of M::Member.
        list.push_back({m.player_id(), m.level(), m.name(), m.physical_num(), m.avatar()});
    }
    model().parsePowerSingleStepList(msg.camp_id(), msg.step_id(), std::move(list));
}
