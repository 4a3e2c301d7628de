#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "engine/ui/Connection.h"
#include "game/auction/view/tab/AuctionListRow.h"
#include "game/auction/view/tab/AuctionOrderButtons.h"
#include "game/auction/view/tab/AuctionRowSet.h"
#include "game/base/view/ITabPage.h"

class AuctionVo;
struct CurrencyChangeRecord;
namespace engine {
class GridView;
}

// The listings the role has bid on, as its bidding list holds them, sorted here by end time or
// price; each row tells whether the role still leads and opens the bid dialog on the model's
// own listing. It sends no request of its own.
class AuctionBiddingTab : public View, public ITabPage {
public:
    GAME_VIEW(AuctionBiddingTab, View);
    static constexpr std::string_view kModuleName = "AuctionBiddingTab";
    static constexpr const char* UI_FILENAME = "ui/auction/auctionBiddingTab.ui";

    explicit AuctionBiddingTab(const ViewInit& init);
    ~AuctionBiddingTab() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void clearCache() override;

    const std::vector<std::shared_ptr<AuctionVo>>& getDataList() const { return mDataList; }
    const std::optional<int>& getOrderValue() const { return mOrder.getValue(); }
    const AuctionListRow* getRowAt(size_t index) const { return mRows.at(index); }

private:
    void rebuild();
    void sortList();
    void refreshList();
    void showBuyView(const std::shared_ptr<AuctionVo>& record, int buyType);

    void onItemEnter(int index, const engine::Widget::Ptr& widget);
    void onItemLeave(const engine::Widget::Ptr& widget);
    void onTick();
    void onMyListChangeHandler(const int& type);
    void onTavrinCoinChangeHandler(const CurrencyChangeRecord& record);

    AuctionListRow::RowSettings mRowSettings;
    AuctionRowSet mRows{mRowSettings};
    AuctionOrderButtons mOrder;
    std::vector<std::shared_ptr<AuctionVo>> mDataList;
    int64_t mTimer = 0;
    std::shared_ptr<engine::GridView> mGrid;
    std::shared_ptr<engine::Widget> mNoArea;
    engine::ScopedConnection mEnter;
    engine::ScopedConnection mLeave;
};
