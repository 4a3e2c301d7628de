#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/base/view/BaseViewT104.h"
#include "game/exam/model/PersonExamManager.h"

// The personal daily quiz window: the rules and the seven tier awards, start and one-key
// completion, each question with its countdown and answers, and the score bar. Requests go
// through the model; an answer's delayed send outlives the window.
class PersonExamView : public BaseViewT104 {
public:
    GAME_VIEW(PersonExamView, BaseViewT104);
    static constexpr std::string_view kModuleName = "PersonExamView";
    static constexpr const char* UI_FILENAME = "ui/exam/personExam.ui";
    static constexpr int kSlots = 3;
    static constexpr int kTiers = 7;
    static constexpr const char* kRightFlag = "exam.rightFlag.png";
    static constexpr const char* kWrongFlag = "exam.wrongFlag.png";

    // Where the score stands on the bar (0 to 500), where the marker goes (a fraction of the
    // bar's width) and the tier reached.
    struct BarPosition {
        double value = 0;
        double markerFraction = 0;
        int tier = 0;
    };
    static BarPosition barPosition(int64_t score, const PersonExamManager& model);

    using BaseViewT104::BaseViewT104;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void clearCache() override;
    void onShow(const ViewArgs& args) override;

    bool hasAsked() const { return mIsHasAsk; }
    bool isCounting() const { return mEndTimeId.has_value(); }

protected:
    void onBtnCloseClickedHandler() override;

private:
    void initView();
    void initAwards();
    void onClickBeginHandler();
    void onClickOneKeyHandler();
    void onClickRankHandler();
    void onClickAwserHandler(int slot);
    void onUpdateExamInfoHandler(const ExamInfoRecord& info);
    void onUpdateExamScoreHandler(const int64_t& score);
    void onUpdateExamResultHandler(const ExamResultRecord& result);
    void stopCountdown();
    void step();
    void showCountdown(int64_t remaining);

    std::optional<int64_t> mEndTimeId;
    bool mIsHasAsk = false;
    int64_t mCurScore = 0;
    int mRightSlot = 0;
};
