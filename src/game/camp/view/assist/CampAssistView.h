#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "core/common/Timer.h"
#include "engine/ui/Connection.h"
#include "game/base/view/BaseViewT101.h"
#include "game/camp/model/vo/CampAssistVo.h"

namespace engine {
class GridView;
class RichLabel;
struct WidgetEvent;
} // namespace engine

// The open requests of faction mates, one text tab per assist type over the one request list,
// with the day's assist reputation, the week's assist count, the weekly award and the help tip.
// The panel is asked for on opening and every 5 seconds while open.
class CampAssistView : public BaseViewT101 {
public:
    GAME_VIEW(CampAssistView, BaseViewT101);
    static constexpr std::string_view kModuleName = "CampAssistView";
    static constexpr const char* UI_FILENAME = "ui/camp/camp_assist.ui";
    static constexpr double kRefreshSeconds = 5;

    using Lists = std::map<int, std::vector<CampAssistVo>>;
    using IsRead = std::function<bool(int64_t helpId)>;

    explicit CampAssistView(const ViewInit& init);

    const std::vector<TabEntry>& getTabBtnList() override;
    const std::vector<ShopConst::CurrencyType>& getCurrencyTypeList() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void bindAllEvents() override;

    // The type shown when a panel arrives with none chosen: the smallest sort among the types
    // holding an unread request, else among those holding another player's request, else the
    // own request's; 0 for no request at all.
    static int defaultType(const Lists& lists, int64_t ownId, const IsRead& isRead);
    // Whether a type's tab carries a red point: an unread request that is not the player's own.
    static bool tabRedPoint(const std::vector<CampAssistVo>& list, int64_t ownId, const IsRead& isRead);

    int getShowType() const { return mShowType; }
    const std::vector<CampAssistVo>& getShownList() const { return mShownList; }
    bool isRefreshRunning() const { return static_cast<bool>(mRefreshTimer); }

protected:
    bool beforeSetTab(std::optional<int64_t> type) override;

private:
    void onPanelUpdate();
    void onRedPointChange();
    void showList();
    void showLines();
    void updateTabRedPoint(int type);
    void updateAllTabRedPoints();
    void onItemEnter(const engine::WidgetEvent& e);
    void onItemLeave(const engine::WidgetEvent& e);
    void drawRow(const std::shared_ptr<engine::Widget>& row, size_t index);
    void onAccept(const CampAssistVo& vo);
    void requestPanel();

    std::vector<TabEntry> mTabs;
    std::shared_ptr<engine::GridView> mGvList;
    std::shared_ptr<engine::Widget> mNoArea;
    std::shared_ptr<engine::RichLabel> mRichReputation;
    std::shared_ptr<engine::RichLabel> mRichCount;
    std::shared_ptr<engine::Widget> mBtnAward;
    engine::ScopedConnection mEnter;
    engine::ScopedConnection mLeave;
    int mShowType = 0;
    // Set while the base re-selects the last opening's tab: no list of the old type is drawn.
    bool mOpening = false;
    std::vector<CampAssistVo> mShownList;
    TimerHandle mRefreshTimer;
};
