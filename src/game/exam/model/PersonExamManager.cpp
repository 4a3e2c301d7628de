/*
 * Loads the award tiers and the question bank once, then keeps the latest question, score and
 * result the server reported. Requests leave as events for the controller, and the parse methods
 * store new values before they dispatch, so listeners that call the getters see the new state.
 * Scores arrive as totals, and the gain is worked out against mCurScore. Delayed answers wait on
 * game timers, which a reset or the destructor cancels.
 */
#include "game/exam/model/PersonExamManager.h"

#include <algorithm>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/ConfigManager.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/model/ActivityManager.h"
#include "game/exam/ExamEvents.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/props/model/vo/PropsVo.h"

namespace {
constexpr int64_t kStreakBonusText = 4106;
constexpr int64_t kAddedText = 4114;
constexpr int64_t kWrongText = 4110;
constexpr double kWrongToastSeconds = 1;
} // namespace

PersonExamManager::PersonExamManager(AppContext& ctx) : Model(ctx) {
    ConfigManager::forEachRow("solo_test_award", [this](const ConfigManager::RowKey& key, const cfg::View& row) {
        if (const auto id = key.asNumber()) {
            mCfgAwardList.push_back(std::make_unique<PersonExamAwardBaseVo>(static_cast<int64_t>(*id), row));
        }
    });
    // getScoreByAwardLv uses the level as an index into this list, so it must be in id order.
    std::sort(mCfgAwardList.begin(), mCfgAwardList.end(),
              [](const auto& a, const auto& b) { return a->getId() < b->getId(); });
    ConfigManager::forEachRow("solo_test_qanda", [this](const ConfigManager::RowKey& key, const cfg::View& row) {
        if (const auto id = key.asNumber()) {
            // Builds the question in place under its id; if an id came twice, the first row would
            // stay.
            mCfgExamData.try_emplace(static_cast<int64_t>(*id), static_cast<int64_t>(*id), row);
        }
    });
    log_info("solo_test_award loaded: " + std::to_string(mCfgAwardList.size()) + " tiers");
    log_info("solo_test_qanda loaded: " + std::to_string(mCfgExamData.size()) + " questions");
}

PersonExamManager::~PersonExamManager() { cancelPending(); }

// Requests.

void PersonExamManager::reqExamBegin() {
    // A new quiz after a finished one: its first score counts from 0.
    if (mHadResult) {
        mCurScore = 0;
        mHadResult = false;
    }
    dispatchEvent(EventName::REQ_EXAM_BEGIN);
}

void PersonExamManager::reqExamSelect(int slot) { dispatchEvent(EventName::REQ_EXAM_SELECTE, slot); }

// Both timers start now, so the toast and the answer run independently: with 1500 ms the toast
// shows at 1 s and the answer leaves at 1.5 s. Zeros passed to setScoreChange select the
// wrong-answer text.
void PersonExamManager::reqExamSelectAfter(int slot, int64_t ms, bool wrongToast) {
    Timer& timer = ctx().game().timer();
    if (wrongToast) {
        mPending.push_back(timer.delayCallback(
            kWrongToastSeconds, [](PersonExamManager& m) { m.setScoreChange(0, 0, 0); }, this));
    }
    mPending.push_back(timer.delayCallback(
        static_cast<double>(ms) / 1000.0, [slot](PersonExamManager& m) { m.reqExamSelect(slot); }, this));
}

void PersonExamManager::reqExamOver() { dispatchEvent(EventName::REQ_EXAM_OVER); }

void PersonExamManager::reqExamQuick() {
    // Same reset as in reqExamBegin. With 80 left from a finished quiz, a first total of 10 would
    // count as -70 and show the wrong-answer text.
    if (mHadResult) {
        mCurScore = 0;
        mHadResult = false;
    }
    dispatchEvent(EventName::REQ_EXAM_QUICK);
}

// The callbacks run on this object, so they must not outlive it. Without a game there is no timer
// to ask, and the ids are simply dropped.
void PersonExamManager::cancelPending() {
    if (!mPending.empty() && ctx().hasGame()) {
        for (int64_t id : mPending) {
            ctx().game().timer().killTimer(id);
        }
    }
    mPending.clear();
}

// Packets.

void PersonExamManager::parseExamInfoMsg(int index, int right, int64_t examId, int64_t endTime) {
    mCurExamIndex = index;
    // A count of 1 is stored as 0, while 2 and above are kept; the event carries the adjusted
    // number too.
    mRightCount = right > 1 ? right : 0;
    mCurExamId = examId;
    mEndTime = endTime;
    dispatchEvent(EventName::UPDATE_EXAM_INFO, ExamInfoRecord{index, mRightCount, examId, endTime});
}

void PersonExamManager::parseExamScoreMsg(int64_t score, int right, int64_t bonus) {
    // The gain must be taken before the total is overwritten: 30 followed by 45 gives 15.
    const int64_t added = score - mCurScore;
    mCurScore = score;
    setScoreChange(added, right, bonus);
    dispatchEvent(EventName::UPDATE_EXAM_SCORE, score);
}

void PersonExamManager::setScoreChange(int64_t added, int right, int64_t bonus) {
    Message& message = ctx().modules().get<Message>();
    // With a bonus, the text names the count and the bonus, not the gain. A gain of zero or less
    // shows the wrong-answer text, whatever the bonus.
    if (added > 0 && bonus > 0) {
        message.show(LanguageUtil::getLanguage(kStreakBonusText, int64_t(right), bonus));
    } else if (added > 0) {
        message.show(LanguageUtil::getLanguage(kAddedText, added));
    } else {
        message.show(LanguageUtil::getLanguage(kWrongText));
    }
}

void PersonExamManager::parseExamResultMsg(int64_t score, int rank, std::vector<std::shared_ptr<const PropsVo>> awards) {
    mCurScore = score;
    mRank = rank;
    mAwardList = std::move(awards);
    // Set before the events go out, so a new quiz requested from a listener already starts from 0.
    mHadResult = true;
    // The quiz window closes on the private event before the result window opens.
    dispatchEvent(EventName::UPDATE_EXAM_RESULT, ExamResultRecord{score, rank, mAwardList});
    dispatchGlobalEvent(Event::OPEN_PERSON_EXAM_RESULT_VIEW);
}

// Queries.

const PersonExamBaseVo* PersonExamManager::getExamBaseVoById(int64_t id) const {
    auto it = mCfgExamData.find(id);
    if (it == mCfgExamData.end()) {
        log_error("找不到Id为：" + std::to_string(id) + "的题目,请检查配置表solo_test_qanda");
        return nullptr;
    }
    return &it->second;
}

// Takes the highest tier id whose score is reached, and 0 if none is. With tiers 1, 2 and 3 at 10,
// 30 and 60, a score of 45 gives 2.
int PersonExamManager::getAwardLvByScore(int64_t score) const {
    int level = 0;
    for (const auto& tier : mCfgAwardList) {
        if (tier->getScore() <= score && tier->getId() > level) {
            level = static_cast<int>(tier->getId());
        }
    }
    return level;
}

// Level 1 is the first tier, so this matches getAwardLvByScore as long as ids run from 1 without
// gaps. Level 0 and levels past the last give 0.
int64_t PersonExamManager::getScoreByAwardLv(int level) const {
    if (level < 1 || static_cast<size_t>(level) > mCfgAwardList.size()) {
        return 0;
    }
    return mCfgAwardList[static_cast<size_t>(level - 1)]->getScore();
}

// Without an activity manager the quiz counts as not passed.
bool PersonExamManager::getIsPass() const {
    const auto* activities = ctx().modules().find<ActivityManager>();
    return activities && activities->getActivityStateByFunctionId(ModuleOpenConst::FunctionId::PersonExam) ==
                             ActivityConst::ACTIVITY_STATE_OVER;
}

void PersonExamManager::resetData() {
    // Waiting answers go first, or one chosen before the reset would be sent into the next
    // session. The loaded tiers and questions stay.
    cancelPending();
    mCurExamIndex = 0;
    mRightCount = 0;
    mCurExamId = 0;
    mEndTime = 0;
    mCurScore = 0;
    mRank = 0;
    mHadResult = false;
    mAwardList.clear();
}
