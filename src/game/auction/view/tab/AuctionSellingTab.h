#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "engine/ui/Connection.h"
#include "game/auction/view/tab/AuctionCellMap.h"
#include "game/base/view/ITabPage.h"
#include "game/guide/GuideParticipant.h"
#include "game/tip/PropsGrid.h"

class AuctionVo;
class PropsVo;
struct BagUpdateRecord;
namespace engine {
class GridView;
}

// Where the role sells: above, its own listings with their prices, password and bid state, one
// of which can be selected and taken down; below, the bag items and pet equipment it could put
// up, by career. A tap on an item opens its tip in auction mode, whose put-up panel sells it.
class AuctionSellingTab : public View, public ITabPage {
public:
    GAME_VIEW(AuctionSellingTab, View);
    static constexpr std::string_view kModuleName = "AuctionSellingTab";
    static constexpr const char* UI_FILENAME = "ui/auction/auctionSellingTab.ui";
    static constexpr int64_t kNoBidText = 60035;
    static constexpr int64_t kNoBuyNowText = 60036;
    static constexpr int64_t kHasBidText = 60037;
    // "ui/interface/fx_ui_paimai_shangjia_001.effect", once on a listing just put up.
    static constexpr int64_t kPutUpEffect = 18051;
    static constexpr int kBagColumns = 4;
    static constexpr size_t kMinBagRows = 14;

    explicit AuctionSellingTab(const ViewInit& init);
    ~AuctionSellingTab() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void clearCache() override;

    // The rows of the bag grid for that many items: one more than they fill, at least 14.
    static size_t getBagRowCount(size_t items);
    std::optional<int> getNowSelectBagTab() const { return mNowSelectBagTab; }
    const std::vector<std::shared_ptr<const PropsVo>>& getBagShowDataList() const { return mBagShowDataList; }
    const std::string& getLastSelectSellingId() const { return mLastSelectSellingId; }
    const std::string& getReadyEffectId() const { return mReadyEffectId; }
    // The widgets in view at the position.
    engine::Widget::Ptr getSellingRowAt(size_t index) const;
    engine::Widget::Ptr getBagCellAt(size_t index) const;
    engine::Widget::Ptr getBagTabBtn(int career) const;

private:
    struct SellingRow {
        PropsGrid::CellRef cell;
        std::shared_ptr<AuctionVo> data;
        engine::ScopedConnection select;
        engine::ScopedConnection down;
    };

    void updateSellingList();
    void fillSellingRow(SellingRow& row, const engine::Widget::Ptr& widget, const std::shared_ptr<AuctionVo>& data);
    void drawSelection(const engine::Widget::Ptr& widget, bool selected);
    void onSelectSelling(const std::string& id);
    void onClickDown(const std::shared_ptr<AuctionVo>& data);
    void selectBagTab(int career);
    void updateBagList();
    std::shared_ptr<engine::Widget> firstBagCell() const;
    std::shared_ptr<engine::Widget> windowCloseButton() const;

    void onSellingEnter(int index, const engine::Widget::Ptr& widget);
    void onSellingLeave(const engine::Widget::Ptr& widget);
    void onBagEnter(int index, const engine::Widget::Ptr& widget);
    void onBagLeave(const engine::Widget::Ptr& widget);
    void onMyListChangeHandler(const int& type);
    void onPutUpSuccessHandler(const std::string& id);
    void onBagInitHandler();
    void onBagUpdateHandler(const BagUpdateRecord& changes);
    void onPetBagUpdateHandler();

    std::vector<engine::Widget::Ptr> mBagTabBtnList;
    std::optional<int> mNowSelectBagTab;
    std::vector<std::shared_ptr<const PropsVo>> mBagShowDataList;
    std::string mLastSelectSellingId;
    std::string mReadyEffectId;
    // The listing cells on screen, by position.
    AuctionCellMap<SellingRow> mSellingShowItemList;
    struct BagCell {
        PropsGrid::CellRef cell;
    };
    AuctionCellMap<BagCell> mBagCells;
    std::shared_ptr<engine::GridView> mGvSelling;
    std::shared_ptr<engine::GridView> mGvBag;
    engine::Widget::Ptr mNoSellingArea;
    engine::ScopedConnection mSellingEnter;
    engine::ScopedConnection mSellingLeave;
    engine::ScopedConnection mBagEnter;
    engine::ScopedConnection mBagLeave;
    GuideParticipant mGuidePart;
};
