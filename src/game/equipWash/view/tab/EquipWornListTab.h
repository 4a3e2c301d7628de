#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "core/framework/View.h"
#include "game/base/view/ITabPage.h"
#include "game/equip/view/EquipMaterialSlots.h"
#include "game/equip/view/EquipZsLvPage.h"
#include "game/tip/PropsGrid.h"

class EquipDataVo;
class PropsVo;
struct EquipUpdateRecord;
namespace engine {
class Button;
class ListView;
} // namespace engine

// A forge page over the worn set of one tier: the list of the ten positions with the piece
// worn at each, one of them chosen, and the way to get a piece for an empty one. The page
// follows the bag, the worn set and the role's detail records; what a row shows, when it
// takes the choice and what the middle draws are each page's own.
class EquipWornListTab : public View, public ITabPage, public EquipZsLvPage {
public:
    GAME_VIEW_BASE(EquipWornListTab, View);
    static constexpr int64_t kGetEquipAccess = 1000;

    using View::View;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    std::optional<int> getSelectedPos() const;

protected:
    struct Entry {
        std::shared_ptr<engine::Widget> ui;
        int pos = 0;
        std::shared_ptr<const PropsVo> item;
        PropsGrid::CellRef grid;
    };

    // The page's own steps.
    virtual void onTapEntry(size_t index) = 0;
    virtual void updateEquipItemData(size_t index) = 0;
    virtual void onWornDetailHandler(const EquipDataVo& vo) = 0;
    virtual void onBagUpdateHandler() = 0;
    // The worn set changed at some positions: the rows there are drawn again.
    virtual void onEquipUpdateHandler(const EquipUpdateRecord& record);

    // One row per position in list order, each with its position's picture, unselected.
    void buildWornList(const std::shared_ptr<engine::ListView>& list);
    // Places and sizes the list like the left lists of full-screen windows.
    static void fitLeftList(engine::Widget& list);
    static const EquipDataVo* recordOf(const Entry& entry);
    const Entry* selectedEntry() const;
    const EquipDataVo* selectedRecord() const;
    std::optional<size_t> entryIndexOf(int pos) const;
    // Moves the selection mark; false when the choice is there already.
    bool moveSelectMark(std::optional<size_t> index);
    // A material's count against its need, green when held and red when short.
    static void drawMaterialCount(const EquipMaterialSlots::Slot& cell, int64_t have);

    std::shared_ptr<engine::ListView> mLvEquip;
    std::vector<Entry> mEntries;
    std::optional<size_t> mSelected;
    std::shared_ptr<engine::Button> mBtnGetEquip;

private:
    void onEquipDetailHandler(const EquipDataVo& vo);
    void onClickGetEquipBtnHandler();
};
