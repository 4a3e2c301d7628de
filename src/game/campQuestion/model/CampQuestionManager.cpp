/*
 * Keeps the last reported figures of the party and its quiz in memory and announces them through
 * local events. Each message setter stores its whole record before it dispatches, so a listener
 * that calls a getter already sees the new data. The quiz records live until a reset or a
 * `PreReady` state, while the two config tables are read at the latest on the first lookup and
 * then kept. Role level, scene, activity and chat come from other modules, which may be absent.
 */
#include "game/campQuestion/model/CampQuestionManager.h"

#include <algorithm>

#include "CampQuestionProtocol.pb.h"
#include "core/global/ConfigManager.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "game/activity/model/LimitActivityManager.h"
#include "game/campQuestion/CampQuestionConst.h"
#include "game/chat/model/ChatManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneTypeManager.h"

namespace {
// The award columns and the ranks they hold.
constexpr std::pair<std::string_view, int64_t> kAwardColumns[] = {
    {"rank_first_awards", 1}, {"rank_second_awards", 2}, {"rank_third_awards", 3}};
} // namespace

CampQuestionManager::CampQuestionManager(AppContext& ctx) : Model(ctx) { reStart(); }

void CampQuestionManager::reStart() {
    // Only the chat flags are announced. Clearing the other records sends no event, so listeners
    // learn of it with the next setter.
    mQuestionRankArr.clear();
    mAllFinishInfo.reset();
    mCusStateInfo.reset();
    mCusQuestion.reset();
    mCusResultInfo.reset();
    mCusFinishInfo.reset();
    mLastState.reset();
    resetChatShowState();
}

void CampQuestionManager::parseConfig() {
    if (mParsed) {
        return;
    }
    // Set before the tables are read, so later calls return at once even if a table had no rows.
    mParsed = true;
    ConfigManager::forEachRow("camp_test", [&](const ConfigManager::RowKey& key, const cfg::View& row) {
        if (const auto id = key.asNumber()) {
            // The first row of an id wins, as try_emplace leaves an existing entry alone. Entries
            // are not erased, so the pointers given out by getQuestionCfgVo stay valid while the
            // manager lives.
            mQuestionDic.try_emplace(*id, *id, row);
        }
    });
    ConfigManager::forEachRow("camp_question_rank_awards", [&](const ConfigManager::RowKey& key, const cfg::View& row) {
        const auto level = key.asNumber();
        if (!level) {
            return;
        }
        for (const auto& [column, rank] : kAwardColumns) {
            // The list is created before the column is looked at: a level whose column is missing
            // yields an empty list, and only an unlisted level or rank yields null.
            std::vector<Award>& list = mQuesctionLevelAwardDic[rank][*level];
            if (const cfg::View awards = row.getTable(column)) {
                for (int64_t i = 1; i <= static_cast<int64_t>(awards.size()); ++i) {
                    const cfg::View award = awards.getTable(i);
                    list.push_back({award.getInt("tid"), award.getInt("num")});
                }
            }
        }
    });
}

const CampQuestionVo* CampQuestionManager::getQuestionCfgVo(int64_t id) {
    parseConfig();
    const auto it = mQuestionDic.find(id);
    return it != mQuestionDic.end() ? &it->second : nullptr;
}

const std::vector<CampQuestionManager::Award>* CampQuestionManager::getRankAwardCfgVo(int64_t rank) {
    parseConfig();
    const auto byRank = mQuesctionLevelAwardDic.find(rank);
    if (byRank == mQuesctionLevelAwardDic.end()) {
        return nullptr;
    }
    const auto* roles = ctx().modules().find<RoleManager>();
    // Without a role module the level is 0. The level must match a row exactly; there is no
    // fallback to a lower one.
    const int64_t level = roles ? roles->getRoleBaseVo().getLevel() : 0;
    const auto byLevel = byRank->second.find(level);
    return byLevel != byRank->second.end() ? &byLevel->second : nullptr;
}

void CampQuestionManager::parsePartyInfoMsg(int64_t fireworksTimes, int64_t danceNum, int64_t addRate,
                                            int64_t addExp) {
    // Divided as a double to keep the fraction: 1250 becomes 12.5 percent.
    mPartyInfo = PartyInfo{fireworksTimes, danceNum, static_cast<double>(addRate) / 100.0, addExp};
    dispatchEvent(LocalEvent::INFO_CHANGE);
}

void CampQuestionManager::parseQuestionRankMsg(const RankList& rankList) {
    const int64_t now = ctx().gameManager().getClientTime();
    mQuestionRankArr.clear();
    for (const auto& r : rankList) {
        mQuestionRankArr.push_back({r.rank(), r.camp_id(), r.correct_num(), r.total_time(), now});
    }
    // Entries with equal ranks keep the order of the message.
    std::stable_sort(mQuestionRankArr.begin(), mQuestionRankArr.end(),
                     [](const RankEntry& a, const RankEntry& b) { return a.rank < b.rank; });
    dispatchEvent(LocalEvent::CAMP_RANK_CHANGE);
}

// Flattened: a warm-up runs the whole reset, whose clears then need no calls of their own.
[[gnu::flatten]] void CampQuestionManager::setCusQuestionState(int64_t time, int state) {
    // The reset also empties the current state, so the next check finds none and the last state
    // stays unset; getLastState then answers `PreReady`.
    if (state == CampQuestionConst::PartyState::PreReady) {
        reStart();
    }
    // The outgoing state is saved before it is overwritten. After Ready then Living the last state
    // is Ready; a second Living report makes it Living.
    if (mCusStateInfo && mCusStateInfo->state) {
        mLastState = mCusStateInfo->state;
    }
    mCusStateInfo = StateInfo{state, time};
    dispatchEvent(LocalEvent::CAMP_STATE_CHANGE);
}

int CampQuestionManager::getLastState() const { return mLastState.value_or(CampQuestionConst::PartyState::PreReady); }

void CampQuestionManager::setCusQuestioninfo(int64_t index, int64_t id, int64_t correct, int64_t endTime) {
    mCusQuestion = Question{index, id, correct, endTime};
    dispatchEvent(LocalEvent::CAMP_QUESTION_CHANGE);
}

void CampQuestionManager::setCusResultinfo(const std::string& answer, const std::string& playerName, int64_t endTime) {
    mCusResultInfo = Result{answer, playerName, endTime};
    dispatchEvent(LocalEvent::CAMP_RESULT_CHANGE);
}

void CampQuestionManager::setCusQuestionFinishInfo(int64_t correct, int64_t totalTime, int64_t rank) {
    mCusFinishInfo = Finish{correct, totalTime, rank};
    dispatchEvent(LocalEvent::CAMP_FINISH);
}

void CampQuestionManager::setCusQuestionAllFinishInfo(int64_t correct, int64_t totalTime, int64_t rank) {
    mAllFinishInfo = Finish{correct, totalTime, rank};
    dispatchEvent(LocalEvent::CAMP_ALL_FINISH);
}

bool CampQuestionManager::getPartyState() const {
    const auto* sceneType = ctx().modules().find<SceneTypeManager>();
    const auto* activities = ctx().modules().find<LimitActivityManager>();
    return sceneType && activities && sceneType->isInSelfCampScene() &&
           activities->getStateById(CampQuestionConst::ACTIVITY_ID) == ActivityConst::LimitActivityState::Star;
}

// A snapshot: a later change of scene, activity or area flag shows only after the next call.
void CampQuestionManager::setPartyState() { mPartyLiving = getPartyState() && mEnterActive; }

void CampQuestionManager::setChatShowState(bool isShow, bool isForce) {
    // No event goes out when nothing changes. Under a forced hide a request to show is dropped.
    if (mIsShow == isShow || (mForceHidden && isShow)) {
        return;
    }
    mIsShow = isShow;
    if (isForce) {
        mForceHidden = true;
    }
    dispatchEvent(LocalEvent::CHAT_STATE_CHANGE);
}

void CampQuestionManager::resetChatShowState() {
    mIsShow = false;
    mForceHidden = false;
    // Sent even if both flags were already false.
    dispatchEvent(LocalEvent::CHAT_STATE_CHANGE);
}

void CampQuestionManager::setKeyboardUpPosition(double y) {
    if (auto* chat = ctx().modules().find<ChatManager>()) {
        chat->setKeyboardUpPosition(y);
    }
}

double CampQuestionManager::getKeyboardUpPosition() const {
    const auto* chat = ctx().modules().find<ChatManager>();
    return chat ? chat->getKeyboardUpPosition().value_or(0) : 0;
}
