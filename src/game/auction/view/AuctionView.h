#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/view/BaseFullScreenViewT.h"
#include "game/guide/GuideParticipant.h"

// The auction house window: the world and faction channels, the role's bids, its listings, its
// records and its watch list, one tab each and every one always shown. The faction tab carries
// the red point of a faction put-up; the two auction tutorials point at their tab from the
// other tabs.
class AuctionView : public BaseFullScreenViewT {
public:
    GAME_VIEW(AuctionView, BaseFullScreenViewT);
    static constexpr std::string_view kModuleName = "AuctionView";
    static constexpr const char* UI_FILENAME = "ui/base/baseFullScreenViewT.ui";
    static constexpr int64_t kHelpText = 15015;
    static constexpr int64_t kSellingGuideText = 8293;

    explicit AuctionView(const ViewInit& init);
    ~AuctionView() override;

    void active(const ViewArgs& args) override;
    bool deactive() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    const std::vector<TabEntry>& getTabBtnList() override;
    const std::vector<ShopConst::CurrencyType>& getCurrencyTypeList() override;
    bool checkTabBtnIsShow(int64_t) override { return true; }
    std::vector<std::string> getQsList() override;
    std::string getDefaultViewTitle() override { return "auction"; }

    std::shared_ptr<engine::Button> getTabBtnByType(int64_t type) const;

protected:
    void showTabShowView(const ViewArgs& args) override;

private:
    void onThingTipChangeHandler();
    // The button of the tab, unless that tab is the one shown.
    std::shared_ptr<engine::Widget> guideTarget(int64_t type) const;

    GuideParticipant mGuidePart;
};
