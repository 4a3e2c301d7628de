#pragma once
#include <memory>
#include <string_view>

#include "engine/ui/Connection.h"
#include "game/campLand/view/information/CampLandInformationTab.h"

// The intelligence window's land tab: the three factions' stations by size class, and one
// faction's stations with their level and most-contributing player, sortable by size and level.
class CampLandInformationLandTab : public CampLandInformationTab {
public:
    GAME_VIEW(CampLandInformationLandTab, CampLandInformationTab);
    static constexpr std::string_view kModuleName = "CampLandInformationLandTab";
    static constexpr const char* UI_FILENAME = "ui/campland/campLandInformationLandTab.ui";
    // A faction's list scrolls from this many rows on.
    static constexpr size_t kScrollRows = 6;

    using CampLandInformationTab::CampLandInformationTab;
    void configUI() override;
    void active(const ViewArgs& args) override { CampLandInformationTab::active(args); }
    bool deactive() override { return CampLandInformationTab::deactive(); }
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

protected:
    void totalTabActive() override;
    void singleTabActive() override;
    void clearSingle() override;
    size_t totalRowCount() override;
    TotalRow totalRow(size_t index) override;

private:
    void onLandTotalInfoUpdateHandler();
    void onLandSingleInfoUpdateHandler();
    void renderSingleList();
    void onSingleRowEnter(const engine::WidgetEvent& e);
    void onClickScope();
    void onClickLevel();
    void showArrows();

    std::shared_ptr<engine::GridView> mGvSingle;
    std::shared_ptr<engine::Widget> mEmpty;
    std::shared_ptr<engine::Widget> mScopeArrow;
    std::shared_ptr<engine::Widget> mLevelArrow;
    engine::ScopedConnection mSingleEnter;
};
