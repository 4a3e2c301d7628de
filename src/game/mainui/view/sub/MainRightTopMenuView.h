#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/View.h"

// The HUD's right-top strip: bag, main menu, boss, faction, daily and auction buttons with their
// badges, the limited-activity entry beside them, the simple mode of the faction war that keeps
// only the main-menu button, and the first step of most guides pointing at one of the buttons.
class GuideBaseVo;
class MainRightTopActivityEntry;

class MainRightTopMenuView : public View {
public:
    GAME_VIEW(MainRightTopMenuView, View);
    static constexpr std::string_view kModuleName = "MainRightTopMenuView";
    static constexpr const char* UI_FILENAME = "ui/main/mainRightTopMenu.ui";
    static constexpr int64_t kPointEffect = 3000;
    static constexpr int64_t kBagFullText = 50017;

    explicit MainRightTopMenuView(const ViewInit& init);
    ~MainRightTopMenuView() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    // The guide state of one activation: the entrance the current guide's first step names,
    // and which button a guide points at.
    struct GuideState {
        int64_t mGuideFunctionId = 0;
        bool mIsCommonGuide = false;
        bool mIsSingleBossGuide = false;
        bool mIsDemonsGuide = false;
        bool mTavrinCoinGuide = false;
        bool mCampGuide = false;
        bool mIsGuideForces = false;
    };
    const GuideState& guideState() const { return mGuideState; }
    MainRightTopActivityEntry& activityEntry() { return *mActivityEntry; }

    void checkRedPoints();
    void isSimpleMode();
    void checkGuide();

protected:
    void dtor() override;

private:
    void listenModels(bool on);
    template <auto Hook>
    void listenGuides(std::initializer_list<const EventName<>*> events);

    void onRedPointsChange();
    void onRedPointsStateChange(const int64_t& functionId, const bool& state);
    void onShowMainRightView();

    void onBagClick();
    void onDetailClick();
    void onBossClick();
    void onPowerClick();
    void onDailyClick();
    void onAuctionClick();

    // The guide hooks, one per kind of first step.
    void startCommonGuide();
    void startMenuGuide();
    void startShopGuide();
    void startButtonGuide(bool& running, const char* button);
    // A guide whose row opens the menu by itself: its step moves on and the menu opens.
    bool autoOpenMenuFor(const GuideBaseVo& row);
    void startSingleBossGuide();
    void startDemonsGuide();
    void startTavrinCoinGuide();
    void startAuctionGuide();
    void startCampGuide();
    void startForcesMineGuide();

    // Points the guide arrow at the button.
    void pointAt(const engine::Widget::Ptr& button);
    // Moves the running guide on (step Two when none is given).
    void updateGuide(int64_t step = 2);
    void openMenu();
    void openFunction(int64_t functionId);
    // The open_module of step One when the current guide's row has the first step the strip
    // carries: auto-open-menu off, at step One, a step One and more than one step.
    std::optional<int64_t> firstStepModule() const;

    GuideState mGuideState;
    std::unique_ptr<MainRightTopActivityEntry> mActivityEntry;
    std::vector<std::shared_ptr<engine::Widget>> mPointEffects;
    bool mListening = false;
};
