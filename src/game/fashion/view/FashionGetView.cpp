/*
 * Presents one costume with its name, icon, a 3D figure wearing it, and its combat power and
 * attributes once it is active. active starts the model stage and the LIST_CHANGE listener, and
 * setData then chooses the costume and fills the window. A later server list calls updateFight
 * again, which fills in the power and attributes when the live record arrives after the window
 * opened. The two buttons leave by different ways: one opens the costume screen, the other asks
 * for the costume to be worn.
 */
#include "game/fashion/view/FashionGetView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/WidgetEvent.h"
#include "game/att/AttConst.h"
#include "game/common/view3D/View3DModelComponent.h"
#include "game/fashion/FashionEvents.h"
#include "game/fashion/model/FashionManager.h"
#include "game/fashion/view/FashionMapView.h"
#include "game/fashion/view/FashionViewUtil.h"
#include "game/model/ViewModelConst.h"
#include "game/pool/ObjectPool.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/URLManager.h"

namespace {

FashionManager& model() { return app().modules().get<FashionManager>(); }

} // namespace

// Works on a copy: one slot is replaced and the other parts stay as they were. For Hair just the
// hair model changes, so the caller's appearance is untouched.
AvatarAppearance FashionGetView::composeFigure(AvatarAppearance appearance, FashionConst::Type type,
                                               int64_t modelId) {
    switch (type) {
    case FashionConst::Type::Cloth: appearance.body = modelId; break;
    case FashionConst::Type::Pants: appearance.leg = modelId; break;
    case FashionConst::Type::Hair: appearance.hair = modelId; break;
    case FashionConst::Type::Head: appearance.head = modelId; break;
    }
    return appearance;
}

FashionGetView::FashionGetView(const ViewInit& init) : View(init) {}

FashionGetView::~FashionGetView() = default;

void FashionGetView::configUI() {
    View::configUI();
    mLabName = getWidget<engine::Label>("labName");
    mImgIcon = getWidget<engine::Picture>("imgIcon");
    mFightArea = getWidget("fightArea");
    mLabFight = getWidget<engine::Label>("labFight");
    mAttArea = getWidget("attArea");
    mTemplateAttItem = getWidget("templateAttItem");
    // The template serves as the pattern for the attribute rows and stays hidden itself;
    // updateFight shows the rows it fills.
    mTemplateAttItem->setVisible(false);
    mBtnClose = getWidget("btnClose");
    mBtnWear = getWidget("btnWear");
    StageParams params;
    params.parent = getWidget("modelArea");
    params.scene = URLManager::getMapResURL("get_simple");
    params.touch = true;
    params.showRP = false;
    mModel = framework::make<View3DModelComponent>(app(), params);
}

void FashionGetView::active(const ViewArgs& args) {
    View::active(args);
    mModel->active();
    mModel->makeSceneThrough();
    mModel->setModelToNode("Node_fashion");
    // The listener is registered on the first activation and merely restarted on later ones;
    // adding it each time would run updateFight several times per list.
    if (mModelListeners.empty()) {
        mModelListeners.addEvent<&FashionGetView::updateFight>(model(), FashionManager::LocalEvent::LIST_CHANGE, this);
    } else {
        mModelListeners.startAll(model());
    }
}

bool FashionGetView::deactive() {
    // Stopped first, so that no list update reaches the window while its stage is being taken
    // down.
    mModelListeners.stopAll();
    // The stage's parts belong to the object pool, which goes first at shutdown.
    AppContext* ctx = AppContext::currentOrNull();
    ModulesDefine* m = ctx ? ctx->modulesOrNull() : nullptr;
    if (mModel && m && m->find<ObjectPool>()) {
        mModel->deactive();
    }
    return View::deactive();
}

void FashionGetView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&FashionGetView::onClose>(mBtnClose, engine::WidgetEvents::Clicked);
    bindEvent<&FashionGetView::onWear>(mBtnWear, engine::WidgetEvents::Clicked);
}

void FashionGetView::setData(int64_t tid) {
    // Stored before the lookup, since updateFight and both buttons work from this tid.
    mNowId = tid;
    const FashionBaseVo* vo = model().getDataByTid(tid);
    if (vo == nullptr) {
        return;
    }
    FashionViewUtil::setName(*mLabName, *vo);
    mImgIcon->loadTexture(URLManager::getFashionIconURL(std::to_string(vo->getIcon())));
    // The figure is drawn only on an active stage, so setData has to follow active; called
    // earlier, it would fill the name and icon but leave out the figure.
    if (mModel->isActived()) {
        // Starts from the role's own appearance and swaps in this costume's part, so the player
        // sees it together with the rest of the figure.
        mModel->update(composeFigure(ViewModelConst::getRoleModeParams(app().modules().get<RoleManager>()),
                                     vo->getType(), vo->getModelId()));
        mModel->dirRevert(false);
    }
    updateFight();
}

// Before the live record arrives only name, icon and figure show.
void FashionGetView::updateFight() {
    // Rows are reused between fills, so all are hidden first. After a fill of four attributes, one
    // of two would otherwise leave the last two old rows visible.
    for (const engine::Widget::Ptr& row : mAttRows) {
        row->setVisible(false);
    }
    const FashionBaseVo* vo = mNowId ? model().getDataByTid(*mNowId) : nullptr;
    // A config record is never active, so an unowned costume hides the power area and ends here;
    // an expired one does the same.
    const bool active = vo != nullptr && vo->getIsActive();
    mFightArea->setVisible(active);
    if (!active) {
        return;
    }
    mLabFight->setText(std::to_string(vo->getFight()));
    const FashionUpgradeVo* star = model().getUpgradeVo(vo->getTid(), vo->getStar());
    // Without a row for this star the power stays visible and the attribute list stays empty.
    if (star == nullptr) {
        return;
    }
    const std::vector<KeyValueVo> atts = AttConst::sortAttList(star->getAttList());
    for (size_t i = 0; i < atts.size(); ++i) {
        // Takes the row at this index from mAttRows, which lives as long as the window, so a
        // refresh fills the same rows again.
        engine::Widget::Ptr row = FashionViewUtil::takeRow(mAttRows, i, mTemplateAttItem, mAttArea);
        FashionViewUtil::fillAttRow(*row, atts[i]);
        row->setVisible(true);
    }
}

void FashionGetView::onClose() {
    // The item is looked up before close() and identifies the costume to open. A costume without a
    // permanent activation item for the own sex opens the screen with no item given.
    const FashionBaseVo* vo = mNowId ? model().getDataByTid(*mNowId) : nullptr;
    const std::optional<KeyValueVo> item =
        vo ? vo->getActivityItem(FashionConst::LimitType::Permanent) : std::optional<KeyValueVo>();
    app().game().ui().clearJumpCache();
    close();
    FashionViewUtil::openFashion(item ? std::optional<int64_t>(item->getKey()) : std::nullopt);
}

// The wear toast and sound come with the server's reply.
void FashionGetView::onWear() {
    if (mNowId) {
        // This only announces the wish to wear the costume; the worn flag changes when a server
        // list is parsed.
        app().globalEvents().dispatchEvent(Event::FASHION_SAVE, *mNowId);
    }
    UI& ui = app().game().ui();
    // The map window is closed only if it is open, and this window closes afterwards in either
    // case.
    if (ui.getOpenedUI(FashionMapView::kModuleName) != nullptr) {
        ui.close(FashionMapView::kModuleName);
    }
    close();
}
