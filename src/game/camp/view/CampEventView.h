#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/Connection.h"
#include "engine/ui/GridView.h"
#include "game/base/view/BaseViewT102.h"
#include "game/camp/model/vo/CampEventInfoVo.h"

// The faction's events of the last seven days, one tab per day, loaded from the server page by
// page as the list is scrolled. At most one page request is outstanding at a time.
class CampEventView : public BaseViewT102 {
public:
    GAME_VIEW(CampEventView, BaseViewT102);
    static constexpr std::string_view kModuleName = "CampEventView";
    static constexpr const char* UI_FILENAME = "ui/camp/camp_event.ui";
    static constexpr int kMaxDays = 7;
    // A row at a multiple of this asks for the next page.
    static constexpr int kPageAskEvery = 10;

    // The number of day tabs for the days since the server opened.
    static int dayTabCount(int64_t openServerDays);

    using BaseViewT102::BaseViewT102;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    const std::vector<TabEntry>& getTabBtnList() override;

    void selectDay(int day);
    // Draws row `index` (from 0) into the cell, as the grid does when the row comes into view.
    void drawRow(size_t index, const std::shared_ptr<engine::Widget>& cell);

    std::optional<int> getDay() const { return mDay; }
    int getCurPage() const { return mCurPage; }
    int getMaxPage() const { return mMaxPage; }
    std::optional<int> getPendingPage() const { return mPendingPage; }
    size_t getShownCount() const { return mShown.size(); }

private:
    void onEventListUpdate();
    void onTabTapped(const engine::WidgetEvent& e);
    void onLinkTouched(const engine::WidgetEvent& e);
    void requestPage(int page);
    void reset();

    std::vector<TabEntry> mTabs;
    std::shared_ptr<engine::GridView> mGvEvent;
    std::shared_ptr<engine::Widget> mWtNone;
    std::optional<int> mDay;
    int mCurPage = 0;
    int mMaxPage = 0;
    // The page asked for and not yet arrived.
    std::optional<int> mPendingPage;
    int mTotal = 0;
    std::vector<CampEventInfoVo> mShown;
    engine::ScopedConnection mEnter;
    std::map<const engine::Widget*, engine::ScopedConnection> mLinkTaps;
};
