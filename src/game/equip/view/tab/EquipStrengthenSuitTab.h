/*
 * Declares the master-suit variant of the group step page: it keeps no data of its own, and
 * answers the base page's questions from the strengthen manager's current step.
 */
#pragma once
#include <string_view>

#include "game/equip/view/tab/EquipGroupStepPage.h"

class EquipStrengthenSuitInfoVo;

// The master-suit page: the group's next master step, reached when every tier-0 piece of the
// group is strengthened to the step's need level.
class EquipStrengthenSuitTab : public EquipGroupStepPage {
public:
    GAME_VIEW(EquipStrengthenSuitTab, EquipGroupStepPage);
    static constexpr std::string_view kModuleName = "EquipStrengthenSuitTab";
    static constexpr const char* UI_FILENAME = "ui/equip/equipStrengthenSuit.ui";
    static constexpr int64_t kLevelSuffixText = 2031;

    using EquipGroupStepPage::EquipGroupStepPage;
    void active(const ViewArgs& args) override { EquipGroupStepPage::active(args); }
    bool deactive() override { return EquipGroupStepPage::deactive(); }
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

protected:
    int pageZsLv() const override;
    std::vector<int> positionsOf(int type) const override;
    size_t consumeMaxNum() const override;
    std::string groupWord(int type) const override;
    std::string levelSuffix() const override;
    int levelOf(const EquipDataVo& record) const override;
    StepShow describe() const override;
    void drawTitles(const std::shared_ptr<engine::Widget>& prevCol,
                    const std::shared_ptr<engine::Widget>& nextCol) override;
    bool canUpgrade() const override;
    void send(int type, const StepShow& show, std::vector<int64_t> ids) override;

private:
    // The step that the page's state, titles and upgrade check are all based on; null when there
    // is none for the current view type.
    const EquipStrengthenSuitInfoVo* target() const;
    // An activation can move the group on to another step, so the page is redrawn as a whole.
    void onSuitChangeHandler() { updateViewShow(); }
};
