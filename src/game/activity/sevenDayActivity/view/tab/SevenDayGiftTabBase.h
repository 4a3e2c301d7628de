#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/framework/View.h"
#include "engine/ui/Connection.h"
#include "game/activity/sevenDayActivity/model/vo/SevenDayActivityRecords.h"
#include "game/activity/sevenDayActivity/view/tab/SevenDayCountdown.h"
#include "game/common/RewardCellPool.h"

namespace engine {
class GridView;
struct WidgetEvent;
} // namespace engine

// The gift packs of the seven-day event, free and paid, each with its rewards, its limit and a
// buy or claim button, the refresh countdown of the used-up free gifts and the end countdown.
// The gift tab and the pass gift tab differ only by their settings.
class SevenDayGiftTabBase : public View {
public:
    GAME_VIEW_BASE(SevenDayGiftTabBase, View);
    struct Settings {
        // The privilege's area, its effect and its purchase button.
        bool privilegeArea = false;
        // The free-30 gift's own looks and its free claim.
        bool free30States = false;
        // A paid gift offers the privilege first while the free-30 gift is not claimable.
        bool promptBeforePaid = false;
        bool boxButton = false;
        std::optional<int64_t> countdownPrefix;
        bool emptyGridOnClose = false;
    };
    static constexpr int kPrivilege = 1;
    static constexpr int kFree30 = 2;
    static constexpr int64_t kLimitText = 201030;
    static constexpr int64_t kUnitText = 201014;
    static constexpr int64_t kFreeText = 201010;
    static constexpr int64_t kSoldOutText = 201031;
    static constexpr int64_t kRefreshText = 201029;
    static constexpr int64_t kOwnedText = 50071;
    static constexpr int64_t kNotOwnedText = 14264;
    static constexpr int64_t kPrivilegeEffect = 8350;
    static constexpr int64_t kBoxEffect = 17101;
    static constexpr double kFreeGlowWidth = 1.75;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void unbindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void clearCache() override;
    void close() override;

    const std::vector<SevenDayGiftRecord>& getShownGifts() const { return mGifts; }
    const std::optional<SevenDayGiftRecord>& getPrivilege() const { return mPrivilege; }
    const RewardCellPool& getRewardPool() const { return mPool; }
    const SevenDayCountdown& getCountdown() const { return mCountdown; }
    const SevenDayCountdown& getRefreshCountdown() const { return mRefresh; }
    bool hasPrivilegeEffect() const { return mPrivilegeEffect != nullptr; }
    bool hasBoxEffect() const { return mBoxEffect != nullptr; }

protected:
    virtual const Settings& settings() const = 0;

private:
    void draw();
    void updateBoxEffect();
    void drawPrivilege();
    void onItemEnter(const engine::WidgetEvent& e);
    void onItemLeave(const engine::WidgetEvent& e);
    void startRefresh();
    void showRefresh(int64_t left);
    void releaseAll();
    void onTap(const SevenDayGiftRecord& gift);

    RewardCellPool mPool;
    SevenDayCountdown mCountdown;
    SevenDayCountdown mRefresh;
    std::shared_ptr<engine::GridView> mGrid;
    std::optional<SevenDayGiftRecord> mPrivilege;
    std::vector<SevenDayGiftRecord> mGifts;
    std::map<size_t, RewardCellPool::Group> mCellRewards;
    // The cells in view that show a used-up free gift.
    std::set<size_t> mRefreshCells;
    std::shared_ptr<engine::Widget> mPrivilegeEffect;
    std::shared_ptr<engine::Widget> mBoxEffect;
    engine::ScopedConnection mEnter;
    engine::ScopedConnection mLeave;
};

// Tab 2: the gift tab with the privilege, the free-30 gift and the box of progress awards.
class SevenDayAffordableGiftTab : public SevenDayGiftTabBase {
public:
    GAME_VIEW(SevenDayAffordableGiftTab, SevenDayGiftTabBase);
    static constexpr std::string_view kModuleName = "SevenDayAffordableGiftTab";
    static constexpr const char* UI_FILENAME = "ui/sevenDayActivity/affordableGiftTab.ui";
    using SevenDayGiftTabBase::SevenDayGiftTabBase;
    void active(const ViewArgs& args) override { SevenDayGiftTabBase::active(args); }
    bool deactive() override { return SevenDayGiftTabBase::deactive(); }

protected:
    const Settings& settings() const override;
};

// Tab 6: the same gifts for an event with a battle pass, every paid gift bought at once.
class SevenDayOrderGiftTab : public SevenDayGiftTabBase {
public:
    GAME_VIEW(SevenDayOrderGiftTab, SevenDayGiftTabBase);
    static constexpr std::string_view kModuleName = "SevenDayOrderGiftTab";
    static constexpr const char* UI_FILENAME = "ui/sevenDayActivity/weaponGiftTab.ui";
    using SevenDayGiftTabBase::SevenDayGiftTabBase;
    void active(const ViewArgs& args) override { SevenDayGiftTabBase::active(args); }
    bool deactive() override { return SevenDayGiftTabBase::deactive(); }

protected:
    const Settings& settings() const override;
};
