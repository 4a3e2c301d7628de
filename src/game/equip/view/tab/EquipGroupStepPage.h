#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/framework/View.h"
#include "game/att/model/vo/KeyValueVo.h"
#include "game/base/view/ITabPage.h"
#include "game/equip/view/AddEquipSlotRow.h"
#include "game/tip/PropsGrid.h"

class EquipDataVo;
class PropsVo;
class SynthesisEquipAddVo;
namespace engine {
class Button;
class Label;
class Picture;
class RichLabel;
} // namespace engine

// The page of one equipment group in the master-suit and breakthrough windows: the group's
// five pieces with their levels, the next step's condition, attributes and costs, and the
// request that takes the whole group to that step. The pages differ in where the steps come
// from, their texts and their request.
class EquipGroupStepPage : public View, public ITabPage {
public:
    GAME_VIEW_BASE(EquipGroupStepPage, View);
    static constexpr size_t EQUIP_ITEM_COUNT = 5;
    static constexpr int64_t kWarnEffect = 7502;
    static constexpr int64_t kCondText = 70342, kFirstText = 70343, kLaterText = 70344, kCondEndText = 70345,
                             kFirstBtnText = 202019, kLaterBtnText = 202020, kShortText = 60076;
    static constexpr int kBlinkCount = 6;
    static constexpr double kBlinkSeconds = 0.05, kBlinkAlpha = 0.7;
    static constexpr const char* kWarnSound = "ui_jh_jinggao";
    static constexpr const char* kConditionColor = "#c6c4bb";

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void setShowType(int64_t type) override;

    void setEquipItemState();
    void updateViewShow();
    void updateMaterialItemNum();
    void checkAddItemThingTip();
    void onClickUpgradeBtnHandler();
    void resetView();

    std::optional<int> getNowViewType() const { return mNowViewType; }
    std::optional<int> getCellLv(size_t index) const { return mCells[index].lv; }
    int getCellPos(size_t index) const { return mCells[index].pos; }
    const AddEquipSlotRow& getAddRow() const { return *mAddRow; }
    AddEquipSlotRow& getAddRow() { return *mAddRow; }

protected:
    enum class State { None, First, Later, Done, MaxOnly };
    // What the page shows of its group now.
    struct StepShow {
        State state = State::None;
        std::string stepPicture;
        // The level part of the condition line, coloured.
        std::string conditionLevel;
        // Later: the previous step against the target; otherwise the single list.
        const std::vector<KeyValueVo>* prevAtts = nullptr;
        const std::vector<KeyValueVo>* atts = nullptr;
        const std::vector<KeyValueVo>* consume = nullptr;
        std::span<const SynthesisEquipAddVo> adds;
        // The level every cell needs; none: every cell fails.
        std::optional<int> needLv;
        int64_t stepId = 0;
    };

    virtual int pageZsLv() const = 0;
    virtual std::vector<int> positionsOf(int type) const = 0;
    virtual size_t consumeMaxNum() const = 0;
    virtual std::string groupWord(int type) const = 0;
    virtual std::string levelSuffix() const = 0;
    virtual int levelOf(const EquipDataVo& record) const = 0;
    // Each cell as it is read: the piece worn there and its record, either may be absent.
    virtual void onCellRead(const PropsVo*, const EquipDataVo*) {}
    virtual void onShowTypeChanged() {}
    virtual StepShow describe() const = 0;
    // The column titles of the comparison.
    virtual void drawTitles(const std::shared_ptr<engine::Widget>& prevCol,
                            const std::shared_ptr<engine::Widget>& nextCol) = 0;
    virtual bool canUpgrade() const = 0;
    virtual void send(int type, const StepShow& show, std::vector<int64_t> ids) = 0;
    virtual void onResetView() {}

    const EquipDataVo* recordAt(int pos, std::shared_ptr<const PropsVo>* worn = nullptr) const;
    bool acceptsDetail(const EquipDataVo& vo) const;

    std::optional<int> mNowViewType;

private:
    struct Cell {
        std::shared_ptr<engine::Widget> ui;
        int pos = 0;
        std::optional<int> lv;
    };
    struct MaterialCell {
        std::shared_ptr<engine::Widget> ui;
        int64_t tid = 0;
        int64_t need = 0;
        PropsGrid::CellRef grid;
    };

    std::shared_ptr<engine::Widget> getAttItem(size_t index, const std::shared_ptr<engine::Widget>& parent,
                                               const KeyValueVo& data, const KeyValueVo* compare);
    void fillList(size_t& index, const std::shared_ptr<engine::Widget>& parent, const std::vector<KeyValueVo>& atts,
                  const std::vector<KeyValueVo>* compare);
    void drawMaterials(const StepShow& show);
    void blink();
    void blinkStep(int k);
    void onEquipDetailHandler(const EquipDataVo& vo);
    void onSelectListChangeHandler() { mAddRow->onSelectListChange(); }
    void onBagUpdateHandler();

    std::array<Cell, EQUIP_ITEM_COUNT> mCells;
    std::vector<MaterialCell> mMaterials;
    std::unique_ptr<AddEquipSlotRow> mAddRow;
    std::vector<std::shared_ptr<engine::Widget>> mAttRows;
    std::shared_ptr<engine::Widget> mAttTemplate;
    std::shared_ptr<engine::Picture> mImgStep;
    std::shared_ptr<engine::RichLabel> mRlblCondition;
    std::shared_ptr<engine::Widget> mUpgradeArea;
    std::shared_ptr<engine::Widget> mMaterialArea;
    std::shared_ptr<engine::Button> mBtnUpgrade;
    std::shared_ptr<engine::Widget> mCompareArea;
    std::shared_ptr<engine::Widget> mPrevCol;
    std::shared_ptr<engine::Widget> mNextCol;
    std::shared_ptr<engine::Widget> mSingleCon;
    std::shared_ptr<engine::Widget> mImgMax;
};
