/*
 * Fills the tabbed full-screen base with the auction's tabs, currencies and help text. The faction
 * tab's red point mirrors a flag in the AuctionManager, read on activation and again at each
 * THING_TIP_CHANGE. The tutorial arrows are rechecked after every tab switch, since guideTarget
 * decides from the tab currently chosen.
 */
#include "game/auction/view/AuctionView.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "game/auction/AuctionConst.h"
#include "game/auction/model/AuctionManager.h"

namespace {

namespace C = AuctionConst;

} // namespace

// The targets are lambdas so that the button is looked up when the guide part asks for it, against
// the tab chosen at that moment.
AuctionView::AuctionView(const ViewInit& init)
    : BaseFullScreenViewT(init),
      mGuidePart(*this, {GuideParticipant::Step{.guides = {GuideConst::GuideType::Auction},
                                                .step = GuideConst::GuideStep::Three,
                                                .target = [this] { return guideTarget(C::TabType::WorldAuction.type); },
                                                .direction = GuideConst::DirectionType::Right},
                         GuideParticipant::Step{.guides = {GuideConst::GuideType::AuctionSelling},
                                                .step = GuideConst::GuideStep::Three,
                                                .target = [this] { return guideTarget(C::TabType::Selling.type); },
                                                .direction = GuideConst::DirectionType::Right,
                                                .languageId = kSellingGuideText}}) {}

AuctionView::~AuctionView() = default;

void AuctionView::active(const ViewArgs& args) {
    BaseFullScreenViewT::active(args);
    // The flag may have changed while the window was not listening, so the red point is drawn from
    // its current value instead of waiting for the next event.
    onThingTipChangeHandler();
    mGuidePart.onActive();
}

bool AuctionView::deactive() {
    const bool was = BaseFullScreenViewT::deactive();
    mGuidePart.onDeactive();
    return was;
}

void AuctionView::addAllGlobalEventHandler() {
    BaseFullScreenViewT::addAllGlobalEventHandler();
    app().modules().get<AuctionManager>().addEventListener<&AuctionView::onThingTipChangeHandler>(
        AuctionManager::LocalEvent::THING_TIP_CHANGE, this);
}

void AuctionView::removeAllGlobalEventHandler() {
    BaseFullScreenViewT::removeAllGlobalEventHandler();
    // This can run during shutdown, when the context or the manager may already be gone; the
    // null-tolerant lookups then leave nothing to remove.
    AppContext* ctx = AppContext::currentOrNull();
    ModulesDefine* modules = ctx ? ctx->modulesOrNull() : nullptr;
    if (AuctionManager* model = modules ? modules->find<AuctionManager>() : nullptr) {
        model->removeEventListener<&AuctionView::onThingTipChangeHandler>(AuctionManager::LocalEvent::THING_TIP_CHANGE,
                                                                         this);
    }
}

const std::vector<TabEntry>& AuctionView::getTabBtnList() {
    // Built once and kept static because callers receive a reference that has to outlive the call.
    static const std::vector<TabEntry> kList = [] {
        std::vector<TabEntry> out;
        for (const TabDescriptor& tab : C::getTabShowList()) {
            TabEntry entry;
            entry.type = tab.type;
            entry.viewName = std::string(tab.viewName);
            out.push_back(std::move(entry));
        }
        return out;
    }();
    return kList;
}

const std::vector<ShopConst::CurrencyType>& AuctionView::getCurrencyTypeList() {
    static const std::vector<ShopConst::CurrencyType> kList{ShopConst::CurrencyType::Gold,
                                                            ShopConst::CurrencyType::TavrinCoin};
    return kList;
}

std::vector<std::string> AuctionView::getQsList() { return {LanguageUtil::getLanguage(kHelpText)}; }

std::shared_ptr<engine::Button> AuctionView::getTabBtnByType(int64_t type) const {
    auto it = mTabBtnDic.find(type);
    return it == mTabBtnDic.end() ? nullptr : it->second;
}

void AuctionView::showTabShowView(const ViewArgs& args) {
    BaseFullScreenViewT::showTabShowView(args);
    // After every switch: the tutorial arrows follow the tab now chosen.
    mGuidePart.check();
}

std::shared_ptr<engine::Widget> AuctionView::guideTarget(int64_t type) const {
    // Only once a tab is chosen, and from the other tabs.
    const std::optional<int64_t> now = getNowTabType();
    // With the world tab as target, the selling tab yields the world button, while the world tab
    // itself yields null and so no arrow target.
    if (!now || *now == type) {
        return nullptr;
    }
    return getTabBtnByType(type);
}

void AuctionView::onThingTipChangeHandler() {
    // The event only signals a change; the state to draw is read back from the manager, which is
    // why active can call this without an event.
    if (app().modules().get<AuctionManager>().getCampTabThingTip()) {
        showTabThingTip(C::TabType::CampAuction.type);
    } else {
        hideTabThingTip(C::TabType::CampAuction.type);
    }
}
