#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/campLand/view/information/CampLandInformationTab.h"

namespace engine {
class ScrollView;
}

// The intelligence window's strength tab: the three factions' members per rank step, and one
// faction's steps, one of which may be expanded to its members.
class CampLandInformationPowerTab : public CampLandInformationTab {
public:
    GAME_VIEW(CampLandInformationPowerTab, CampLandInformationTab);
    static constexpr std::string_view kModuleName = "CampLandInformationPowerTab";
    static constexpr const char* UI_FILENAME = "ui/campland/campLandInformationPowerTab.ui";
    // The overview scrolls from this many rows on.
    static constexpr size_t kScrollRows = 4;
    static constexpr double kAreaGap = 3;
    static constexpr double kMemberGap = 10;
    static constexpr const char* kCollapsedArrow = "campLandInfomatoin_icon7.png";
    static constexpr const char* kExpandedArrow = "campLandInfomatoin_icon6.png";
    static constexpr const char* kOwnColour = "#74fd55";
    static constexpr const char* kOtherColour = "#d6c1a5";

    // Where the faction view's pieces go: each step item's y, the member area's y (none when
    // it is not placed) and the content's height.
    struct ListPos {
        std::vector<double> itemY;
        std::optional<double> areaY;
        double height = 0;
    };
    // Steps in order, the member area right below the expanded one when it holds a member.
    static ListPos updateListPos(const std::vector<double>& itemHeights, std::optional<size_t> expanded,
                                 double areaHeight, size_t members);

    using CampLandInformationTab::CampLandInformationTab;
    void configUI() override;
    void active(const ViewArgs& args) override { CampLandInformationTab::active(args); }
    bool deactive() override { return CampLandInformationTab::deactive(); }
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void clearCache() override;

    const std::vector<std::shared_ptr<engine::Widget>>& getStepItems() const { return mStepItems; }
    const std::vector<std::shared_ptr<engine::Widget>>& getMemberItems() const { return mMemberItems; }
    std::optional<size_t> getNowSelectBigItem() const { return mNowSelectBigItem; }
    const std::shared_ptr<engine::Widget>& getMemberArea() const { return mMemberArea; }

protected:
    void totalTabActive() override;
    void singleTabActive() override;
    void clearSingle() override;
    size_t totalRowCount() override;
    TotalRow totalRow(size_t index) override;

private:
    void onPowerTotalInfoUpdateHandler();
    void onPowerSingleInfoUpdateHandler();
    void onPowerSingleInfoStepUpdateHandler();
    void selectBigItem(size_t index);
    void onClickTurnOffHandler();
    void layoutList();
    void cacheMembers();
    void cacheSteps();
    std::shared_ptr<engine::Widget> takeStep();
    std::shared_ptr<engine::Widget> takeMember();

    std::shared_ptr<engine::ScrollView> mSvList;
    std::shared_ptr<engine::Widget> mStepTemplate;
    std::shared_ptr<engine::Widget> mMemberTemplate;
    std::shared_ptr<engine::Widget> mMemberArea;
    std::shared_ptr<engine::Widget> mBtnOff;
    std::vector<std::shared_ptr<engine::Widget>> mStepItems;
    std::vector<int64_t> mStepIds;
    std::vector<std::shared_ptr<engine::Widget>> mStepPool;
    std::vector<std::shared_ptr<engine::Widget>> mMemberItems;
    std::vector<std::shared_ptr<engine::Widget>> mMemberPool;
    std::optional<size_t> mNowSelectBigItem;
};
