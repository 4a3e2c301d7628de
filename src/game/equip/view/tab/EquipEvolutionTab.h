#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "game/equip/view/EquipMaterialSlots.h"
#include "game/base/view/ITabPage.h"
#include "game/equip/view/AddEquipSlotRow.h"
#include "game/equip/view/EquipZsLvPage.h"
#include "game/tip/PropsGrid.h"

class EquipDataVo;
class EquipEvolutionVo;
class KeyValueVo;
class PropsVo;
struct EquipUpdateRecord;
namespace engine {
class Button;
class Label;
class Picture;
class RichLabel;
} // namespace engine

// The evolution page of the forge window: the worn tier-1 pieces of one group, the chosen
// piece's evolution level, attributes, costs and star limit, the upgrade request, and the
// group's progress towards its next breakthrough step.
class EquipEvolutionTab : public View, public ITabPage, public EquipZsLvPage {
public:
    GAME_VIEW(EquipEvolutionTab, View);
    static constexpr std::string_view kModuleName = "EquipEvolutionTab";
    static constexpr const char* UI_FILENAME = "ui/equip/equipEvolutionTab.ui";
    static constexpr int kSlotCount = 5;
    static constexpr int64_t kGroupMarkEffect = 8104, kWeaponListEffect = 8129, kArmorListEffect = 8130,
                             kRareUpEffect = 8017, kRiseEffect = 7107, kBreakGlowEffect = 7104;
    static constexpr int64_t kLevelWordText = 60092, kRareOffText = 86002, kRareOnText = 86003,
                             kUpStarOrangeText = 86004, kUpStarText = 86005, kUpStarOrangeBtnText = 60100,
                             kUpStarBtnText = 60101, kBreakNeedText = 70347, kBreakDoneText = 86006,
                             kNoRecordText = 70348;
    static constexpr double kRareOffAlpha = 0.5;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    void setParam(const ViewArgs& args) override;
    void clearSelectData() override;
    std::optional<std::string> getViewTitle() override { return std::string("equipEvolution"); }
    int getZsLv() const override;

    std::optional<int> getNowSelectEquipTab() const { return mNowSelectEquipTab; }
    std::optional<int> getNowSelectPos() const;
    std::optional<int> getReadySelectType() const { return mReadySelectType; }
    const AddEquipSlotRow& getAddRow() const { return *mAddRow; }
    AddEquipSlotRow& getAddRow() { return *mAddRow; }

private:
    struct Cell {
        std::shared_ptr<engine::Widget> ui;
        int pos = 0;
        std::shared_ptr<const PropsVo> item;
        PropsGrid::CellRef grid;
    };
    using MaterialSlot = EquipMaterialSlots::Slot;

    const EquipDataVo* recordOf(const std::shared_ptr<const PropsVo>& item) const;
    int64_t bandColour(int pos, int lv) const;
    void selectEquipTab(std::optional<int> group, bool flourish);
    void checkAutoSelect();
    void selectCell(size_t index);
    void onTapCell(size_t index);
    void updateEquipItemDynamicData(size_t index);
    void updateMidInfo();
    void drawMaterials(const EquipEvolutionVo& next);
    void drawAttLists(const EquipEvolutionVo& cur, const EquipEvolutionVo& next);
    void drawRare(int pos, const EquipEvolutionVo& cur);
    void setMaterialNumLabel();
    void setSuitInfo(bool rise);
    void checkSuitEffect();
    void checkThingTips();
    void checkAddThingTip();

    void onClickGroupBtnHandler(int group) { selectEquipTab(group, true); }
    void onClickUpgradeBtnHandler();
    void onClickUpStarBtnHandler();
    void onClickGetEquipBtnHandler();
    void onClickSuitAreaHandler();
    void onEquipDetailHandler(const EquipDataVo& vo);
    void onEvolutionSuccessHandler(const int64_t& id);
    void onSelectListChangeHandler() { mAddRow->onSelectListChange(); }
    void onBagUpdateHandler();
    void onEquipUpdateHandler(const EquipUpdateRecord& record);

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
    std::shared_ptr<engine::Picture> mImgLvColor1;
    std::shared_ptr<engine::Picture> mImgLvColor2;
    std::shared_ptr<engine::Widget> mAttrArea;
    std::shared_ptr<engine::Widget> mCurCon;
    std::shared_ptr<engine::Widget> mNextCon;
    std::shared_ptr<engine::Widget> mAttTemplate;
    std::vector<std::shared_ptr<engine::Widget>> mAttRows;
    std::shared_ptr<engine::RichLabel> mRlblRare;
    std::shared_ptr<engine::RichLabel> mRlblTop;
    std::shared_ptr<engine::Widget> mUpStarArea;
    std::shared_ptr<engine::Label> mLabUpStar;
    std::shared_ptr<engine::Button> mBtnUpStar;
    std::shared_ptr<engine::Widget> mUpgradeArea;
    std::shared_ptr<engine::Widget> mMaterialArea;
    std::shared_ptr<engine::Button> mBtnUpgrade;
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
    std::shared_ptr<engine::Widget> mSuitEffect;
    std::shared_ptr<engine::Widget> mGroupMark;
};
