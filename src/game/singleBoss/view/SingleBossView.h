#pragma once
#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/common/Lifetime.h"
#include "core/framework/View.h"
#include "engine/Forward.h"
#include "game/boss/view/IBossPage.h"

class SingleBossBaseVo;
class SingleBossManager;
struct ViewTargetRecord;

// The ancient prison's page of the boss hub: eight floors, the selected floor's bosses as five
// cards that float over their models on the hub's prison stage, the selected boss's drops, the
// enter and sweep buttons and the faction's help against a relive cool-down. It keeps no game
// data: every state is the prison manager's, and requests leave as its events (the controller
// turns them into packets and windows), as the hub's stage events, or on the global bus.
class SingleBossView : public View, public IBossPage {
public:
    GAME_VIEW(SingleBossView, View);
    static constexpr std::string_view kModuleName = "SingleBossView";
    static constexpr const char* UI_FILENAME = "ui/boss/singleBoss.ui";
    static constexpr int FLOOR_MAX_NUM = 8;
    static constexpr int kCards = 5;
    static constexpr int kNormalDrops = 4;
    static constexpr int kBestDrops = 3;
    static constexpr const char* kSelectedColour = "#ff8604";
    static constexpr const char* kNotSelectedColour = "#d6c2a6";
    static constexpr double kGainPoll = 0.1;

    // The tab's parameters: a link may name a boss, a floor, or both.
    struct Args {
        std::optional<int64_t> bossTid;
        std::optional<int> floor;
    };

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void clearCache() override;
    void showQs(const std::shared_ptr<engine::Widget>& button) override;
    void setParam(const Args& args);

    // The card of a model place (1 to 5), held while the stage shows it.
    std::shared_ptr<engine::Widget> getCard(int index) const;
    bool getIsShowBoss() const { return mIsShowBoss; }
    bool getNoClose() const { return mNoClose; }
    bool isCountdownRunning(int index) const { return mCountdown.at(size_t(index - 1)).timer.has_value(); }
    bool isGainCheckRunning() const { return mCheckTimer.has_value(); }

    void onFloorClick(int floor);
    void onCardClick(int index);
    void onEnterClick();
    void onQuickClick();
    void onAllDropClick();
    void onAllHelpClick();
    void onAccClick(int index);
    void hideAllAssistTips();
    void checkGuide();

private:
    struct Countdown {
        std::optional<int64_t> timer;
        int64_t left = 0;
    };

    SingleBossManager& prison() const;
    int selectFloor() const;
    bool hasDrops(int floor) const;
    // The card of the place; `lookUpCard` also hands it to the stage on its first use in an
    // activation.
    std::shared_ptr<engine::Widget> cardWidget(int index);
    std::shared_ptr<engine::Widget> lookUpCard(int index);
    std::shared_ptr<engine::Widget> floorCell(int floor) const;

    void buildFloorList();
    void fillFloorCell(int floor, const std::shared_ptr<engine::Widget>& cell);
    void colourFloor(int floor, bool selected);
    void scrollToFloor(int floor);
    void floorChange(bool initial);
    void fullListChange();
    void refreshBossState();
    void refreshBossList();
    bool updateCard(const SingleBossBaseVo& boss, int index);
    void startCountdown(int index, int64_t left);
    void stopCountdown(int index);
    void tickCountdown(int index);
    void superBoss(const SingleBossBaseVo& boss);
    void refreshDrops();
    void goRecommendFloor();
    void requestEnter();
    void stopCheckTimer();
    void watchGainWindow();
    void stopWatchingGainWindow();
    // The guide's card, when one of the prison guides runs.
    std::optional<int> guideCard() const;
    bool guideAllowsCard(int index) const;
    void advanceGuide();
    void clearNewFloor();

    void onFloorEnter(const engine::WidgetEvent& e);
    void onFloorLeave(const engine::WidgetEvent& e);
    void onStateListChange(const std::optional<int64_t>&) { fullListChange(); }
    void onStateChange() { refreshBossState(); }
    void onSelectFloorChange() { floorChange(false); }
    void onSelectBossChange();
    void onQuickFinish();
    void onGiftBuySuccess();
    void onGainClose(const ViewTargetRecord& record);
    void onGuideUpdate(const std::optional<bool>&) { checkGuide(); }

    bool mIsShowBoss = true;
    bool mNoClose = false;
    bool mHasInitFloor = false;
    bool mHasInitAllBossModel = false;
    std::array<std::shared_ptr<engine::Widget>, kCards> mCards{};
    std::bitset<kCards> mCardsOnStage;
    std::array<Countdown, kCards> mCountdown{};
    std::optional<int64_t> mCheckTimer;
    View* mGainView = nullptr;
    LifetimeToken mGainToken;
    std::set<const engine::Widget*> mBoundFloorCells;
    std::set<const engine::Widget*> mBoundCards;
    std::optional<int64_t> mGuideCheckTimer;
};
