/*
 * Declares the state and handlers of a full-screen window that redraws in parts. Model and bag
 * events land in small handlers, and each one defined inline here passes straight on to a redraw
 * method without using the event's payload. Widgets are held as shared pointers, grouped by slot,
 * rank row and chest, while the opponents themselves sit in a separate array. Two timers with
 * separate handles drive the season countdown and the refresh cooldown, and the cooldown is the
 * one that may go on after the window closes.
 */
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/Timer.h"
#include "core/framework/TwoPhase.h"
#include "game/asynOneVsOne/model/AsynOneVsOneManager.h"
#include "game/asynOneVsOne/model/vo/AsynOneVsOneOpponentVo.h"
#include "game/base/view/BaseFullScreenViewT.h"
#include "game/guide/GuideParticipant.h"

class View3DAsynOneVsOneModelComponent;
class PropsVo;
// These types are named below just through pointers, references or an owning holder, so a
// declaration is enough here. Code that looks inside them must include their own headers.
struct BagUpdateRecord;
namespace engine {
class Button;
class CheckBox;
class Label;
class Picture;
class ProgressBar;
class RichLabel;
class Widget;
} // namespace engine

// The arena's main window: standing, free attempts and tickets, the three opponents on the
// stage with a challenge button each, the six leaders, the attendance chests along their bar,
// the countdown to the season awards, the skip box and the entries to reports, rank rewards and
// the honour shop. It reads the arena model and sends every request as a global event.
class AsynOneVsOneEnterView : public BaseFullScreenViewT {
public:
    GAME_VIEW(AsynOneVsOneEnterView, BaseFullScreenViewT);
    static constexpr std::string_view kModuleName = "AsynOneVsOneEnterView";
    static constexpr const char* UI_FILENAME = "ui/asynOneVsOne/enterView.ui";
    // Sizes both mSlots and mSlotData, so an index from 0 to 2 is valid in both.
    static constexpr int kSlotCount = 3;
    // The leader rows are a fixed array: a seventh leader would have no row to go in.
    static constexpr int kRankRows = 6;
    static constexpr int kRefreshCooldown = 3;
    static constexpr int64_t kChestEffect = 5000;
    static constexpr const char* kStageScene = "pvp_simple";
    static constexpr const char* kBannerCountdown = "asynOneVsOne.enter_Text1.png";
    static constexpr const char* kBannerEnded = "asynOneVsOne.enter_Text3.png";

    // An opponent slot: the opponent it shows, none for an empty slot.
    struct Slot {
        // Widgets alone: the opponents are kept in mSlotData, an array of the same length.
        std::shared_ptr<engine::Widget> item;
        std::shared_ptr<engine::Label> labName;
        std::shared_ptr<engine::Picture> imgCamp;
        std::shared_ptr<engine::RichLabel> labFight;
        std::shared_ptr<engine::Label> labScore;
        std::shared_ptr<engine::Button> btnFight;
        std::shared_ptr<engine::Widget> labTxt;
        std::shared_ptr<engine::Widget> imgItemFight;
    };
    // Holds no leader data, so a row cannot tell later whom it shows.
    struct RankRow {
        std::shared_ptr<engine::Label> labName;
        std::shared_ptr<engine::Picture> imgCamp;
        std::shared_ptr<engine::Label> labScore;
    };
    // Keeps a chest's button together with the numbers that belong to it. Chests live in a vector
    // because, unlike the slots and rank rows, their number is not fixed at compile time.
    struct AttendChest {
        std::shared_ptr<engine::Button> button;
        size_t row = 0;
        int64_t index = 0;
        int64_t previousAttend = 0;
        double step = 0;
        // Null as long as no effect has been attached to this chest.
        std::shared_ptr<engine::Widget> effect;
    };

    explicit AsynOneVsOneEnterView(const ViewInit& init);
    // Defined in the source file, where the stage component can be a complete type when mStage is
    // destroyed.
    ~AsynOneVsOneEnterView() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    std::vector<std::string> getQsList() override;
    std::string getDefaultViewTitle() override { return "oneVsOne"; }
    void onBtnCloseClicked() override;

    // For the checks of what it shows.
    const std::array<std::optional<std::shared_ptr<const AsynOneVsOneOpponentVo>>, kSlotCount>& getSlotData() const {
        // A reference into the view: it shows later changes and must not be kept beyond the view's
        // life.
        return mSlotData;
    }
    const std::vector<AttendChest>& getChests() const { return mChests; }
    // Reads 0 once the cooldown has run out.
    int getRefreshCooldown() const { return mRefreshCount; }
    // An id of 0 stands for a handle without a timer.
    bool isCountdownRunning() const { return mCountdown.id() != 0; }
    // A borrowed pointer, null when no stage is held; mStage stays the owner, so callers must not
    // delete it.
    View3DAsynOneVsOneModelComponent* getStage() const { return mStage.get(); }

private:
    AsynOneVsOneManager& model() const;
    // Arriving panel data is passed on as an ordinary fill, not as a refresh of the opponents.
    void onPanelInfo() { fillPanel(false); }
    void onOpponentUpdate();
    // The value in the event is dropped: drawChests takes no argument, so it cannot limit itself
    // to one chest.
    void onAttendUpdate(const int64_t&) { drawChests(); }
    void onFlagChange(const AsynOneVsOneManager::FlagKey& key);
    // The record is not inspected, so a change to an unrelated item also updates the ticket count.
    void onBagUpdate(const BagUpdateRecord&) { updateTicketCount(); }
    void onActiveState(const std::vector<int64_t>& running, const std::vector<int64_t>& others);
    void fillPanel(bool refresh);
    void showOpponents(bool refresh);
    void showLeaders();
    void drawChests();
    void updateBanner();
    void startCountdown();
    void countdownTick();
    void updateTicketCount();
    void updateReportPoint();
    void updateRankAwardEffect();
    void removeRankAwardEffect();
    void onChallenge(int slot);
    void onRefresh();
    void startRefreshTicker();
    void refreshTick();
    void onSkipChanged();
    // Takes a position in mChests rather than a pointer, since pointers into a vector dangle when
    // it reallocates.
    void onChestClicked(size_t chest);
    void onRankAward();
    void onReport();
    void onTicketTip();

    std::array<Slot, kSlotCount> mSlots;
    // An empty optional means an empty slot. The pointer inside is a second level that can itself
    // be null, so the two states are distinct. The opponent is const: the view may show it but not
    // change it.
    std::array<std::optional<std::shared_ptr<const AsynOneVsOneOpponentVo>>, kSlotCount> mSlotData;
    std::array<RankRow, kRankRows> mRankRows;
    std::vector<AttendChest> mChests;
    std::shared_ptr<engine::ProgressBar> mBar;
    std::shared_ptr<engine::Button> mBtnRefresh;
    std::shared_ptr<engine::Label> mLabRefresh;
    std::shared_ptr<engine::CheckBox> mCbSkip;
    std::shared_ptr<engine::Button> mBtnRankAward;
    std::shared_ptr<engine::Widget> mRankAwardEffect;
    std::shared_ptr<engine::Button> mBtnReport;
    std::shared_ptr<engine::Picture> mImgTxtIcon;
    std::shared_ptr<engine::RichLabel> mRichTime;
    framework::Owned<View3DAsynOneVsOneModelComponent> mStage;
    std::shared_ptr<PropsVo> mTicketTip;
    // Stays 0 until an end time is set.
    int64_t mCountdownEnd = 0;
    TimerHandle mCountdown;
    // Outlives the closing: it counts down to 0 and stops, touching no widget while closed.
    int mRefreshCount = 0;
    // Separate from mCountdown, so that stopping the season countdown leaves the cooldown alone.
    TimerHandle mRefreshTicker;
    GuideParticipant mGuidePart;
};
