#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/framework/View.h"

namespace engine {
class Picture;
}

// The quiz block at the top of the faction chat: the start countdown, each question with its
// options or blank and the answer countdown, the right answer and who gave it, and the own
// faction's total time and rank. It has no input: the answers are the faction chat's messages.
// On a phone it sits above the soft keyboard while that is up.
class CampQuestionView : public View {
public:
    GAME_VIEW(CampQuestionView, View);
    static constexpr std::string_view kModuleName = "CampQuestionView";
    static constexpr const char* UI_FILENAME = "ui/camp/campQuestion.ui";
    static constexpr int64_t kRightText = 24000;
    static constexpr int64_t kHeadLineText = 24002;
    static constexpr int64_t kNobodyRightText = 24003;
    static constexpr int64_t kFinishText = 24004;
    static constexpr int64_t kFillTipText = 24016;
    static constexpr int64_t kSelectTipText = 24017;
    static constexpr int64_t kRankText = 70000;
    static constexpr int64_t kNextQuestionText = 70001;
    static constexpr int64_t kAnswerLeftText = 70002;
    static constexpr int64_t kTimeUpText = 70003;
    static constexpr int64_t kUnknownQuestionText = 70004;
    static constexpr int64_t kTimeEffect = 100900;
    // The full answer time the bar measures against.
    static constexpr int64_t kAnswerSeconds = 30;
    static constexpr int kOptionLabels = 4;

    using View::View;
    void configUI() override;
    void clearCache() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void unbindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    bool isReadyCounting() const { return mStartTimeTimerId.has_value(); }
    bool isAnswerCounting() const { return mNextTimeTimerId.has_value(); }
    bool isNextCounting() const { return mResultTimeTimerId.has_value(); }
    const std::shared_ptr<engine::Widget>& getTimeEffect() const { return mTimeEffect; }
    double getInitY() const { return mInitY; }

private:
    void onKeyboardChangeHandler();
    void onPhoneKeyboardChangeHandler(bool up);
    void setPositionHight();
    void resetPositionHgiht();
    void onStateChangeHandler();
    void showReadyView();
    void updateReadyInfo();
    void showLivingView();
    void onUpdataTitleDateHandler();
    void udpateNextTime();
    void onUpdateResultHandler();
    void updateResultStr();
    void udpateResultTime();
    void onFinishHandler();

    void showPage(std::string_view page);
    void showAnswerLeft(int64_t left);
    void showReadyLeft();
    void stopTimer(std::optional<int64_t>& id);

    std::shared_ptr<engine::Picture> mRightIcon;
    double mInitY = 0;
    std::optional<int64_t> mStartTimeTimerId;
    std::optional<int64_t> mNextTimeTimerId;
    std::optional<int64_t> mResultTimeTimerId;
    std::shared_ptr<engine::Widget> mTimeEffect;
    int64_t mAnswerLeft = 0;
    int64_t mResultLeft = 0;
};
