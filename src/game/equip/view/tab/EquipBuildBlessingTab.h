#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "game/equip/view/tab/EquipTierCells.h"
#include "game/base/view/ITabPage.h"
#include "game/tip/PropsGrid.h"

class EquipDataVo;
class EquipBlessingVo;
class PropsVo;
namespace engine {
class Button;
class Label;
class Picture;
class RichLabel;
class ScrollView;
} // namespace engine

// The blessing page of the build window: a rebirth tier, the ten worn positions of it, and
// the chosen piece's blessing attributes and materials; a piece is blessed once.
class EquipBuildBlessingTab : public View, public ITabPage {
public:
    GAME_VIEW(EquipBuildBlessingTab, View);
    static constexpr std::string_view kModuleName = "EquipBuildBlessingTab";
    static constexpr const char* UI_FILENAME = "ui/equip/equipBuildBlessingTab.ui";
    static constexpr int kCellCount = 10;
    static constexpr int64_t kSuccessEffect = 7601, kBlessedGlowEffect = 7603;
    static constexpr int64_t kNoItemText = 60077, kBlessedText = 60078, kNotBlessedText = 60079;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    void clearSelectData() override;
    std::optional<std::string> getViewTitle() override { return std::string("equipBuildBlessing"); }

    std::optional<int> getNowSelectZsLv() const { return mNowSelectZs; }
    std::optional<int> getNowSelectPos() const;
    size_t getSuitBtnCount() const { return mSuitBtns.size(); }
    // Drives a tier button or a cell as a tap would.
    void selectSuitBtn(int zs);
    void selectEquipItem(size_t index);

private:
    using Cell = EquipTierCells::Cell;
    struct MaterialCell {
        std::shared_ptr<engine::Widget> ui;
        int64_t tid = 0;
        int64_t need = 0;
        bool enough = false;
        PropsGrid::CellRef grid;
    };
    struct AttRow {
        std::shared_ptr<engine::Widget> ui;
        std::shared_ptr<engine::Widget> effect;
    };

    const EquipDataVo* recordOf(const std::shared_ptr<const PropsVo>& item) const;
    const EquipBlessingVo* blessingOf(const PropsVo& item) const;
    void setData();
    void updateSuitBtnList();
    void updateEquipItemList();
    void updateEquipItemData(size_t index);
    void setEquipItemDynamicData(size_t index);
    void clearEquipSelection();
    void updateMidEquipData();
    void fillMaterials(const EquipBlessingVo& row);
    void updateMaterialNum(MaterialCell& cell);
    void resetAttItem();
    void fillAttItems(const EquipBlessingVo& row, bool blessed);
    void checkThingTip();
    void checkEquipItemThingTip(size_t index);
    void resetView();

    void onClickBlessingBtnHandler();
    void onClickGetEquipBtnHandler();
    void onEquipDataBackHandler(const EquipDataVo& vo);
    void onBlessingSuccessHandler(const int64_t& id);
    void onZsLvChangeHandler();
    void onBagUpdateHandler();

    std::shared_ptr<engine::ScrollView> mSvSuit;
    std::shared_ptr<engine::Widget> mTemplateSuitBtn;
    std::vector<std::shared_ptr<engine::Button>> mSuitBtns;
    std::shared_ptr<engine::ScrollView> mSvEquip;
    std::array<Cell, kCellCount> mCells;
    std::shared_ptr<engine::Widget> mTargetItemCon;
    std::shared_ptr<engine::Picture> mImgTargetPos;
    std::shared_ptr<engine::Label> mLabTargetName;
    std::shared_ptr<engine::Widget> mGetEquipArea;
    std::shared_ptr<engine::Button> mBtnGetEquip;
    std::shared_ptr<engine::Widget> mAttArea;
    std::shared_ptr<engine::Widget> mTemplateAtt;
    std::vector<AttRow> mAttRows;
    std::shared_ptr<engine::Widget> mMaterialArea;
    std::shared_ptr<engine::Widget> mMaterialCon;
    std::shared_ptr<engine::Widget> mTemplateMaterial;
    std::vector<MaterialCell> mMaterialCells;
    std::shared_ptr<engine::Button> mBtnBlessing;
    std::shared_ptr<engine::Widget> mBlessedArea;
    std::shared_ptr<engine::Widget> mTargetArea;
    PropsGrid::CellRef mTargetGrid;

    std::optional<int> mNowSelectZs;
    std::optional<size_t> mNowSelectItem;
};
