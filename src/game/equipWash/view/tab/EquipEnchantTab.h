#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/equip/view/AddEquipSlotRow.h"
#include "game/equip/view/EquipMaterialSlots.h"
#include "game/equipWash/view/tab/EquipWornListTab.h"

class EquipDataVo;
class EquipEnchantAttVo;
class PropsVo;
struct EquipUpdateRecord;
namespace engine {
class Button;
class Label;
class ListView;
class Picture;
class ProgressBar;
class RichLabel;
} // namespace engine

// The enchant tab of the forge window, on the worn set of tier 2: the ten positions, the
// selected piece's saved attributes beside its unsaved ones or its breakthrough preview, and
// the Enchant and Break views with their costs. It keeps the selected piece's position and
// reads the piece's detail afresh whenever it draws: a detail replaces the record it read.
class EquipEnchantTab : public EquipWornListTab {
public:
    GAME_VIEW(EquipEnchantTab, EquipWornListTab);
    static constexpr std::string_view kModuleName = "EquipEnchantTab";
    static constexpr const char* UI_FILENAME = "ui/equip/equipEnchantTab.ui";

    enum class ViewType { Enchant = 1, Break = 2 };

    static constexpr int64_t kLockText = 60066, kBreakDesText = 60080, kNoBreakAttText = 60081,
                             kNotAllMaxText = 60082, kUpStarOrangeText = 60083, kUpStarOrangeBtnText = 60084,
                             kUpStarText = 60085, kUpStarBtnText = 60086, kStarWordText = 60087,
                             kUnlockText = 60088, kSaveText = 60089, kGoOnText = 60090, kLockBtnText = 60091,
                             kRareUnlockedText = 161002, kMoreRareText = 161003, kNoLockWaitingText = 161004,
                             kNothingLeftText = 161005, kNoUnlockWaitingText = 161006;
    static constexpr int64_t kSaveEffect = 7404, kBreakEffect = 7108;
    static constexpr int64_t kUpStarAccess = 4000;
    // The prompts the player can silence.
    static constexpr int kMoreRarePrompt = 2, kRareUnlockedPrompt = 3;
    // The middle waits this long after a breakthrough's success before it redraws; and this
    // long at most for a success at all.
    static constexpr double kBreakRedrawDelay = 0.7, kBreakWaitLimit = 5;

    using EquipWornListTab::EquipWornListTab;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    int getZsLv() const override;
    std::optional<std::string> getViewTitle() override { return std::string("equipEnchant"); }
    void clearSelectData() override;

    // What the tab shows, for its host and its tests.
    std::optional<ViewType> getViewType() const { return mView; }
    bool getIsCanUpdateMid() const { return mIsCanUpdateMid; }
    bool getReadyGoBreak() const { return mReadyGoBreak; }
    const AddEquipSlotRow& getAddRow() const { return *mAddRow; }
    AddEquipSlotRow& getAddRow() { return *mAddRow; }

protected:
    void onTapEntry(size_t index) override { selectEquip(index); }
    void updateEquipItemData(size_t index) override;
    void onWornDetailHandler(const EquipDataVo& vo) override;
    void onBagUpdateHandler() override;

private:
    struct AttRow {
        std::shared_ptr<engine::Widget> ui;
        std::shared_ptr<engine::Button> btnLock;
        std::shared_ptr<engine::Widget> imgMax;
        std::shared_ptr<engine::Widget> arrowArea;
        std::shared_ptr<engine::Label> labValue;
        std::shared_ptr<engine::ProgressBar> pbAtt;
        std::shared_ptr<engine::Widget> imgRare;
        std::shared_ptr<engine::RichLabel> labAtt;
    };
    struct AttArea {
        std::shared_ptr<engine::Widget> root;
        std::shared_ptr<engine::Widget> noArea;
        std::vector<AttRow> rows;
        std::shared_ptr<engine::Widget> fightArea;
        std::shared_ptr<engine::Label> labFight;
        std::shared_ptr<engine::Picture> imgArrow;
        std::shared_ptr<engine::Label> labValue;
    };
    struct ItemCost {
        int64_t have = 0;
        bool enough = false;
    };

    void buildAttArea(AttArea& area, const std::string& name, bool isNew);

    void setData();
    void resetView();
    void selectEquip(size_t index);
    void selectViewType(ViewType view, bool maxTest);
    void updateMidInfo(bool maxTest);
    void drawMid(const EquipDataVo& data);
    void drawAttList(AttArea& area, std::span<const EquipEnchantAttVo> list, bool arrow, bool top);
    void setAttItemData(AttRow& row, const EquipEnchantAttVo& att, bool arrow, bool top);
    void hideAttArea(AttArea& area);
    void drawMaterials(const std::vector<KeyValueVo>& costs, std::span<const SynthesisEquipAddVo> adds);
    void updateMaterialItemNum();
    void checkListItemThingTip(size_t index);
    void checkAddItemThingTip();
    void checkThingTip();
    std::optional<std::vector<int64_t>> checkMaterialIsEnough();
    void sureEnchant();
    // The selected piece's record when something is left to enchant on it; else a toast says so.
    const EquipDataVo* enchantableRecord() const;
    static std::optional<size_t> firstUnlockedRare(const EquipDataVo& data, std::span<const EquipEnchantAttVo> list);
    // A silenceable question whose no enchants: the text, the yes label, the prompt's number.
    void showEnchantPrompt(std::string content, int64_t yesText, int prompt, std::function<void()> yes);
    void showLockView(int row);
    void endBreakWait();
    void cancelBreakTimers();

    void onFightBackHandler(const int64_t& id, const int64_t& fight, const int64_t& fightNew);
    void onBreakPreviewDataBackHandler(const int64_t& id, const std::vector<EquipEnchantAttVo>& list,
                                       const int64_t& fightOld, const int64_t& fightNew);
    void onSaveSuccessHandler(const int64_t& id);
    void onBreakSuccessHandler(const int64_t& id);
    void onSelectListChangeHandler();
    void onClickEnchantBtnHandler();
    void onClickGoOnEnchantBtnHandler();
    void onClickSaveBtnHandler();
    void onClickBreakBtnHandler();
    void onClickLockBtnHandler(int row);
    void onClickAttQsBtnHandler();
    void onClickGoUpgradeStarBtnHandler();

    AttArea mOldArea;
    AttArea mNewArea;
    std::shared_ptr<engine::Button> mBtnAttQs;
    std::shared_ptr<engine::Button> mBtnTypeEnchant;
    std::shared_ptr<engine::Button> mBtnTypeBreak;
    std::shared_ptr<engine::Widget> mOperateArea;
    std::shared_ptr<engine::Widget> mEnchantArea;
    std::shared_ptr<engine::Button> mBtnEnchant;
    std::shared_ptr<engine::Widget> mSaveArea;
    std::shared_ptr<engine::Button> mBtnGoOnEnchant;
    std::shared_ptr<engine::Button> mBtnSave;
    std::shared_ptr<engine::Widget> mBreakArea;
    std::shared_ptr<engine::Button> mBtnBreak;
    std::shared_ptr<engine::Widget> mMaterialArea;
    std::shared_ptr<engine::Widget> mMaterialCon;
    std::shared_ptr<engine::Picture> mImgMaterialTitle;
    std::shared_ptr<engine::Widget> mMaterialTemplate;
    std::vector<EquipMaterialSlots::Slot> mItemCells;
    std::vector<ItemCost> mItemCosts;
    std::unique_ptr<AddEquipSlotRow> mAddRow;
    std::shared_ptr<engine::Widget> mGoUpgradeStarArea;
    std::shared_ptr<engine::RichLabel> mLabUpgradeStarDes;
    std::shared_ptr<engine::Button> mBtnGoUpgradeStar;
    std::shared_ptr<engine::Widget> mGetEquipArea;
    std::shared_ptr<engine::Widget> mMaxLvArea;

    std::optional<ViewType> mView;
    bool mReadyGoBreak = false;
    bool mLastOperate = false;
    bool mIsCanUpdateMid = true;
    // The breakthrough's redraw delay, and the limit of its wait for a success.
    int64_t mBreakDelayTimer = 0;
    int64_t mBreakWaitTimer = 0;
};
