#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/framework/View.h"
#include "game/base/view/ITabPage.h"
#include "game/equip/view/AddEquipSlotRow.h"
#include "game/equip/view/EquipMaterialSlots.h"
#include "game/equip/view/EquipZsLvPage.h"
#include "game/tip/PropsGrid.h"

class EquipDataVo;
class KeyValueVo;
class PropsVo;
class SynthesisEquipAddVo;
struct EquipUpdateRecord;
namespace engine {
class Button;
class Label;
class Picture;
class RichLabel;
} // namespace engine

// The forge's item-list page for one tier: two group buttons (armour, weapons), the list of
// the group's five positions with the pieces worn there, the chosen piece's panel with its
// costs or its star limit, and the group's progress area. What a level is, when a position
// or group is ready and what the panel draws are each page's own.
class EquipGroupListTab : public View, public ITabPage, public EquipZsLvPage {
public:
    GAME_VIEW_BASE(EquipGroupListTab, View);
    static constexpr int kSlotCount = 5;
    static constexpr int64_t kGroupMarkEffect = 8104, kWeaponListEffect = 8129, kArmorListEffect = 8130,
                             kRareUpEffect = 8017;
    static constexpr int64_t kUpStarOrangeBtnText = 60100, kUpStarBtnText = 60101;
    static constexpr double kRareOffAlpha = 0.5;

    using View::View;
    void configUI() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void setParam(const ViewArgs& args) override;
    void clearSelectData() override;

    std::optional<int> getNowSelectEquipTab() const { return mNowSelectEquipTab; }
    std::optional<int> getNowSelectPos() const;
    std::optional<int> getReadySelectType() const { return mReadySelectType; }
    const AddEquipSlotRow& getAddRow() const { return *mAddRow; }
    AddEquipSlotRow& getAddRow() { return *mAddRow; }

protected:
    struct Cell {
        std::shared_ptr<engine::Widget> ui;
        int pos = 0;
        std::shared_ptr<const PropsVo> item;
        PropsGrid::CellRef grid;
    };
    using MaterialSlot = EquipMaterialSlots::Slot;

    // The page's own steps.
    virtual std::vector<int> groupPositions(int group) const = 0;
    virtual bool groupRed(int group) const = 0;
    // The position's own requirement check: a worn piece that can take the next level now.
    virtual bool posRed(int pos) const = 0;
    virtual int levelOf(const EquipDataVo& record) const = 0;
    virtual size_t materialSlotCount() const = 0;
    // The opener asked for the position.
    virtual void selectParamPos(int pos) = 0;
    // No group chosen any more.
    virtual void clearGroup();
    virtual void refreshCell(size_t index) = 0;
    virtual void selectCell(size_t index) = 0;
    virtual void onTapCell(size_t index) = 0;
    virtual void onClickGroupBtnHandler(int group) = 0;
    virtual void onClickUpStarBtnHandler() = 0;
    virtual void onClickSuitAreaHandler() = 0;
    virtual void onWornDetailHandler(const EquipDataVo& vo) = 0;
    virtual void onBagUpdateHandler() = 0;
    virtual void showMaterialCounts() = 0;
    virtual void checkAddThingTip() = 0;

    static const EquipDataVo* recordOf(const std::shared_ptr<const PropsVo>& item);
    // The chosen cell, and the detail record of the piece in it; null without either.
    const Cell* selectedCell() const;
    const EquipDataVo* selectedRecord() const;
    std::shared_ptr<engine::Widget> playNamed(int64_t id, const std::shared_ptr<engine::Widget>& parent) const;

    // The group the page opens on.
    int openingGroup() const;
    // Moves the group mark onto the group's button and colours the buttons' labels.
    void markGroup(int group);
    // Puts the group's positions in the cells and chooses one: the one asked for, else the
    // first ready one, else the first worn, else the first.
    void placeGroup(int group);
    // The cell the group opens on once every worn piece's record is there.
    void autoSelect();
    void playListFlourish(int group);
    void hideSelectMark();
    // Moves the selection mark to the cell; false when it is there already.
    bool moveSelectMark(size_t index);
    // The worn piece's pooled item cell in the list cell, or the empty position picture.
    void drawCellPiece(Cell& cell);
    void drawCellEmpty(Cell& cell);
    // Clears the panel; answers the chosen cell when it holds a piece (else shows the empty
    // position, or nothing without a choice).
    const Cell* beginPanel();
    void drawPanelPiece(const Cell& cell);
    // The star limit's note and button text; answers whether the orange texts were taken.
    bool drawUpStar(const EquipDataVo& record, int64_t limitStar, int64_t orangeText, int64_t text);
    // The attributes at the top level, one a line, the rare one in its own colour.
    static std::string topText(const std::vector<KeyValueVo>& atts, const KeyValueVo* rare);
    // The rare attribute's line: its value, and the level where it opens or changes next.
    static std::string rareLine(const KeyValueVo& now, const KeyValueVo* atChange, int64_t changeLv,
                                const std::string& atChangeColour, int64_t offText, int64_t onText);
    // Whether the rare attribute went up from one level to the next.
    static bool rareRose(const KeyValueVo* now, const KeyValueVo* before);
    void drawMaterials(const std::vector<KeyValueVo>& materials, std::span<const SynthesisEquipAddVo> adds);
    // The added pieces' ids once every fixed material is in the bag and every added slot is
    // filled; else opens the first short one's tips and answers none.
    std::optional<std::vector<int64_t>> collectMaterials(const std::vector<KeyValueVo>& materials);
    // The orange piece's synthesis, else the way to get a higher star.
    void openUpStar(const PropsVo& item, int64_t colour, int pos);
    void checkGroupThingTip();
    void showSuitGlow(bool on, int64_t effect);
    void disposeSuitGlow();

    std::array<std::shared_ptr<engine::Button>, 2> mBtnGroups;
    std::array<Cell, kSlotCount> mCells;
    std::shared_ptr<engine::Widget> mListArea;
    std::shared_ptr<engine::Widget> mNoItemArea;
    std::shared_ptr<engine::Picture> mImgNoItemPos;
    std::shared_ptr<engine::Button> mBtnGetEquip;
    std::shared_ptr<engine::Widget> mItemArea;
    std::shared_ptr<engine::Widget> mItemCon;
    std::shared_ptr<engine::Label> mLabItemName;
    std::shared_ptr<engine::Label> mLabLv;
    std::shared_ptr<engine::Widget> mAttrArea;
    std::shared_ptr<engine::RichLabel> mRlblRare;
    std::shared_ptr<engine::RichLabel> mRlblTop;
    std::shared_ptr<engine::Widget> mUpStarArea;
    std::shared_ptr<engine::Label> mLabUpStar;
    std::shared_ptr<engine::Button> mBtnUpStar;
    std::shared_ptr<engine::Widget> mMaterialArea;
    std::shared_ptr<engine::Widget> mSuitArea;
    std::shared_ptr<engine::Picture> mImgSuit;
    std::shared_ptr<engine::Label> mLabSuit;
    std::vector<MaterialSlot> mMaterialSlots;
    std::unique_ptr<AddEquipSlotRow> mAddRow;
    PropsGrid::CellRef mBigGrid;

    std::optional<int> mNowSelectEquipTab;
    std::optional<size_t> mNowSelectItem;
    std::optional<int> mReadySelectType;
    std::optional<int> mLastSuitValue;
    std::shared_ptr<engine::Widget> mGroupMark;

private:
    void onClickGetEquipBtnHandler();
    void onEquipDetailHandler(const EquipDataVo& vo);
    void onSelectListChangeHandler() { mAddRow->onSelectListChange(); }
    void onEquipUpdateHandler(const EquipUpdateRecord& record);

    std::shared_ptr<engine::Widget> mSuitGlow;
};
