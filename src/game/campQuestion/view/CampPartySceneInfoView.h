#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/view/TaskHudView.h"
#include "game/campQuestion/model/CampQuestionManager.h"

namespace engine {
class GridView;
}

// The campfire party's HUD panel in the own base: the party page (dance figure and bonus,
// fireworks, experience, time left, the dance and fireworks buttons) and the quiz page (the
// start countdown or the three factions' standing, the way to the faction chat and the rank
// award preview). Its task side is the base's.
class CampPartySceneInfoView : public TaskHudView {
public:
    GAME_VIEW(CampPartySceneInfoView, TaskHudView);
    static constexpr std::string_view kModuleName = "CampPartySceneInfoView";
    static constexpr const char* UI_FILENAME = "ui/camp/campPartySceneInfo.ui";
    static constexpr int64_t kNoFireworksText = 70005;
    static constexpr int64_t kJoinDanceText = 70006;
    static constexpr int64_t kLeaveDanceText = 70007;
    static constexpr int64_t kAnsweringText = 70008;
    static constexpr int64_t kNotStartedText = 70009;
    static constexpr double kAwardScale = 0.8;
    static constexpr size_t kRows = 3;

    enum class viewType { party = 1, question = 2 };

    // One row of the quiz standing as shown.
    struct StandingRow {
        // The number before the ":"; absent for a row nothing fills.
        std::optional<int64_t> number;
        int64_t campId = 0;
        int64_t correctNum = 0;
        // The total time shown; absent: the text `textId` in its place.
        std::optional<int64_t> totalTime;
        int64_t textId = kNotStartedText;
        bool own = false;
    };
    // The standing's records in rank order, then the factions without one in faction order;
    // at most three rows.
    static std::array<StandingRow, kRows> standingRows(const std::vector<CampQuestionManager::RankEntry>& records,
                                                       int64_t ownCamp, int state);

    using TaskHudView::TaskHudView;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void unbindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    std::optional<viewType> getViewType() const { return mViewType; }
    bool isLastTimeCounting() const { return mLastTimeTimerId.has_value(); }
    bool isStartTimeCounting() const { return mStartTimeTimerId.has_value(); }

private:
    void onShowTaskHandler();
    void onShowBossHandler();
    void onShowPartyViewHandler();
    void initDanceBtnState();
    void onEnterDanceHandler();
    void onExitDanceHandler();
    void onClickDanceHandler();
    void onClickFireHandler();
    void onUpdatePartyViewHandler();
    void onQuestionFinishHandler();
    void onPartyStateChangeHandler();
    void onUpdateParty2ViewHandler();
    void onClickRankHandler();
    void onReadyViewShowHandler();
    void onReadyUpdateInfoHandler();
    void onOpenQuestionHandler();
    void onOpenAwardHandler();
    void onHideAwardHandler();
    void onGridItemEnterHandler(int64_t rank, const engine::WidgetEvent& e);
    void onGridItemLeaveHandler(const engine::WidgetEvent& e);
    void onLivingViewShowHandler();
    void onLivingUpdateInfoHandler();
    void changeLabelColor(engine::Widget& row, bool own);

    void setDanceLook(bool leave);
    void showLastTime(int64_t left);
    void showStartTime();
    void stopLastTimeTimer();
    void stopStartTimeTimer();
    void releaseAwardCells();
    std::shared_ptr<engine::GridView> awardGrid(int64_t rank) const;

    std::optional<viewType> mViewType;
    std::optional<int64_t> mLastTimeTimerId;
    std::optional<int64_t> mStartTimeTimerId;
    int64_t mLastTime = 0;
};
