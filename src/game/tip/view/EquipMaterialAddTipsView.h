#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "engine/Forward.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/TipsConst.h"

// The picker of spare pieces for one add-equipment slot: a cell per candidate; a tap chooses
// a candidate while fewer than the needed count are chosen and gives back a chosen one. The
// choices are the slot's own list, edited in place; a bag update drops pieces that left it.
class EquipMaterialAddTipsView : public View {
public:
    GAME_VIEW(EquipMaterialAddTipsView, View);
    // Opened as the tip kind of that name.
    static constexpr std::string_view kModuleName = "EquipMaterialAdd";
    static constexpr const char* UI_FILENAME = "ui/tips/equipMaterialAddTips.ui";
    static constexpr int kColumns = 4;
    using Args = TipsConst::EquipMaterialAddData;

    using View::View;
    void configUI() override;
    // Arguments as `TipsHelper::showTips` gives them: the anchor, then the tip's data.
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    void onTapCell(size_t index);
    const std::vector<int64_t>& getCandidateIds() const { return mArgs.candidateIds; }
    size_t cellCount() const { return mCells.size(); }
    const std::shared_ptr<engine::Widget>& getCell(size_t index) const { return mCells[index].ui; }
    // Heard from the bag (`TipHooks`): pieces that left it leave the picker.
    void onBagUpdateHandler();

private:
    struct Cell {
        std::shared_ptr<engine::Widget> ui;
        engine::ScopedConnection tap;
        PropsGrid::CellRef grid;
    };

    void drawCells();
    void drawCount();
    void giveBackCells();
    std::vector<int64_t>& chosen() { return *mArgs.selection; }

    std::shared_ptr<engine::Widget> mBg;
    std::shared_ptr<engine::Widget> mListCon;
    std::shared_ptr<engine::Widget> mTemplateCell;
    std::shared_ptr<engine::Label> mLabCount;
    std::vector<Cell> mCells;
    Args mArgs;
    size_t mDrawnChosen = 0;
};
