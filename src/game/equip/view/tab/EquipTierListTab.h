#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/framework/View.h"
#include "game/base/view/ITabPage.h"
#include "game/equip/view/tab/EquipTierCells.h"
#include "game/tip/PropsGrid.h"

class EquipDataVo;
class PropsVo;
namespace engine {
class Button;
class Picture;
class ScrollView;
} // namespace engine

// A build-window page over one rebirth tier at a time: the column of tier buttons up to the
// role's tier, the ten worn positions of the chosen tier, the chosen piece in the target
// area and its fixed materials. When a tier or a position is ready, what a cell says and what
// the middle shows are each page's own.
class EquipTierListTab : public View, public ITabPage {
public:
    GAME_VIEW_BASE(EquipTierListTab, View);
    static constexpr int kCellCount = 10;

    using View::View;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void clearSelectData() override;

    std::optional<int> getNowSelectZsLv() const { return mNowSelectZs; }
    std::optional<int> getNowSelectPos() const;
    size_t getSuitBtnCount() const { return mSuitBtns.size(); }
    // Drives a tier button or a cell as a tap would.
    void selectSuitBtn(int zs);
    void selectEquipItem(size_t index);

protected:
    using Cell = EquipTierCells::Cell;
    struct MaterialCell {
        std::shared_ptr<engine::Widget> ui;
        int64_t tid = 0;
        int64_t need = 0;
        bool enough = false;
        PropsGrid::CellRef grid;
    };

    // The page's own steps.
    virtual bool tierRed(int zs) const = 0;
    virtual bool posRed(int zs, int pos) const = 0;
    virtual void updateEquipItemData(size_t index) = 0;
    virtual void updateMidEquipData() = 0;
    virtual void onWornDetailHandler(const EquipDataVo& vo) = 0;
    virtual void onBagUpdateHandler() = 0;
    // The chosen piece's picked added materials, dropped when the choice moves; none in a page
    // without them.
    virtual void dropPieceChoices() {}
    virtual void checkThingTip();

    // The tier column, the ten cells (each with its position's picture) and the get button.
    void configTierList();
    static const EquipDataVo* recordOf(const std::shared_ptr<const PropsVo>& item);
    void setData();
    void updateSuitBtnList();
    void updateEquipItemList();
    void clearEquipSelection();
    void checkEquipItemThingTip(size_t index);
    // The piece of the chosen tier worn at the cell's position; false with none.
    bool drawWornCell(Cell& cell, const char* emptyMarker, int64_t noItemText);
    // The chosen piece in the target area's pooled cell, without its count.
    void drawTarget(const std::shared_ptr<engine::Widget>& con, const std::shared_ptr<const PropsVo>& item);
    // One fixed material: its cell, its name in its colour and its count against the bag.
    void drawMaterialCell(MaterialCell& m, int64_t tid, int64_t need);
    static void clearMaterialCell(MaterialCell& m);
    static void updateMaterialNum(MaterialCell& m);
    // False after opening the tips of the first material short in the bag.
    bool materialsEnough() const;

    std::shared_ptr<engine::ScrollView> mSvSuit;
    std::shared_ptr<engine::Widget> mTemplateSuitBtn;
    std::vector<std::shared_ptr<engine::Button>> mSuitBtns;
    std::shared_ptr<engine::ScrollView> mSvEquip;
    std::array<Cell, kCellCount> mCells;
    std::shared_ptr<engine::Button> mBtnGetEquip;
    std::vector<MaterialCell> mMaterialCells;
    PropsGrid::CellRef mTargetGrid;

    std::optional<int> mNowSelectZs;
    std::optional<size_t> mNowSelectItem;

private:
    void onClickGetEquipBtnHandler();
    void onEquipDataBackHandler(const EquipDataVo& vo);
    void onZsLvChangeHandler() { updateSuitBtnList(); }
};
