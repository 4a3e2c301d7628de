#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/framework/ListenerList.h"
#include "core/framework/View.h"
#include "game/boss/view/IBossPage.h"
#include "game/guide/GuideParticipant.h"
#include "game/tip/PropsGrid.h"

namespace engine {
class GridView;
class Label;
class ProgressBar;
class RichLabel;
struct WidgetEvent;
} // namespace engine

// The heart demon's page of the boss hub: the steps with the reached ones unlocked, the
// selected step's boss, drops, experience award and recommended power, the level and its
// experience bar, the challenges left with the month-card panel, and the ways to the devour
// window, the step preview and the challenge. It holds no game data.
class DemonsView : public View, public IBossPage {
public:
    GAME_VIEW(DemonsView, View);
    static constexpr std::string_view kModuleName = "DemonsView";
    static constexpr const char* UI_FILENAME = "ui/demons/demonsView.ui";
    static constexpr int64_t kHelpText = 11202;
    static constexpr int64_t kLockedText = 11220;
    static constexpr int64_t kNoTimesText = 11221;
    static constexpr int64_t kInSceneText = 70220;
    static constexpr int64_t kAskText = 11215;
    static constexpr int64_t kYesText = 10930;
    static constexpr int64_t kNoText = 10926;
    static constexpr int64_t kPowerText = 11448;
    static constexpr int64_t kLevelUnit = 2031;
    static constexpr int64_t kStepNameText = 70221;
    static constexpr int64_t kExpEffect = 16005;
    static constexpr int64_t kBreakEffect = 3059;
    static constexpr int64_t kBarEffect = 8805;
    static constexpr double kBarSpeed = 200;
    static constexpr double kAwardScale = 0.8;
    static constexpr const char* kSelectedColor = "#ff8604";
    static constexpr const char* kNameColor = "#d6c2a6";

    // What the challenge button comes to.
    enum class Fight {
        NoCardLeft, // toast 11221: no challenge, and no card would add one
        Panel,      // no challenge: the month-card panel shows or hides
        InScene,    // toast 70220
        Ask,        // the current step is suggested first
        Enter,      // the selected step is challenged
    };
    static Fight decideFight(int timesLeft, bool bothCards, bool inScene, int currentStep, int selectedStep);
    // The challenge count: the left in green or, at 0, red, over the maximum.
    static std::string timesText(int timesLeft, int maxTimes);

    explicit DemonsView(const ViewInit& init);
    ~DemonsView() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void showQs(const std::shared_ptr<engine::Widget>& button) override;

    // Taps, also for tests.
    void selectStep(int step);
    void onFightClick();
    void onAddTimeClick();
    void onDevourClick();

    bool hasExpEffect() const { return mExpEffect != nullptr; }
    bool hasBreakEffect() const { return mBreakEffect != nullptr; }
    const PropsGrid* expGrid() const { return mExpGrid.grid; }
    const GuideParticipant& guide() const { return mGuidePart; }

protected:
    void dtor() override;

private:
    void listen(bool on);
    void onLevChange();
    void onExpChange() { refreshExp(false); }
    void onAwardChange() { refreshAwards(); }
    void onTimeChange() { refreshTimes(); }
    void onStepChange() { refreshStep(); }
    void onSelStepChange() { showSelectStep(false); }
    void onRedPoint() { checkRedPoint(); }
    void onModuleOpen() { refreshExp(false); }

    void checkRedPoint();
    void refreshLevPanel();
    void refreshExp(bool initial);
    void refreshBar();
    void refreshAwards();
    void refreshTimes();
    void refreshStep();
    void showSelectStep(bool atActivation);
    void hidePanel();
    void redrawCell(int step);
    void onFloorEnter(const engine::WidgetEvent& e);
    void onFloorClick(const engine::WidgetEvent& e);
    void onAwardEnter(const engine::WidgetEvent& e);
    void onAwardLeave(const engine::WidgetEvent& e);
    void onLevUpClick();
    void onCardClick();
    void releaseAll();

    GuideParticipant mGuidePart;
    ListenerList mModelListeners;
    ListenerList mHubListeners;
    ListenerList mOpenListeners;
    std::shared_ptr<engine::GridView> mGridFloor;
    std::shared_ptr<engine::GridView> mGvAward;
    engine::Widget::Ptr mExpPanel;
    std::shared_ptr<engine::Label> mLabExp;
    engine::Widget::Ptr mLevPanel;
    std::shared_ptr<engine::Label> mTxtLev;
    engine::Widget::Ptr mLevMaxPanel;
    std::shared_ptr<engine::Label> mTxtMaxLev;
    std::shared_ptr<engine::RichLabel> mTxtExp;
    std::shared_ptr<engine::ProgressBar> mProBarLev;
    engine::Widget::Ptr mBtnDevour;
    engine::Widget::Ptr mBtnLevUp;
    engine::Widget::Ptr mBtnFight;
    std::shared_ptr<engine::RichLabel> mTxtTime;
    engine::Widget::Ptr mBtnAddTime;
    engine::Widget::Ptr mAddTimePanel;
    engine::Widget::Ptr mBtnWeek;
    engine::Widget::Ptr mBtnMouth;
    engine::Widget::Ptr mBtnHide;
    std::shared_ptr<engine::Label> mLabStepLb;
    std::shared_ptr<engine::RichLabel> mTxtPower;
    PropsGrid::CellRef mExpGrid;
    std::shared_ptr<engine::Widget> mExpEffect;
    std::shared_ptr<engine::Widget> mBreakEffect;
};
