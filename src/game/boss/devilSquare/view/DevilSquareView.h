#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "game/base/view/ListenSwitch.h"

namespace engine {
class GridView;
class Label;
class ProgressBar;
class RichLabel;
struct WidgetEvent;
} // namespace engine
class DevilSquareBaseVo;

// The wild lands' page of the boss hub: the boss groups with their revival countdowns and
// remaining counts, the selected boss (model in the hub, drops, information, kill log, watch),
// the activity's anger and the player's own, the player's luck, and the activity state with the
// entry button. It sends no packet: the enter button asks the wild lands' controller.
class DevilSquareView : public View {
public:
    GAME_VIEW(DevilSquareView, View);
    static constexpr std::string_view kModuleName = "DevilSquareView";
    static constexpr const char* UI_FILENAME = "ui/boss/devilSquare.ui";
    // The activity and luck descriptions until their help texts are written.
    static constexpr int64_t kDescriptionText = 880950;
    static constexpr int64_t kWatchText = 10809;
    static constexpr int64_t kAngerEffect = 6001;
    static constexpr int64_t kAngerFullEffect = 6002;
    static constexpr double kEffectX = 349.5;
    static constexpr double kEffectY = 32;
    static constexpr double kCellScale = 0.7;
    static constexpr size_t kNormalDrops = 4;
    static constexpr size_t kBestDrops = 3;
    static constexpr const char* kAngerMaxFont = "boss.devilSquareAngerMaxFont.png";
    static constexpr const char* kAngerNoMaxFont = "boss.devilSquareAngerNoMaxFont.png";
    static constexpr const char* kGoText = "立即前往";
    static constexpr const char* kTicketText = "购买门票";
    static constexpr const char* kGreen = "#74fd54";

    using View::View;
    ~DevilSquareView() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    // The hub's question-mark button: the activity description.
    void showQs(const std::shared_ptr<engine::Widget>& button = nullptr);

    // "hh:MM:ss" and "mm:ss" of the state countdowns.
    static std::string hoursText(int64_t seconds);
    static std::string minutesText(int64_t seconds);

    size_t countdownEntries() const { return mCdEntries.size(); }
    bool isCounting() const { return mCdTimerId.has_value(); }
    bool isStateCounting() const { return mStateTimerId.has_value(); }
    std::optional<int64_t> getAngerEffectId() const { return mAngerEffectId; }
    const std::shared_ptr<engine::Widget>& getAngerEffect() const { return mAngerEffect; }

protected:
    void dtor() override;

private:
    struct CdEntry {
        std::weak_ptr<engine::Widget> entry;
        int64_t group = 0;
    };
    void updateBossList();
    void onBossItemEnter(const engine::WidgetEvent& e);
    void showSuperBoss();
    void addCdEntry(const std::shared_ptr<engine::Widget>& entry, int64_t group);
    void onCdTick();
    void stopCd();
    void showSelectBoss();
    void moveSelectFrame(const std::shared_ptr<engine::Widget>& into);
    void showDrops(const DevilSquareBaseVo* vo);
    void showBossInfo(const DevilSquareBaseVo& vo);
    void onBossAttEnter(const engine::WidgetEvent& e);
    void showKillLog();
    void onKillLogEnter(const engine::WidgetEvent& e);
    void onKillLogChange(int64_t group);
    void showActivityState();
    void onStateTick();
    void stopStateTimer();
    void showEnterTimes();
    void showAnger(bool animate);
    void showMyAnger();
    void showLucky(bool animate);
    void onAngerChange() { showAnger(true); }
    void onLuckyChange() { showLucky(true); }
    void toggleArea(const std::shared_ptr<engine::Widget>& area);
    void hideAreas();
    void onWatchChanged();
    void onSelect(int64_t group);
    void onEnterClick();
    void onAllDropClick();
    void cacheDropCells();
    void disposeAngerEffect();
    void listenModel(bool on);

    std::shared_ptr<engine::GridView> mGridBoss;
    std::shared_ptr<engine::Widget> mSuperBoss;
    std::shared_ptr<engine::Widget> mSelectFrame;
    std::array<std::shared_ptr<engine::Widget>, 4> mAreas;
    std::shared_ptr<engine::GridView> mGridAtt;
    std::shared_ptr<engine::GridView> mGridLog;
    std::vector<std::string> mLogLines;
    std::vector<CdEntry> mCdEntries;
    std::optional<int64_t> mCdTimerId;
    std::optional<int64_t> mStateTimerId;
    std::shared_ptr<engine::Widget> mAngerEffect;
    std::optional<int64_t> mAngerEffectId;
    std::vector<std::shared_ptr<engine::Widget>> mDropSlots;
    ListenSwitch mListening;
};
