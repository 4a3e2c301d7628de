#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "core/framework/View.h"
#include "engine/ui/Connection.h"
#include "game/auction/view/tab/AuctionCellMap.h"
#include "game/base/view/ITabPage.h"
#include "game/tip/PropsGrid.h"

class AuctionRecordVo;
namespace engine {
class GridView;
}

// The role's history: its buys or its sales, newest first, each with the final price, whether
// it went at the buy-now price and how long ago it ended; a sale's price opens its tax detail.
// Every choice of a kind asks the server for its records again.
class AuctionRecordTab : public View, public ITabPage {
public:
    GAME_VIEW(AuctionRecordTab, View);
    static constexpr std::string_view kModuleName = "AuctionRecordTab";
    static constexpr const char* UI_FILENAME = "ui/auction/auctionRecordTab.ui";
    static constexpr double kTickSeconds = 60;
    static constexpr const char* kBuyNowColour = "#ff8400";
    static constexpr const char* kBidColour = "#d6d5dc";
    // The arrow of a row whose detail shows.
    static constexpr double kArrowOpen = 180;

    explicit AuctionRecordTab(const ViewInit& init);
    ~AuctionRecordTab() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void clearCache() override;
    void onHideFullScreenMaskHandler() override;

    std::optional<int> getSelectType() const { return mSelectType; }
    // The row widget showing the list position, while it is in view.
    engine::Widget::Ptr getRowAt(size_t index) const { return mRows.at(index); }
    // The time text of a record ended that many seconds ago.
    static std::string getLastTimeText(int64_t elapsed);
    // Outright when the final price is the buy-now price of all its units.
    static bool getIsBuyNow(const AuctionRecordVo& record);

private:
    struct Row {
        PropsGrid::CellRef cell;
        // Copied: the model may drop its records while a row shows one.
        int64_t endTime = 0;
        engine::ScopedConnection price;
    };

    void selectType(int type);
    void updateShowList();
    void fillRow(Row& row, const engine::Widget::Ptr& widget, const AuctionRecordVo& record);
    void updateLastTime(const engine::Widget::Ptr& widget, int64_t endTime, int64_t now);
    void showDetail(const engine::Widget::Ptr& widget, int64_t selling, int64_t afterTax);
    void onItemEnter(int index, const engine::Widget::Ptr& widget);
    void onItemLeave(const engine::Widget::Ptr& widget);
    void onTick();
    void onRecordListChangeHandler(const int& type);

    std::optional<int> mSelectType;
    int64_t mTimer = 0;
    AuctionCellMap<Row> mRows;
    engine::Widget::Ptr mDetailRow;
    std::shared_ptr<engine::GridView> mGrid;
    engine::Widget::Ptr mNoArea;
    engine::Widget::Ptr mDetailArea;
    engine::ScopedConnection mEnter;
    engine::ScopedConnection mLeave;
};
