/*
 * Shows pending watch-list notices one after another. Activation and both buttons run through
 * showNext, which asks the AuctionManager for one entry, keeps it in mNowData and draws that
 * item's cell and coloured name. The go button opens the auction on the current entry before
 * advancing, and the view closes itself as soon as the manager hands over nothing.
 */
#include "game/auction/view/AuctionFocusShelfView.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/DynTable.h"
#include "engine/ui/Label.h"
#include "game/auction/AuctionConst.h"
#include "game/auction/model/AuctionManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/tip/PropsGrid.h"

AuctionFocusShelfView::~AuctionFocusShelfView() { releaseCell(); }

void AuctionFocusShelfView::configUI() { mLabName = getWidget<engine::Label>("labName"); }

void AuctionFocusShelfView::active(const ViewArgs& args) {
    View::active(args);
    showNext();
}

bool AuctionFocusShelfView::deactive() {
    const bool was = View::deactive();
    releaseCell();
    // Cleared along with the cell, so getNowData reports no notice while the view is inactive.
    mNowData.reset();
    return was;
}

void AuctionFocusShelfView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&AuctionFocusShelfView::onClickGoHandler>(getWidget("btnGo"), "Clicked");
    bindEvent<&AuctionFocusShelfView::showNext>(getWidget("btnClose"), "Clicked");
}

void AuctionFocusShelfView::showNext() {
    mNowData = app().modules().get<AuctionManager>().getOneFocusShelf();
    if (!mNowData) {
        close();
        return;
    }
    const PropsBaseVo* item = app().modules().get<PropsManager>().getPropsBaseVoByTid(mNowData->getValue());
    bool fresh = false;
    PropsGrid& cell = mCell.take(app(), getWidget("iconArea"), fresh);
    if (fresh) {
        // The notice leads to the item through its go button only.
        cell.setTouchEnabled(false);
    }
    cell.setDataByPropsBaseVo(item);
    // An id without a props record gives a null item: the name is then blank and colour 0 is used.
    mLabName->setText(item ? std::string(item->getName()) : std::string());
    Color::setLabelColor(*mLabName, Color::getPropsColorStr(item ? item->getColor() : 0));
}

void AuctionFocusShelfView::onClickGoHandler() {
    if (mNowData) {
        // The entry's key is the auction channel and its value the item's id. A channel without a
        // tab of its own falls back to the world tab. The parameters must be built before
        // showNext, which overwrites mNowData.
        const std::optional<int> tab = AuctionConst::getTabTypeByAuctionChannelType(int(mNowData->getKey()));
        TablePtr params = DynTable::make();
        params->set("tabType", DynValue(int64_t(tab.value_or(int(AuctionConst::TabType::WorldAuction.type)))));
        params->set("tabParam", DynValue(mNowData->getValue()));
        app().modules().get<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::Auction, DynValue(params));
    }
    showNext();
}

void AuctionFocusShelfView::releaseCell() {
    mCell.giveBack();
}
