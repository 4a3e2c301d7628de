/*
 * Filters the tabs by mode and, when a ranking tab is opened, tells the model which ranking is
 * wanted and requests its data before the base class shows the content. The tip on the first tab
 * follows the model's Rank flag, read on opening and again at flag changes. A single flag, whether
 * to hide the countdown, is handed on to the tab content.
 */
#include "game/asynOneVsOne/view/AsynOneVsOneRankAwardView.h"

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "game/asynOneVsOne/AsynOneVsOneEvents.h"
#include "game/asynOneVsOne/model/AsynOneVeOneConst.h"

namespace {

namespace TabType = AsynOneVeOneConst::AwardTabType;
namespace Rank = AsynOneVeOneConst::RankType;
using Event_ = AsynOneVsOneManager::LocalEvent;

} // namespace

const std::vector<TabEntry>& AsynOneVsOneRankAwardView::getTabBtnList() { return mTabs; }

bool AsynOneVsOneRankAwardView::checkTabBtnIsShow(int64_t type) {
    const bool lastSeason = type == TabType::LocalLastRank.type;
    // Last-season mode lets just the LocalLastRank tab through; the normal mode lets through all
    // the others.
    return mLastSeason ? lastSeason : !lastSeason;
}

void AsynOneVsOneRankAwardView::configUI() {
    BaseViewT102::configUI();
    setTitle("asynOneVsOneRankAward");
}

void AsynOneVsOneRankAwardView::active(const ViewArgs& args) {
    // The mode first: the base shows the tabs the mode allows.
    mLastSeason = args.as<Args>().lastSeason;
    // Cleared here so that a value from an earlier opening does not carry over.
    mHideCountdown = false;
    BaseViewT102::active(args);
    updateRedPoint();
}

void AsynOneVsOneRankAwardView::addAllGlobalEventHandler() {
    BaseViewT102::addAllGlobalEventHandler();
    service<AsynOneVsOneManager>().addEventListener<&AsynOneVsOneRankAwardView::onFlagChange>(Event_::FLAG_VALUE_CHANGE, this);
}

void AsynOneVsOneRankAwardView::removeAllGlobalEventHandler() {
    BaseViewT102::removeAllGlobalEventHandler();
    // The manager may already be gone at this point, and then there is nothing to unsubscribe
    // from.
    if (AsynOneVsOneManager* m = AsynOneVsOneManager::live()) {
        m->removeEventListener<&AsynOneVsOneRankAwardView::onFlagChange>(Event_::FLAG_VALUE_CHANGE, this);
    }
}

// The key is ignored: the flag is read afresh, so a change of another flag merely repeats the same
// result.
void AsynOneVsOneRankAwardView::onFlagChange(const AsynOneVsOneManager::FlagKey&) { updateRedPoint(); }

void AsynOneVsOneRankAwardView::updateRedPoint() {
    if (service<AsynOneVsOneManager>().getFlagValue(AsynOneVsOneManager::FlagKey::Rank)) {
        showTabThingTip(TabType::First.type);
    } else {
        hideTabThingTip(TabType::First.type);
    }
}

void AsynOneVsOneRankAwardView::showTabShowView(const ViewArgs& args) {
    const int64_t type = getNowTabType().value_or(0);
    auto request = [](int rankType) {
        // The type is stored before the event goes out, so a handler that reads it from the model
        // during the dispatch finds the new one.
        service<AsynOneVsOneManager>().setRankType(rankType);
        app().globalEvents().dispatchEvent(Event::REQ_ASYN_ONEVSONE_RANK_DATA, rankType);
    };
    if (type == TabType::LocalRank.type) {
        mHideCountdown = false;
        request(Rank::LocalRank);
    } else if (type == TabType::LocalLastRank.type) {
        // The argument is optional and can just switch hiding on. When it is absent or false the
        // earlier value stays, until the LocalRank tab or a new opening clears it.
        const bool* hide = args.find<bool>(0);
        if (hide && *hide) {
            mHideCountdown = true;
        }
        request(Rank::LocalLastRank);
    } else if (type == TabType::CampRank.type) {
        request(Rank::CampRank);
    }
    // The reward tabs come here without a request. The incoming arguments are not forwarded; the
    // content gets the hide flag in their place.
    BaseViewT102::showTabShowView(ViewArgs::of(mHideCountdown));
}
