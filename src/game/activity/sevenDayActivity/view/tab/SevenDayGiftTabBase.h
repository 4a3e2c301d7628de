#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/activity/sevenDayActivity/model/vo/SevenDayActivityRecords.h"
#include "game/activity/sevenDayActivity/view/tab/SevenDayCountdown.h"
#include "game/activity/sevenDayActivity/view/tab/SevenDayRewardGridTab.h"

// The gift packs of the seven-day event, free and paid, each with its rewards, its limit and a
// buy or claim button, the refresh countdown of the used-up free gifts and the end countdown.
// The gift tab and the pass gift tab differ only by their settings.
class SevenDayGiftTabBase : public SevenDayRewardGridTab {
public:
    GAME_VIEW_BASE(SevenDayGiftTabBase, SevenDayRewardGridTab);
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

    using SevenDayRewardGridTab::SevenDayRewardGridTab;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void close() override;

    const std::vector<SevenDayGiftRecord>& getShownGifts() const { return mGifts; }
    const std::optional<SevenDayGiftRecord>& getPrivilege() const { return mPrivilege; }
    const SevenDayCountdown& getCountdown() const { return mCountdown; }
    const SevenDayCountdown& getRefreshCountdown() const { return mRefresh; }
    bool hasPrivilegeEffect() const { return mPrivilegeEffect != nullptr; }
    bool hasBoxEffect() const { return mBoxEffect != nullptr; }

protected:
    virtual const Settings& settings() const = 0;
    const char* gridName() const override { return "gvGift"; }
    void onRowEnter(size_t index, const engine::Widget::Ptr& cell) override;
    void onRowLeave(size_t index) override;

private:
    void draw();
    void updateBoxEffect();
    void drawPrivilege();
    void startRefresh();
    void showRefresh(int64_t left);
    void onTap(const SevenDayGiftRecord& gift);

    SevenDayCountdown mCountdown;
    SevenDayCountdown mRefresh;
    std::optional<SevenDayGiftRecord> mPrivilege;
    std::vector<SevenDayGiftRecord> mGifts;
    // The cells in view that show a used-up free gift.
    std::set<size_t> mRefreshCells;
    std::shared_ptr<engine::Widget> mPrivilegeEffect;
    std::shared_ptr<engine::Widget> mBoxEffect;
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
