#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/global/Audio.h"
#include "game/equip/view/AddEquipSlotRow.h"
#include "game/equip/view/EquipMaterialSlots.h"
#include "game/equipWash/view/tab/EquipWornListTab.h"

class EquipDataVo;
class PropsVo;
struct EquipUpdateRecord;
namespace engine {
class Button;
class Label;
class ListView;
class Picture;
class RichLabel;
} // namespace engine

// The quench tab of the forge window, on the worn set of tier 3: the ten positions with the
// quench counts of their last two slots, the selected piece's slots with what remains of
// each and what they gave, the price of the next quench and the way to the resonance window.
// A piece's quench state is read afresh from its detail whenever the tab draws.
class EquipExerciseTab : public EquipWornListTab {
public:
    GAME_VIEW(EquipExerciseTab, EquipWornListTab);
    static constexpr std::string_view kModuleName = "EquipExerciseTab";
    static constexpr const char* UI_FILENAME = "ui/equip/equipExerciseTab.ui";

    static constexpr int kSlotNum = 4;
    static constexpr int64_t kTipsText = 83001;
    static constexpr int64_t kFrameEffect = 43005, kSideEffect = 43004, kQuenchEffect = 43006,
                             kArriveEffect = 43007;
    static constexpr double kFlyTime = 0.5;
    static constexpr const char* kQuenchSound = "ui_dz_cl";
    // The fire under slot widget i and the effect flying from it to its total, i from 1.
    static constexpr int64_t fireEffectOf(int slot) { return slot <= 2 ? 43001 : slot == 3 ? 43002 : 43003; }
    static constexpr int64_t flyEffectOf(int slot) { return slot <= 2 ? 43008 : slot == 3 ? 43009 : 43010; }

    using EquipWornListTab::EquipWornListTab;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    int getZsLv() const override;
    std::optional<std::string> getViewTitle() override { return std::string("equipExercise"); }
    void clearSelectData() override;

    // What the tab shows, for its host and its tests.
    const AddEquipSlotRow& getAddRow() const { return *mAddRow; }
    AddEquipSlotRow& getAddRow() { return *mAddRow; }
    // The last quench sound, null before the first quench since activation.
    Audio::Handle getQuenchSound() const { return mSound; }
    // The effects flying to a total now.
    size_t getFlyingCount() const { return mFlying.size(); }

protected:
    void onTapEntry(size_t index) override { selectEquip(index); }
    void updateEquipItemData(size_t index) override;
    void onWornDetailHandler(const EquipDataVo& vo) override;
    void onBagUpdateHandler() override;

private:
    struct SlotUI {
        std::shared_ptr<engine::Widget> ui;
        std::shared_ptr<engine::RichLabel> labAll;
        std::shared_ptr<engine::Label> labNum;
        std::shared_ptr<engine::RichLabel> labAttName;
        std::shared_ptr<engine::RichLabel> labAttNum;
        // The frame, the two sides and the fire, alive from activation to deactivation.
        std::array<std::shared_ptr<engine::Widget>, 4> effects;
        // The remaining count shown last; none before one is shown.
        std::optional<int64_t> shownLeft;
    };


    void createSlotEffects();
    void disposeSlotEffects();
    void showCurrentEffects(std::optional<int> current);
    void playQuenchEffects(size_t slot);
    void stopFlying();

    void selectEquip(size_t index);
    // The quench counts of the last two slots on the row.
    static void updateCounters(const Entry& entry, const EquipDataVo& data);
    void updateMidInfo(bool withEffects);
    void refreshConsume();
    void updateMaterialItemNum();
    bool materialsHeld() const;
    void checkListItemThingTip(size_t index);
    void checkResonanceThingTip();
    void checkAddItemThingTip();
    void checkListThingTip();

    void onEquipRefreshHandler(const int64_t& id);
    void onActiveNumChangeHandler(const int& count);
    void onSelectListChangeHandler();
    void onClickBuyBtnHandler();
    void onClickGoBtnHandler();

    std::shared_ptr<engine::Widget> mNoArea;
    std::shared_ptr<engine::Picture> mImgNoPos;
    std::shared_ptr<engine::Widget> mWtCenter;
    PropsGrid::CellRef mCenterGrid;
    std::shared_ptr<engine::Label> mLabName;
    std::array<SlotUI, kSlotNum> mSlots;
    std::shared_ptr<engine::Widget> mWtLab;
    std::shared_ptr<engine::Label> mLabTips;
    std::shared_ptr<engine::Widget> mUpgradeArea;
    std::shared_ptr<engine::Widget> mMaxLvArea;
    std::shared_ptr<engine::Widget> mMaterialArea;
    std::shared_ptr<engine::Widget> mMaterialCon;
    std::vector<EquipMaterialSlots::Slot> mItemCells;
    std::unique_ptr<AddEquipSlotRow> mAddRow;
    std::shared_ptr<engine::Button> mBtnBuy;
    std::shared_ptr<engine::Button> mBtnGo;

    // Whether a row took the selection for its red point since activation.
    bool mRedPointSelected = false;
    // The slot whose price the cost area shows; none while it shows none.
    std::optional<int64_t> mConsumeSlot;
    Audio::Handle mSound{};
    std::vector<std::shared_ptr<engine::Widget>> mFlying;
};
