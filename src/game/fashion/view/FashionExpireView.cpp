/*
 * Shows the costume held in the manager's expiry reminder and offers the way to the costume
 * screen. active reads the reminder and fills the widgets, deactive returns the item grid, and
 * onHide clears the reminder. The item found in active is kept in mItem, because onCheck needs it
 * later to open the right costume.
 */
#include "game/fashion/view/FashionExpireView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetEvent.h"
#include "game/fashion/model/FashionManager.h"
#include "game/fashion/view/FashionViewUtil.h"
#include "game/props/model/PropsManager.h"

void FashionExpireView::configUI() {
    BaseViewT103::configUI();
    setTitle("fashionExpire");
    mPropsItem = getWidget("propsItem");
    mLabName = getWidget<engine::Label>("labName");
    mLabFight = getWidget<engine::Label>("labFight");
    mImgArrow = getWidget("imgArrow");
    mBtnCheck = getWidget("btnCheck");
    mBtnCancel = getWidget("btnCancel");
}

// Filled once: a reminder that changes while it is open does not refresh it. What the slot's
// costume lacks (a live record, a timed item) shows empty.
void FashionExpireView::active(const ViewArgs& args) {
    BaseViewT103::active(args);
    const FashionManager& m = app().modules().get<FashionManager>();
    const std::optional<int64_t>& tid = m.getExpireRemindTid();
    // An empty reminder and a tid the table lacks both end as null, which each use below has to
    // handle.
    const FashionBaseVo* vo = tid ? m.getDataByTid(*tid) : nullptr;
    mItem = vo ? vo->getActivityItem(FashionConst::LimitType::Timeliness) : std::nullopt;
    bool fresh = false;
    PropsGrid& grid = mPropsGrid.take(app(), mPropsItem, fresh);
    grid.setDataByPropsBaseVo(mItem ? app().modules().get<PropsManager>().getPropsBaseVoByTid(mItem->getKey())
                                    : nullptr);
    grid.setIsShowNumLabel(false);
    mLabName->setText(vo ? std::string(vo->getName()) : std::string());
    // A config record answers 0 here, so a costume without a live record shows 0.
    mLabFight->setText(std::to_string(vo ? vo->getFight() : 0));
}

bool FashionExpireView::deactive() {
    // No grid is held if active never took one, and then there is nothing to give back.
    if (mPropsGrid.grid != nullptr) {
        mPropsGrid.giveBack();
    }
    return BaseViewT103::deactive();
}

void FashionExpireView::bindAllEvents() {
    BaseViewT103::bindAllEvents();
    bindEvent<&FashionExpireView::onCheck>(mBtnCheck, engine::WidgetEvents::Clicked);
    bindEvent<&FashionExpireView::onCancel>(mBtnCancel, engine::WidgetEvents::Clicked);
}

// Every closing passes here, also the manager's closing of pop-ups.
void FashionExpireView::onHide() {
    // Hiding can also happen while the application is being torn down, so the context, the modules
    // and the model are each looked up in a form that may yield null.
    if (AppContext* ctx = AppContext::currentOrNull()) {
        if (ModulesDefine* m = ctx->modulesOrNull()) {
            if (FashionManager* model = m->find<FashionManager>()) {
                model->setExpireRemindTid();
            }
        }
    }
    BaseViewT103::onHide();
}

void FashionExpireView::onCheck() {
    // Copied before close(), so that the jump does not depend on the window's state after closing.
    const std::optional<KeyValueVo> item = mItem;
    close();
    FashionViewUtil::openFashion(item ? std::optional<int64_t>(item->getKey()) : std::nullopt);
}
