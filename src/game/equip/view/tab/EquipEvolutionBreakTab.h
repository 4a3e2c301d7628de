#pragma once
#include <optional>
#include <string_view>

#include "game/equip/view/tab/EquipGroupStepPage.h"

// The breakthrough page: the group's next evolution step, reached when every tier-1 piece of
// the group has the step's limit level. The group's step is read from its pieces' records.
class EquipEvolutionBreakTab : public EquipGroupStepPage {
public:
    GAME_VIEW(EquipEvolutionBreakTab, EquipGroupStepPage);
    static constexpr std::string_view kModuleName = "EquipEvolutionBreakTab";
    static constexpr const char* UI_FILENAME = "ui/equip/equipEvolutionBreak.ui";
    static constexpr int64_t kLevelSuffixText = 2031;
    static constexpr const char* kCellSuffix = "级";

    using EquipGroupStepPage::EquipGroupStepPage;
    void active(const ViewArgs& args) override { EquipGroupStepPage::active(args); }
    bool deactive() override { return EquipGroupStepPage::deactive(); }

    std::optional<int> getNowViewStep() const { return mNowViewStep; }
    void clearNowSelectAddList() { getAddRow().clearSelections(); }

protected:
    int pageZsLv() const override;
    std::vector<int> positionsOf(int type) const override;
    size_t consumeMaxNum() const override;
    std::string groupWord(int type) const override;
    std::string levelSuffix() const override { return kCellSuffix; }
    int levelOf(const EquipDataVo& record) const override;
    void onCellRead(const PropsVo* worn, const EquipDataVo* record) override;
    void onShowTypeChanged() override { mNowViewStep.reset(); }
    StepShow describe() const override;
    void drawTitles(const std::shared_ptr<engine::Widget>& prevCol,
                    const std::shared_ptr<engine::Widget>& nextCol) override;
    bool canUpgrade() const override;
    void send(int type, const StepShow& show, std::vector<int64_t> ids) override;
    // Unlike the master-suit page, leaving also drops the choices.
    void onResetView() override;

private:
    // The step given by the last position, in order, that gives one.
    std::optional<int> mNowViewStep;
};
