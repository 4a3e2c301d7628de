/*
 * Answers the static getters through a plain pointer to the task's table data, which has to
 * outlive this object, and turns the server's award records into item objects.
 */
#include "game/camp/model/vo/CampTaskVo.h"

#include "PropsProtocol.pb.h"
#include "game/camp/model/vo/CampTaskBaseVo.h"
#include "game/props/model/vo/PropsCatalogue.h"
#include "game/props/model/vo/PropsVo.h"

namespace {
// getTaskIDList returns a reference, so a task without a row needs a list that outlives the call.
const std::vector<int64_t> kNoSubTasks;
}

void CampTaskVo::setBaseData(const CampTaskBaseVo* base, int64_t taskId) {
    mBase = base;
    mTaskId = taskId;
}

int64_t CampTaskVo::getColor() const { return mBase ? mBase->getColor() : 0; }
std::string_view CampTaskVo::getTitle() const { return mBase ? mBase->getTitle() : std::string_view{}; }
std::string_view CampTaskVo::getDescribe() const { return mBase ? mBase->getDescribe() : std::string_view{}; }
std::string_view CampTaskVo::getTaskSummary() const { return mBase ? mBase->getTaskSummary() : std::string_view{}; }
const std::vector<int64_t>& CampTaskVo::getTaskIDList() const { return mBase ? mBase->getTaskIDList() : kNoSubTasks; }

// Replaces the former rewards. Unknown templates are skipped, so an index here need not match the
// index in the award records.
void CampTaskVo::setRewardList(const AwardList& awards, PropsCatalogue& catalogue) {
    mRewards.clear();
    for (const PropsProtocol::pt_bag_props& award : awards) {
        if (catalogue.getPropsBaseVoByTid(award.tid()) == nullptr) {
            continue;
        }
        auto vo = std::make_shared<PropsVo>();
        vo->setPropsBagMsgData(award, 0, &catalogue);
        mRewards.push_back(std::move(vo));
    }
}
