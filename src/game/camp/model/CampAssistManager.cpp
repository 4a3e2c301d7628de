/*
 * Stores what the assist packets carry and tells the windows through local events, which mostly
 * carry no data, so listeners read the getters afterwards. The award tables come from
 * configuration once, at construction, while the rest is replaced or extended by the parse
 * methods. Progress and the claimed steps together decide the award badge: a change of either goes
 * through checkHasAwardCanGet, which sets the flag through setRedPoint. The assist state has two
 * ways in, a packet that raises its event each time and a setter that raises it only on a real
 * change.
 */
#include "game/camp/model/CampAssistManager.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/ConfigManager.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "game/camp/model/CampMineManager.h"
#include "game/camp/model/vo/CampMineLogVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneTypeManager.h"

namespace {

using Type = CampConst::AssistPlayType;

// Text ids for getDescByAssistHelp. The first is a template that takes a boss name as its
// argument, and the next two supply that name.
constexpr int64_t kTargetLineText = 16007;
constexpr int64_t kSingleBossName = 70146;
constexpr int64_t kWorldBossName = 70155;
constexpr int64_t kReliveCutLine = 16006;
constexpr int64_t kTaskDupLine = 17184;
constexpr int64_t kMineLine = 16016;

// Builds each entry in place, parsing straight into the element that emplace_back returns. An
// empty packet list gives an empty vector.
std::vector<PlayerShowBaseVo> parsePlayers(const google::protobuf::RepeatedPtrField<pt::pt_player_show>& records) {
    std::vector<PlayerShowBaseVo> list;
    list.reserve(size_t(records.size()));
    for (const auto& r : records) {
        list.emplace_back().parseMsgVo(r);
    }
    return list;
}

} // namespace

// Rows whose key is not a number are skipped, and for a repeated key try_emplace keeps the first
// row.
CampAssistManager::CampAssistManager(AppContext& ctx) : Model(ctx) {
    ConfigManager::forEachRow("help_week", [this](const ConfigManager::RowKey& key, const cfg::View& row) {
        if (const auto index = key.asNumber()) {
            mWeekAwards.try_emplace(int(*index), int(*index), row);
        }
    });
    ConfigManager::forEachRow("camp_help", [this](const ConfigManager::RowKey& key, const cfg::View& row) {
        if (const auto type = key.asNumber()) {
            mTypeAwards.try_emplace(int(*type), int(*type), row);
        }
    });
}

void CampAssistManager::parseAssistInfoMsg(const Repeated<CampAssistProtocol::pt_camp_help>& helpList,
                                           int64_t lastTime, int64_t progress, int64_t maxProgress,
                                           const google::protobuf::RepeatedField<int32_t>& claimedSteps,
                                           int64_t curReputation, int64_t maxReputation) {
    mLastTime = lastTime;
    mMaxProgress = maxProgress;
    mCurReputation = curReputation;
    mMaxReputation = maxReputation;
    // Claimed steps are merged into the set, not swapped for it, so a step stays claimed until
    // reset. They must go in before setProgress, which works out the badge from them; otherwise it
    // could light for an award already taken.
    mClaimed.insert(claimedSteps.begin(), claimedSteps.end());
    setProgress(progress);

    mAssistList.clear();
    const int64_t ownId = ctx().modules().get<RoleManager>().getRoleBaseVo().getID();
    for (const auto& record : helpList) {
        CampAssistVo vo;
        vo.parseServierMsg(ctx(), record);
        std::vector<CampAssistVo>& list = mAssistList[vo.getPlayType()];
        // The player's own request goes to the front of its kind and the others keep packet order:
        // senders 5, own, 7 are listed as own, 5, 7.
        if (vo.getPlayerInfo().getPlayerID() == ownId) {
            list.insert(list.begin(), std::move(vo));
        } else {
            list.push_back(std::move(vo));
        }
    }
    // Raised last, so listeners find the totals and the rebuilt lists both in place.
    dispatchEvent(LocalEvent::ASSIST_INFO_UPDATE);
}

// Raises no event, unlike the other parse methods; the result is simply there for the getters.
void CampAssistManager::parseAssistResultMsg(int result, int64_t award) {
    mResultState = result;
    mResultAward = award;
}

void CampAssistManager::parseAssistHelperlistMsg(const Repeated<pt::pt_player_show>& players, int64_t tid, int type,
                                                 int64_t otherData) {
    mHelpers = parsePlayers(players);
    mAwardTid = tid;
    mCusHelpType = type;
    // For a mine request this is the log id that getDescByAssistHelp looks up.
    mOtherData = otherData;
    dispatchEvent(LocalEvent::ASSIST_PLAYER_CHANGE);
}

void CampAssistManager::parseThankLetterMsg(const pt::pt_player_show& player, std::string thankTalk, int64_t tid,
                                            int state) {
    Letter letter;
    letter.player.parseMsgVo(player);
    letter.talkStr = std::move(thankTalk);
    letter.tid = tid;
    letter.state = state;
    // Letters queue at the back while removeFirstLetter takes from the front, so they are shown in
    // order of arrival.
    mLetters.push_back(std::move(letter));
    dispatchEvent(LocalEvent::ASSIST_THANKS_LIST_CHANGE);
}

void CampAssistManager::parseRealTimePlayerMsg(const Repeated<pt::pt_player_show>& players) {
    mRealTimePlayers = parsePlayers(players);
    dispatchEvent(LocalEvent::ASSIST_REALTIME_PLAYER_CHANGE);
}

void CampAssistManager::parseAssistStateMsg(int status, int64_t targetId, int reason) {
    // The old values are copied out before the overwrite because the event carries them. With no
    // state yet they read as 0 and 0, the same as no assist and no target.
    const int oldState = mStateInfo ? int(mStateInfo->state) : 0;
    const int64_t oldTid = mStateInfo ? mStateInfo->targetTid : 0;
    mStateInfo = StateInfo{AssistState(status), targetId};
    dispatchEvent(LocalEvent::ASSIST_TARGET_CHANGE, oldState, oldTid, reason);
}

void CampAssistManager::setAssistTarget(AssistState state, int64_t targetTid, int reason) {
    // An unset state compares as None with target 0, so setting exactly that stores it without an
    // event. From Assist on target 5, a call with Assist and 5 is silent, while Assist and 6
    // raises the event with 5 as the old target.
    const StateInfo old = mStateInfo.value_or(StateInfo{});
    if (old.state == state && old.targetTid == targetTid) {
        mStateInfo = StateInfo{state, targetTid};
        return;
    }
    parseAssistStateMsg(int(state), targetTid, reason);
}

void CampAssistManager::setGiftState(int awardId) {
    // A step already in the set stops here, so a repeated confirmation raises nothing.
    if (!mClaimed.insert(awardId).second) {
        return;
    }
    // The badge is refreshed first, so listeners of the gift event already see the new flag.
    checkHasAwardCanGet();
    dispatchEvent(LocalEvent::ASSIST_GIFT_STATE_CHANGE);
}

void CampAssistManager::setRedPoint(RedPointType type, bool flag) {
    const auto it = mRedPoints.find(type);
    // A flag never set is not in the map, so its first setting raises the event even when it is
    // false.
    if (it != mRedPoints.end() && it->second == flag) {
        return;
    }
    mRedPoints[type] = flag;
    dispatchEvent(LocalEvent::ASSIST_REPPOINT_CHANGE);
}

int64_t CampAssistManager::getAssistTime(CampConst::AssistPlayType type) const {
    const auto it = mAssistTime.find(type);
    return it == mAssistTime.end() ? 0 : it->second;
}

bool CampAssistManager::isAssist(CampConst::AssistPlayType type) const {
    const auto it = mAssistTime.find(type);
    if (it == mAssistTime.end()) {
        return true;
    }
    const double elapsed = double(ctx().game().getTimer() - it->second);
    // The cool-down is scaled to milliseconds to match the timer, and the comparison is strict:
    // with a cool-down of 10, an elapsed 10000 is still refused and 10001 passes.
    return elapsed > CampConst::RequestAssistCD(type) * 1000;
}

// Searches every kind for the id and stops at the first match, so one event is raised at most; an
// unknown id changes nothing. The kind keeps its entry even when its list becomes empty.
void CampAssistManager::deleteHelpInfo(int64_t helpId) {
    for (auto& [type, list] : mAssistList) {
        const auto it =
            std::find_if(list.begin(), list.end(), [helpId](const CampAssistVo& v) { return v.getHelpId() == helpId; });
        if (it != list.end()) {
            list.erase(it);
            dispatchEvent(LocalEvent::ASSIST_INFO_UPDATE);
            return;
        }
    }
}

// Null when the table has no such row. The pointer stays good as long as the manager does, since
// the map is filled only in the constructor.
const CampAssistAwardVo* CampAssistManager::getAwardBaseVoByIndex(int index) const {
    const auto it = mWeekAwards.find(index);
    return it == mWeekAwards.end() ? nullptr : &it->second;
}

const CampAssistTypeAwardVo* CampAssistManager::getAwardByType(int type) const {
    const auto it = mTypeAwards.find(type);
    return it == mTypeAwards.end() ? nullptr : &it->second;
}

// A claimed step with no configured row reads as false.
bool CampAssistManager::getAwardStatusByIndex(int index) const {
    return mWeekAwards.count(index) != 0 && mClaimed.count(index) != 0;
}

void CampAssistManager::setProgress(int64_t progress) {
    if (progress == mProgress) {
        return;
    }
    mProgress = progress;
    checkHasAwardCanGet();
}

void CampAssistManager::removeFirstLetter() {
    if (mLetters.empty()) {
        return;
    }
    mLetters.pop_front();
    dispatchEvent(LocalEvent::ASSIST_THANKS_LIST_CHANGE);
}

void CampAssistManager::setCusAssistVo(std::optional<CampAssistVo> vo) {
    mCusAssistVo = std::move(vo);
    dispatchEvent(LocalEvent::ASSIST_SELECT);
}

bool CampAssistManager::getRedPointState(RedPointType type) const {
    const auto it = mRedPoints.find(type);
    return it != mRedPoints.end() && it->second;
}

bool CampAssistManager::checkHasAwardCanGet() {
    // One unclaimed step within reach is enough. With steps at 3 and 5 and the first claimed, a
    // progress of 4 gives false and 5 gives true.
    const bool can = std::any_of(mWeekAwards.begin(), mWeekAwards.end(), [this](const auto& entry) {
        return mClaimed.count(entry.first) == 0 && mProgress >= entry.second.getTime();
    });
    setRedPoint(RedPointType::Award, can);
    return can;
}

std::string CampAssistManager::getDescByAssistHelp(int type) const {
    using LanguageUtil::getLanguage;
    switch (Type(type)) {
    case Type::SingleBoss: return getLanguage(kTargetLineText, getLanguage(kSingleBossName));
    case Type::WorldBoss: return getLanguage(kTargetLineText, getLanguage(kWorldBossName));
    case Type::SingleBoss_CD: return getLanguage(kReliveCutLine);
    case Type::TaskDup: return getLanguage(kTaskDupLine);
    case Type::Mine: {
        // The log comes from the last helper list packet, not from the type passed in. If it is
        // gone the line is empty, and the player's name is escaped so that it cannot act as markup
        // in the text.
        const CampMineLogVo* log = ctx().modules().get<CampMineManager>().getLogVoById(mOtherData);
        return log ? getLanguage(kMineLine, HtmlUtil::escape(log->getPlayerName())) : std::string();
    }
    default: break;
    }
    return "error：type = " + std::to_string(type);
}

// Clears silently, with no events. The award tables stay, because only the constructor loads them.
void CampAssistManager::reset() {
    mAssistList.clear();
    mHelpers.clear();
    mStateInfo.reset();
    mRealTimePlayers.clear();
    mClaimed.clear();
    mLetters.clear();
    mAssistTime.clear();
    mRedPoints.clear();
    mLastTime = 0;
    mProgress = 0;
    mAwardTid = 0;
    mResultAward = 0;
    mResultState = CampConst::AssistResultState::FAIL;
}

// Neither removal raises its change event, so a window has to read the state again. Outside a
// normal scene the assist state is kept.
void CampAssistManager::resetOnExitScene() {
    mRealTimePlayers.clear();
    if (ctx().modules().get<SceneTypeManager>().isInNormalScene()) {
        mStateInfo.reset();
    }
}
