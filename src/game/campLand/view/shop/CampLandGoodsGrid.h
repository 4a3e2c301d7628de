#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/ui/Connection.h"

class View;
class PropsGrid;
namespace engine {
class GridView;
class Widget;
struct WidgetEvent;
} // namespace engine

// The territory goods in rows of three item cells, as the shop window and the profit shop tab
// both draw them. The two differ in the station and owner lines and in how they lead to a
// station whose goods cannot be bought yet.
class CampLandGoodsGrid {
public:
    enum class Host { Window, Tab };
    static constexpr size_t kColumns = 3;
    static constexpr int64_t kGoText = 70021;
    static constexpr int64_t kStationText = 70022;
    static constexpr int64_t kNotOpenText = 70024;
    static constexpr int64_t kSoldOutLabel = 70026;
    static constexpr int64_t kOfferPriceText = 11113;

    CampLandGoodsGrid(View& view, Host host);
    CampLandGoodsGrid(const CampLandGoodsGrid&) = delete;
    CampLandGoodsGrid& operator=(const CampLandGoodsGrid&) = delete;

    void bind(std::shared_ptr<engine::GridView> grid);
    // Sorts all goods of the shop record and redraws every row.
    void rebuild();
    // Gives every row's item cells back and forgets the list.
    void clear();

    // The goods ids in the order shown.
    const std::vector<int64_t>& getList() const { return mList; }
    size_t rowCount() const { return (mList.size() + kColumns - 1) / kColumns; }

private:
    void onRowEnter(const engine::WidgetEvent& e);
    void onRowLeave(const engine::WidgetEvent& e);
    void fillCell(const std::shared_ptr<engine::Widget>& cell, int64_t goodsId);
    void onClickBuy(int64_t goodsId, PropsGrid* grid);
    void leadToStation(int64_t stationId);

    View& mView;
    Host mHost;
    std::shared_ptr<engine::GridView> mGrid;
    std::vector<int64_t> mList;
    engine::ScopedConnection mEnter;
    engine::ScopedConnection mLeave;
    // Per button its tap on the goods its cell shows now.
    std::map<const engine::Widget*, engine::ScopedConnection> mTaps;
};
