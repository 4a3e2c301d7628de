#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/att/model/vo/KeyValueVo.h"
#include "game/equip/view/AddEquipSlotRow.h"
#include "game/equipWash/view/tab/EquipWornListTab.h"

class EquipDataVo;
class PropsVo;
struct EquipUpdateRecord;
struct WashLine;
namespace engine {
class Button;
class Label;
class ListView;
class Picture;
class ProgressBar;
class RichLabel;
} // namespace engine

// The wash tab, on the worn set of tier 2: the ten positions, the selected piece's saved lines
// with their locks beside its washed result or a mould's preview, the cost of a wash by the
// number of locks, the mould chooser and the way to the resonance window. No forge button
// lists it; a host opens it by its name.
class EquipWashTab : public EquipWornListTab {
public:
    GAME_VIEW(EquipWashTab, EquipWornListTab);
    static constexpr std::string_view kModuleName = "EquipWashTab";
    static constexpr const char* UI_FILENAME = "ui/equip/equipWashTab.ui";

    // The washed panel shows the result, or the selected mould's lines before a wash with it.
    enum class NewAreaView { Result, MouldPreview };
    // A gathered bag entry of one mould kind.
    struct MouldEntry {
        int64_t tid = 0;
        int64_t count = 0;
        bool operator==(const MouldEntry&) const = default;
    };

    static constexpr int64_t kMoreOrangeText = 2188, kFewerOrangeText = 2187, kUnlockedOrangeText = 2186,
                             kAllOrangeText = 2189, kAllOrangeGoOnText = 2190, kAllOrangeCancelText = 2191,
                             kSaveText = 3270, kWashAgainText = 3271, kMoreMouldText = 70349,
                             kMouldWashText = 70350, kWashText = 70351, kLockOrangeText = 70352,
                             kGoOnWashText = 70353, kLockLimitText = 70354, kNoText = 70355, kStarWordText = 60073;
    // The prompts the player can silence.
    static constexpr int kMoreOrangePrompt = 1, kAllOrangePrompt = 2, kUnlockedOrangePrompt = 3,
                         kFewerOrangePrompt = 4;
    static constexpr int64_t kWashEffect = 7403, kSaveEffect = 7404;
    static constexpr const char* kWashSound = "ui_xilian01";
    static constexpr int64_t kMaterialAccess = 2000, kOrangeMaterialAccess = 2100;
    static constexpr double kTweenTime = 0.25, kNewAreaOpenX = 0, kNewAreaClosedX = 195;

    using EquipWornListTab::EquipWornListTab;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    int getZsLv() const override;
    std::optional<std::string> getViewTitle() override { return std::string("equipWash"); }
    void clearSelectData() override;
    // A position without a slot clears the selection.
    void selectEquipByPos(int pos);

    // What the tab shows, for its host and its tests.
    const std::set<int>& getLockList() const { return mLockList; }
    const std::optional<MouldEntry>& getNowSelectMould() const { return mNowSelectMouldData; }
    bool getLastWashHasMould() const { return mLastWashHasMould; }
    NewAreaView getNewAreaView() const;
    const std::vector<MouldEntry>& getMouldShowDataList() const { return mMouldShowDataList; }
    bool getIsShowMouldListArea() const { return mIsShowMouldListArea; }
    int getOldOrangeNum() const { return mOldOrangeNum; }
    int getNewOrangeNum() const { return mNewOrangeNum; }
    AddEquipSlotRow& getAddRow() { return *mAddRow; }
    // The chooser's cell of a usable mould while it is open; null otherwise.
    std::shared_ptr<engine::Widget> getMouldCell(int64_t tid) const;

protected:
    void onTapEntry(size_t index) override { selectEquip(index); }
    void updateEquipItemData(size_t index) override;
    void onWornDetailHandler(const EquipDataVo& vo) override;
    void onBagUpdateHandler() override;
    // The rows in the order the change names their positions.
    void onEquipUpdateHandler(const EquipUpdateRecord& record) override;

private:
    struct LineUI {
        std::shared_ptr<engine::Widget> ui;
        std::shared_ptr<engine::ProgressBar> pbAtt;
        std::shared_ptr<engine::Label> labAttType;
        std::shared_ptr<engine::Label> labAttValue;
        std::shared_ptr<engine::Picture> imgLock;
        std::shared_ptr<engine::Widget> imgQs;
    };
    struct Panel {
        std::shared_ptr<engine::Widget> root;
        std::vector<LineUI> lines;
        std::shared_ptr<engine::Widget> fightArea;
        std::shared_ptr<engine::Label> labFight;
    };
    struct CostItem {
        std::shared_ptr<engine::Widget> ui;
        PropsGrid::CellRef grid;
        std::optional<KeyValueVo> cost;
    };
    struct MouldCell {
        std::shared_ptr<engine::Widget> ui;
        PropsGrid::CellRef grid;
        int64_t tid = 0;
    };

    void buildPanel(Panel& panel, const char* name, bool current);
    void buildCostItem(CostItem& item, const char* name);

    void setData();
    void resetView();
    void selectEquip(std::optional<size_t> index);
    void setMidEquipData();
    void hideLines(Panel& panel);
    // Draws a line; answers whether it is orange.
    bool drawLine(LineUI& line, int pos, const WashLine& entry);
    void updateNewAreaState();
    void checkLockState();
    void setCost(CostItem& item, std::optional<KeyValueVo> cost);
    void refreshCostNum(CostItem& item);
    void checkIsShowMouldItem();
    void setNowSelectMould(std::optional<MouldEntry> mould, bool refresh = false);
    void updateMouldField();
    void setIsShowMouldListArea(bool show);
    void fillMouldCells();
    void clearMouldCells();
    void checkListItemThingTip(size_t index);
    void checkResonanceThingTip();
    void checkAllThingTip();
    int lockedCount() const;

    void checkConsume();
    void sureWash(std::vector<int64_t> materials);
    void sureSave();
    void lockAllOrange();
    // A silenceable two-button prompt: the content, the two labels and what each does.
    void showPrompt(int prompt, int64_t content, int64_t yesText, int64_t noText, std::function<void()> yes,
                    std::function<void()> no);

    void onClickItemLockHandler(int line);
    void onClickWashBtnHandler();
    void onClickSaveBtnHandler();
    void onClickMouldItemHandler();
    void onClickSubtractHandler() { setNowSelectMould(std::nullopt); }
    void onClickGetMoreMouldHandler();
    void onClickResonanceHandler();
    void onFightBackHandler(const int64_t& id, const int64_t& fight, const int64_t& fightNew);
    void onWashSuccessHandler(const int64_t& id);
    void onSelectListChangeHandler();
    void onActiveNumChangeHandler() { checkResonanceThingTip(); }

    Panel mOldArea;
    Panel mNewArea;
    std::shared_ptr<engine::Widget> mImgOldNoAtt;
    std::shared_ptr<engine::Widget> mNewQs;
    std::shared_ptr<engine::Picture> mImgFightArrow;
    std::shared_ptr<engine::RichLabel> mLabFightDiff;
    std::shared_ptr<engine::Widget> mNoEquipArea;
    std::shared_ptr<engine::Widget> mBtnArea;
    std::shared_ptr<engine::Button> mBtnWash;
    std::shared_ptr<engine::Button> mBtnSave;
    std::shared_ptr<engine::Widget> mConsumeArea;
    CostItem mWashConsumeItem;
    CostItem mLockConsumeItem;
    std::unique_ptr<AddEquipSlotRow> mAddRow;
    std::shared_ptr<engine::Widget> mMouldItem;
    PropsGrid::CellRef mMouldGrid;
    std::shared_ptr<engine::Button> mBtnSubtract;
    std::shared_ptr<engine::Widget> mMouldListArea;
    std::shared_ptr<engine::ListView> mGvMouldList;
    std::shared_ptr<engine::Widget> mTemplateMould;
    std::shared_ptr<engine::Widget> mImgArrow;
    std::shared_ptr<engine::Button> mBtnGetMoreMould;
    std::shared_ptr<engine::Button> mBtnResonance;
    std::vector<MouldCell> mMouldCells;

    std::set<int> mLockList;
    std::optional<MouldEntry> mNowSelectMouldData;
    bool mLastWashHasMould = false;
    std::vector<MouldEntry> mMouldShowDataList;
    bool mIsShowMouldListArea = false;
    int mOldOrangeNum = 0;
    int mNewOrangeNum = 0;
};
