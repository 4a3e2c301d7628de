#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/framework/View.h"
#include "engine/ui/Connection.h"
#include "game/auction/AuctionEvents.h"
#include "game/auction/view/tab/AuctionCategoryColumn.h"
#include "game/auction/view/tab/AuctionConditionMenu.h"
#include "game/auction/view/tab/AuctionListRow.h"
#include "game/base/view/ITabPage.h"
#include "game/guide/GuideParticipant.h"

class AuctionVo;
struct CurrencyChangeRecord;
namespace engine {
class CheckBox;
class GridView;
class Label;
} // namespace engine

// The browsing tab of the world and faction channels: one instance serves both, told which by
// `setShowType`. It asks for the listings a page at a time under the chosen category, colour,
// rebirth level, password switch and order, accepts only the replies that echo what it asks,
// and checks a listing with the server before the bid dialog opens on it.
class AuctionAuctionTab : public View, public ITabPage {
public:
    GAME_VIEW(AuctionAuctionTab, View);
    static constexpr std::string_view kModuleName = "AuctionAuctionTab";
    static constexpr const char* UI_FILENAME = "ui/auction/auctionAuctionTab.ui";

    explicit AuctionAuctionTab(const ViewInit& init);
    ~AuctionAuctionTab() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void clearCache() override;

    void setParam(const ViewArgs& args) override;
    void setShowType(int64_t tabType) override;

    // Read by tests and the tutorial.
    const std::vector<std::shared_ptr<AuctionVo>>& getShowList() const { return mShowList; }
    std::optional<int> getBigType() const { return mBigType; }
    std::optional<int> getSubType() const { return mSubType; }
    bool getNoNewData() const { return mNoNewData; }
    // The row showing the list position, while it is in view.
    const AuctionListRow* getRowAt(size_t index) const;
    const AuctionCategoryColumn& getColumn() const { return mColumn; }
    const AuctionConditionMenu& getMenu() const { return mMenu; }

private:
    // The request's eight fields from the current state.
    AuctionListQuery currentQuery(int isNew) const;
    void getListData(bool first, bool scroll);
    void refreshList();
    void selectBigItem(int bigType, bool click);
    void selectSubItem(std::optional<int> subType, bool request);
    void updateConditionList();
    void updateConditionLabels();
    void openMenu(AuctionConditionMenu::Kind kind);
    void onChooseCondition(AuctionConditionMenu::Kind kind, int value);
    void setOrderBtnType(int orderType);
    void updateOrderArrows();
    void showBuyView(const std::shared_ptr<AuctionVo>& record, int buyType);
    std::shared_ptr<engine::Widget> firstBuyNowButton();
    std::shared_ptr<engine::Widget> windowCloseButton() const;
    void playSound(std::string_view id);

    void onItemEnter(int index, const engine::Widget::Ptr& widget);
    void onItemLeave(const engine::Widget::Ptr& widget);
    void onScrollToBottom();
    void onTick();
    void onClickPasswordHandler();
    void onListBackHandler(const AuctionListReply& reply);
    void onBidBackHandler(const AuctionBidBack& back);
    void onBuyCheckBackHandler(const bool& alive, const AuctionListingRecord& record);
    void onListItemUpdateHandler(const int& type, const AuctionListingRecord& record);
    void onListItemDeleteHandler(const int& type, const std::string& id);
    void onThingTipChangeHandler();
    void onTavrinCoinChangeHandler(const CurrencyChangeRecord& record);
    void releaseRows();

    AuctionListRow::RowSettings mRowSettings;
    AuctionCategoryColumn mColumn{AuctionCategoryColumn::Settings{}};
    AuctionConditionMenu mMenu{AuctionConditionMenu::Settings{}};
    int64_t mViewType = 0;
    std::optional<int> mBigType;
    // The category is collapsed while the big type stays.
    bool mBigSelected = false;
    std::optional<int> mSubType;
    std::optional<int> mReadyJumpSubType;
    std::optional<int> mOrderType;
    std::optional<int> mOrderValue;
    bool mOnlyPassword = false;
    bool mIsFirstGetData = false;
    bool mIsFirstRefresh = false;
    bool mNoNewData = false;
    std::vector<std::shared_ptr<AuctionVo>> mShowList;
    std::string mBuyCheckId;
    int mBuyCheckType = 0;
    int64_t mTimer = 0;
    // Row state by the widget the grid hands over; the grid reuses its widgets.
    std::unordered_map<engine::Widget*, std::unique_ptr<AuctionListRow>> mRows;
    std::map<size_t, engine::Widget*> mVisible;

    std::shared_ptr<engine::GridView> mGrid;
    std::shared_ptr<engine::Widget> mNoData;
    std::shared_ptr<engine::CheckBox> mCbPassword;
    std::shared_ptr<engine::Widget> mBtnLevel;
    engine::ScopedConnection mEnter;
    engine::ScopedConnection mLeave;
    engine::ScopedConnection mBottom;
    GuideParticipant mGuidePart;
};
