#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/asynOneVsOne/model/AsynOneVeOneConst.h"
#include "game/asynOneVsOne/model/AsynOneVsOneManager.h"
#include "game/base/view/BaseViewT102.h"

// The arena's rank and reward window: the three reward lists, the server ranking and the
// faction ranking; in last-season mode only last season's server ranking.
class AsynOneVsOneRankAwardView : public BaseViewT102 {
public:
    GAME_VIEW(AsynOneVsOneRankAwardView, BaseViewT102);
    static constexpr std::string_view kModuleName = "AsynOneVsOneRankAwardView";
    static constexpr const char* UI_FILENAME = "ui/base/baseViewT102.ui";
    struct Args {
        bool lastSeason = false;
    };

    // The tabs are asked for before `ctor()` runs: the list is made here.
    explicit AsynOneVsOneRankAwardView(const ViewInit& init)
        : BaseViewT102(init), mTabs(AsynOneVeOneConst::getAwardRankTabShowList()) {}
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override { return BaseViewT102::deactive(); }
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    const std::vector<TabEntry>& getTabBtnList() override;
    bool checkTabBtnIsShow(int64_t type) override;

    bool isLastSeason() const { return mLastSeason; }
    bool getHideCountdown() const { return mHideCountdown; }

protected:
    void showTabShowView(const ViewArgs& args) override;

private:
    void onFlagChange(const AsynOneVsOneManager::FlagKey& key);
    void updateRedPoint();

    std::vector<TabEntry> mTabs;
    bool mLastSeason = false;
    bool mHideCountdown = false;
};
