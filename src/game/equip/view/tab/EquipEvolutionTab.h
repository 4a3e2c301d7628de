/*
 * Declares one page on top of a shared group-list base, where the overrides supply this page's
 * answer to each step the base defines. The short overrides forward to private methods: a cell
 * refresh ends in updateEquipItemDynamicData, a group tap in selectEquipTab and a material recount
 * in setMaterialNumLabel. Changes to those steps therefore belong in the private methods, which
 * the source file can also call directly. The widget pointers at the end are the state these
 * methods share.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/equip/view/tab/EquipGroupListTab.h"

// A forward declaration is enough here, since the methods below take this type only by reference;
// a source that reads its members needs the full definition.
class EquipEvolutionVo;

// The evolution page of the forge window: the worn tier-1 pieces of one group, the chosen
// piece's evolution level, attributes, costs and star limit, the upgrade request, and the
// group's progress towards its next breakthrough step.
class EquipEvolutionTab : public EquipGroupListTab {
public:
    GAME_VIEW(EquipEvolutionTab, EquipGroupListTab);
    static constexpr std::string_view kModuleName = "EquipEvolutionTab";
    static constexpr const char* UI_FILENAME = "ui/equip/equipEvolutionTab.ui";
    static constexpr int64_t kRiseEffect = 7107, kBreakGlowEffect = 7104;
    static constexpr int64_t kLevelWordText = 60092, kRareOffText = 86002, kRareOnText = 86003,
                             kUpStarOrangeText = 86004, kUpStarText = 86005, kBreakNeedText = 70347,
                             kBreakDoneText = 86006, kNoRecordText = 70348;

    using EquipGroupListTab::EquipGroupListTab;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    // The base signature allows a page without a title; this one returns a value on every call.
    std::optional<std::string> getViewTitle() override { return std::string("equipEvolution"); }
    int getZsLv() const override;

protected:
    std::vector<int> groupPositions(int group) const override;
    bool groupRed(int group) const override;
    bool posRed(int pos) const override;
    int levelOf(const EquipDataVo& record) const override;
    size_t materialSlotCount() const override;
    void selectParamPos(int pos) override;
    void clearGroup() override;
    void refreshCell(size_t index) override { updateEquipItemDynamicData(index); }
    void selectCell(size_t index) override;
    void onTapCell(size_t index) override;
    // A tap passes true for flourish; a selection made without a tap can use the same method with
    // false.
    void onClickGroupBtnHandler(int group) override { selectEquipTab(group, true); }
    void onClickUpStarBtnHandler() override;
    void onClickSuitAreaHandler() override;
    void onWornDetailHandler(const EquipDataVo& vo) override;
    void onBagUpdateHandler() override;
    void showMaterialCounts() override { setMaterialNumLabel(); }
    void checkAddThingTip() override;

private:
    int64_t bandColour(int pos, int lv) const;
    void selectEquipTab(int group, bool flourish);
    void updateEquipItemDynamicData(size_t index);
    void updateMidInfo();
    void drawAttLists(const EquipEvolutionVo& cur, const EquipEvolutionVo& next);
    void drawRare(int pos, const EquipEvolutionVo& cur);
    void setMaterialNumLabel();
    void setSuitInfo(bool rise);
    void checkSuitEffect();
    void checkThingTips();

    void onClickUpgradeBtnHandler();
    void onEvolutionSuccessHandler(const int64_t& id);

    // The inherited constructors leave these pointers null, so they have to be assigned before a
    // method uses them.
    std::shared_ptr<engine::Picture> mImgLvColor1;
    std::shared_ptr<engine::Picture> mImgLvColor2;
    std::shared_ptr<engine::Widget> mCurCon;
    std::shared_ptr<engine::Widget> mNextCon;
    std::shared_ptr<engine::Widget> mAttTemplate;
    std::vector<std::shared_ptr<engine::Widget>> mAttRows;
    std::shared_ptr<engine::Widget> mUpgradeArea;
    std::shared_ptr<engine::Button> mBtnUpgrade;
};
