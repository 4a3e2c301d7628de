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
#include "game/guide/GuideParticipant.h"
#include "game/tip/PropsGrid.h"

class EquipDataVo;
class EquipStrengthenVo;
class PropsVo;
struct EquipUpdateRecord;
namespace engine {
class Button;
class Label;
class Picture;
class RichLabel;
} // namespace engine

// The strengthen page of the forge window: the worn tier-0 pieces of one group, the chosen
// piece's level, points, costs and star limit, the strengthen request and the group's
// master-suit progress. The server decides every outcome; the page only asks and shows.
class EquipStrengthenTab : public View, public ITabPage, public EquipZsLvPage {
public:
    GAME_VIEW(EquipStrengthenTab, View);
    static constexpr std::string_view kModuleName = "EquipStrengthenTab";
    static constexpr const char* UI_FILENAME = "ui/equip/equipStrengthenTab.ui";
    static constexpr int kSlotCount = 5;
    static constexpr int kPointCount = 5;
    static constexpr int64_t kPointEffect = 7101, kPointUpEffect = 7102, kBandEffect = 7103, kSuitGlowEffect = 7104,
                             kSuitRiseEffect = 7107, kGroupMarkEffect = 8104, kWeaponListEffect = 8129,
                             kArmorListEffect = 8130, kRareUpEffect = 8017;
    static constexpr int64_t kNoteText = 2196, kUpStarOrangeText = 2194, kUpStarText = 2195, kLevelText = 60098,
                             kUpStarOrangeBtnText = 60100, kUpStarBtnText = 60101, kSuitNeedText = 60103,
                             kSuitDoneText = 86006, kRareOffText = 2198, kRareOnText = 2199;
    static constexpr double kRareOffAlpha = 0.5;

    explicit EquipStrengthenTab(const ViewInit& init);
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    void setParam(const ViewArgs& args) override;
    void clearSelectData() override;
    std::optional<std::string> getViewTitle() override { return std::string("equipStrengthen"); }
    int getZsLv() const override;
    void selectEquipByPos(int pos);

    std::optional<int> getNowSelectEquipTab() const { return mNowSelectEquipTab; }
    std::optional<int> getNowSelectPos() const;
    std::optional<int> getReadySelectType() const { return mReadySelectType; }
    const AddEquipSlotRow& getAddRow() const { return *mAddRow; }
    AddEquipSlotRow& getAddRow() { return *mAddRow; }
    const std::array<std::shared_ptr<engine::Widget>, kPointCount>& getPointEffList() const { return mPointEffList; }

private:
    struct ListSlot {
        std::shared_ptr<engine::Widget> ui;
        int pos = 0;
        std::shared_ptr<const PropsVo> item;
        PropsGrid::CellRef grid;
    };
    using MaterialSlot = EquipMaterialSlots::Slot;

    const EquipDataVo* recordOf(const std::shared_ptr<const PropsVo>& item) const;
    void chooseGroup();
    void buildGroup(int group, bool clicked);
    void clearGroup();
    void autoSelect();
    void refreshSlot(size_t index);
    void selectSlot(size_t index);
    void onTapSlot(size_t index);
    void drawPanel();
    void drawPoints(int lv);
    void drawMaterials(const EquipStrengthenVo& next);
    void drawAttributes(int pos, const EquipStrengthenVo& cur, const EquipStrengthenVo& next);
    void drawTop(const EquipStrengthenVo& cur);
    void playRareUp(int pos, int lv);
    void checkGuide();
    void guideItemChange();
    void updateMaterialCounts();
    void resetMaterialSlots();
    void drawSuit(bool rise);
    void checkSuitGlow();
    void checkSlotThingTip(size_t index);
    void checkGroupThingTip();
    void checkAddThingTip();
    bool selectedCanUpgrade() const;

    void onClickGroupBtnHandler(int group);
    void onClickStrengthenBtnHandler();
    void onClickUpStarBtnHandler();
    void onClickGetEquipBtnHandler();
    void onClickSuitAreaHandler();

    void onEquipDetailHandler(const EquipDataVo& vo);
    void onStrengthenSuccessHandler(const int64_t& id, const int& lv);
    void onSelectListChangeHandler() { mAddRow->onSelectListChange(); }
    void onBagUpdateHandler();
    void onEquipUpdateHandler(const EquipUpdateRecord& record);
    void onSuitChangeHandler();
    void onGuideUpdateHandler(const std::optional<bool>&) { checkGuide(); }

    std::array<std::shared_ptr<engine::Button>, 2> mBtnGroups;
    std::array<ListSlot, kSlotCount> mListSlots;
    std::shared_ptr<engine::Widget> mListArea;
    std::shared_ptr<engine::Widget> mNoItemArea;
    std::shared_ptr<engine::Picture> mImgNoItemPos;
    std::shared_ptr<engine::Button> mBtnGetEquip;
    std::shared_ptr<engine::Widget> mItemArea;
    std::shared_ptr<engine::Widget> mItemCon;
    std::shared_ptr<engine::Label> mLabItemName;
    std::shared_ptr<engine::Label> mLabLv;
    std::shared_ptr<engine::Picture> mImgLvName;
    std::shared_ptr<engine::Picture> mImgLvName2;
    std::shared_ptr<engine::Widget> mAttrArea;
    std::array<std::shared_ptr<engine::RichLabel>, 2> mRlblAttr;
    std::shared_ptr<engine::RichLabel> mRlblRare;
    std::shared_ptr<engine::RichLabel> mRlblTop;
    std::array<std::shared_ptr<engine::Widget>, kPointCount> mPoints;
    std::shared_ptr<engine::Widget> mStrengthenArea;
    std::shared_ptr<engine::Widget> mMaterialArea;
    std::shared_ptr<engine::Button> mBtnStrengthen;
    std::shared_ptr<engine::Widget> mUpStarArea;
    std::shared_ptr<engine::Label> mLabUpStar;
    std::shared_ptr<engine::Button> mBtnUpStar;
    std::shared_ptr<engine::Widget> mTopArea;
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
    std::array<std::shared_ptr<engine::Widget>, kPointCount> mPointEffList;
    std::shared_ptr<engine::Widget> mSuitGlow;
    std::shared_ptr<engine::Widget> mGroupMark;
    // The strengthen guide: the button at its third step, the host's close button at the others.
    GuideParticipant mGuidePart;
};
