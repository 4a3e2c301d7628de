#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"
#include "core/common/Timer.h"
#include "core/framework/Model.h"
#include "game/exam/model/vo/PersonExamAwardBaseVo.h"
#include "game/exam/model/vo/PersonExamBaseVo.h"

class PropsVo;

// A new question as the window hears it.
struct ExamInfoRecord {
    int index = 0;
    int right = 0;
    int64_t examId = 0;
    int64_t endTime = 0;
};
struct ExamResultRecord {
    int64_t score = 0;
    int rank = 0;
    std::vector<std::shared_ptr<const PropsVo>> awardList;
};

// The personal daily quiz: the question bank and award tiers, the current question, score,
// rank and awards as the server reports them, and the requests the windows make.
class PersonExamManager : public Model {
public:
    static constexpr std::string_view kModuleName = "PersonExamManager";
    struct EventName {
        static constexpr ::EventName<> REQ_EXAM_BEGIN{"REQ_EXAM_BEGIN"};
        static constexpr ::EventName<int> REQ_EXAM_SELECTE{"REQ_EXAM_SELECTE"};
        static constexpr ::EventName<> REQ_EXAM_OVER{"REQ_EXAM_OVER"};
        static constexpr ::EventName<> REQ_EXAM_QUICK{"REQ_EXAM_QUICK"};
        static constexpr ::EventName<ExamInfoRecord> UPDATE_EXAM_INFO{"UPDATE_EXAM_INFO"};
        static constexpr ::EventName<int64_t> UPDATE_EXAM_SCORE{"UPDATE_EXAM_SCORE"};
        static constexpr ::EventName<ExamResultRecord> UPDATE_EXAM_RESULT{"UPDATE_EXAM_RESULT"};
    };

    explicit PersonExamManager(AppContext& ctx);
    ~PersonExamManager() override;

    // A start measures the first score of the new quiz from 0 once a result has come.
    void reqExamBegin();
    void reqExamSelect(int slot);
    // The answer after `ms` milliseconds, with the wrong-answer toast at 1 s when asked; it
    // outlives the window and goes with a restart.
    void reqExamSelectAfter(int slot, int64_t ms, bool wrongToast);
    void reqExamOver();
    void reqExamQuick();

    void parseExamInfoMsg(int index, int right, int64_t examId, int64_t endTime);
    void parseExamScoreMsg(int64_t score, int right, int64_t bonus);
    void parseExamResultMsg(int64_t score, int rank, std::vector<std::shared_ptr<const PropsVo>> awards);
    void setScoreChange(int64_t added, int right, int64_t bonus);

    int getCurExamIndex() const { return mCurExamIndex; }
    int getRightCount() const { return mRightCount; }
    int64_t getCurExamId() const { return mCurExamId; }
    int64_t getEndTime() const { return mEndTime; }
    int64_t getCurScore() const { return mCurScore; }
    int getRank() const { return mRank; }
    const std::vector<std::shared_ptr<const PropsVo>>& getAwardList() const { return mAwardList; }

    // Null for an id the bank lacks; the error line names it.
    const PersonExamBaseVo* getExamBaseVoById(int64_t id) const;
    const std::vector<std::unique_ptr<PersonExamAwardBaseVo>>& getExamAwardBaseVoList() const { return mCfgAwardList; }
    int getAwardLvByScore(int64_t score) const;
    int64_t getScoreByAwardLv(int level) const;
    bool getIsPass() const;

    void resetData();
    void reset() override { resetData(); }

private:
    void cancelPending();

    int mCurExamIndex = 0;
    int mRightCount = 0;
    int64_t mCurExamId = 0;
    int64_t mEndTime = 0;
    int64_t mCurScore = 0;
    int mRank = 0;
    bool mHadResult = false;
    std::vector<std::shared_ptr<const PropsVo>> mAwardList;
    std::vector<std::unique_ptr<PersonExamAwardBaseVo>> mCfgAwardList;
    std::map<int64_t, PersonExamBaseVo> mCfgExamData;
    std::vector<int64_t> mPending;
};
