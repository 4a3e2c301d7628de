/*
 * Lists the envelopes in a grid and turns a tap on one into posting, grabbing or viewing it. The
 * manager's update events refill mList and the counts, and the grid then calls onCellEnter for
 * each cell it shows. Cells are reused for different entries, so a cell carries its current index
 * as a parameter, and the tap handler reads it when the tap comes. Effects and tap connections are
 * kept per cell widget and last for one showing.
 */
#include "game/camp/view/redpacket/CampRedPacketMainView.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/global/Game.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/WidgetEvent.h"
#include "game/camp/CampRedPacketController.h"
#include "game/camp/model/CampRedPocketManager.h"
#include "game/camp/view/redpacket/CampRedPocketOpenView.h"
#include "game/camp/view/redpacket/RedPocketImages.h"
#include "game/effect/UIEffectManager.h"

namespace {

constexpr int64_t kPayEffect = 8807;
constexpr int64_t kCellEffect = 8808;
constexpr int64_t kCampRedPacketMainViewSentText = 17190;
constexpr int64_t kGotText = 17191;
constexpr std::string_view kBuyView = "CampRedPocketBuyView";
constexpr const char* kIndexParam = "index";

} // namespace

void CampRedPacketMainView::configUI() {
    mLabPayNum = getWidget<engine::Label>("labPayNum");
    mLabGetName = getWidget<engine::Label>("labGetName");
    mBtnPay = getWidget("btnPay");
    mGvRedPacket = getWidget<engine::GridView>("gvRedPacket");
    mWtNoPacket = getWidget("wtNoPacket");
    mTemplate = getWidget("templateRedPackert");
    mTemplate->setVisible(false);
}

// The order matters: the enter handler and the item model have to be in place before updateList
// reloads the grid, or the first cells would appear unfilled.
void CampRedPacketMainView::active(const ViewArgs& args) {
    View::active(args);
    disposeCellEffects();
    // The maps are keyed by widget address. An entry left from an earlier showing could make
    // onCellEnter take a cell for connected when it is not.
    mCellTaps.clear();
    mEnter = mGvRedPacket->connect(engine::WidgetEvents::ItemEnter,
                                   [this](const engine::WidgetEvent& e) { onCellEnter(e.index, e.item); });
    // The grid keeps its model between showings, so the template is cloned the first time only.
    if (!mGvRedPacket->getItemModel()) {
        engine::Widget::Ptr model = mTemplate->clone();
        model->setVisible(true);
        mGvRedPacket->setItemModel(model);
    }
    updateList();
    updateNum();
    mGvRedPacket->jumpToTop();
    updatePayEffect();
    service<CampRedPocketManager>().setHasNew(false);
}

bool CampRedPacketMainView::deactive() {
    UIEffectManager::disposeIfLive(mPayEffect);
    disposeCellEffects();
    // Assigning an empty connection drops the enter handler, which captures this view.
    mEnter = {};
    mCellTaps.clear();
    return View::deactive();
}

void CampRedPacketMainView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&CampRedPacketMainView::onPayClick>(mBtnPay, engine::WidgetEvents::Clicked);
}

void CampRedPacketMainView::addAllGlobalEventHandler() {
    using E = CampRedPocketManager::LocalEvent;
    service<CampRedPocketManager>().addEventListener<&CampRedPacketMainView::updateList>(E::RED_POCKET_UPDATE, this);
    service<CampRedPocketManager>().addEventListener<&CampRedPacketMainView::updateNum>(E::RED_POCKET_REFRESH_NUM, this);
}

void CampRedPacketMainView::removeAllGlobalEventHandler() {
    // The modules may be gone at shutdown, in which case there is no manager left to unregister
    // from.
    if (ModulesDefine* m = liveModules()) {
        using E = CampRedPocketManager::LocalEvent;
        auto& p = m->get<CampRedPocketManager>();
        p.removeEventListener<&CampRedPacketMainView::updateList>(E::RED_POCKET_UPDATE, this);
        p.removeEventListener<&CampRedPacketMainView::updateNum>(E::RED_POCKET_REFRESH_NUM, this);
    }
    View::removeAllGlobalEventHandler();
}

void CampRedPacketMainView::updateList() {
    // mList is replaced before the reload, because onCellEnter looks up its entries there by
    // index. It holds both unposted and posted envelopes, told apart by isSend.
    mList = service<CampRedPocketManager>().getUnSendPocket();
    mGvRedPacket->setItemCount(mList.size());
    mGvRedPacket->reloadData();
    mWtNoPacket->setVisible(mList.empty());
    updatePayEffect();
}

void CampRedPacketMainView::updateNum() {
    const auto [sent, got] = service<CampRedPocketManager>().getRedPocketNum();
    mLabPayNum->setText(LanguageUtil::getLanguage(kCampRedPacketMainViewSentText, sent));
    mLabGetName->setText(LanguageUtil::getLanguage(kGotText, got));
    updatePayEffect();
}

// Called after list and count updates alike, so it has to stand repetition: the effect is started
// only when none is held, and glows do not pile up.
void CampRedPacketMainView::updatePayEffect() {
    if (service<CampRedPocketManager>().isTodayHasBuyCount()) {
        if (!mPayEffect) {
            mPayEffect = app().modules().get<UIEffectManager>().play(kPayEffect, mBtnPay);
        }
    } else {
        UIEffectManager::disposeIfLive(mPayEffect);
    }
}

void CampRedPacketMainView::onCellEnter(int index, const std::shared_ptr<engine::Widget>& cell) {
    // An index outside mList is ignored, so a cell entered for an entry that no longer exists is
    // not filled from beyond the end.
    if (!cell || index < 0 || static_cast<size_t>(index) >= mList.size()) {
        return;
    }
    const RedPocketEntry& e = mList[static_cast<size_t>(index)];
    // Renewed at each entry, while the tap is connected once per widget. A cell first shown for
    // entry 0 and later for entry 6 thus acts on entry 6.
    cell->setParam(kIndexParam, int64_t(index));
    if (!mCellTaps.contains(cell.get())) {
        cell->setTouchEnabled(true);
        mCellTaps[cell.get()] =
            cell->connect(engine::WidgetEvents::Clicked,
                          [this, weak = std::weak_ptr<engine::Widget>(cell)](const engine::WidgetEvent&) {
                              if (auto c = weak.lock()) {
                                  onCellTapped(static_cast<size_t>(c->getParamInt(kIndexParam)));
                              }
                          });
    }
    cell->seek<engine::Picture>("imgName")->loadTexture(RedPocketImages::namePlate(e.type));
    cell->seek<engine::Picture>("imgBg")->loadTexture(RedPocketImages::body(e.type));
    auto text = cell->seek<engine::Picture>("imgText");
    auto name = cell->seek<engine::Label>("labName");
    auto mask = cell->seek<engine::Widget>("imgMask");
    // The glow belongs to the entry the cell showed before, so it is removed before the new state
    // decides whether to play another.
    if (auto it = mCellEffects.find(cell.get()); it != mCellEffects.end()) {
        UIEffectManager::disposeIfLive(it->second);
        mCellEffects.erase(it);
    }
    // An unposted envelope gets the Unposted lettering whatever its state field holds. The picture
    // is then resized, as the letterings may differ in size.
    text->loadTexture(RedPocketImages::lettering(e.isSend ? e.state : CampRedPocketManager::State::Unposted));
    text->sizeToImage();
    name->setVisible(e.isSend);
    // The mask covers posted envelopes that offer nothing more to grab: the Grabbed and Empty
    // states.
    mask->setVisible(
        e.isSend && (e.state == CampRedPocketManager::State::Grabbed || e.state == CampRedPocketManager::State::Empty));
    if (e.isSend) {
        name->setText(e.name);
        if (e.state == CampRedPocketManager::State::CanGrab) {
            mCellEffects[cell.get()] = app().modules().get<UIEffectManager>().play(kCellEffect, text);
        }
    }
}

void CampRedPacketMainView::onCellTapped(size_t index) {
    if (index >= mList.size()) {
        return;
    }
    // A copy, not a reference: the calls below may lead to updateList, which replaces mList while
    // the entry is still in use.
    const RedPocketEntry e = mList[index];
    auto& controller = app().modules().get<CampRedPacketController>();
    // Three cases: an unposted envelope is sent by request, a grabbable one opens its own window
    // first, and any other posted one goes straight to the open request.
    if (!e.isSend) {
        controller.reqSendCampRedPocket(e.id);
    } else if (e.state == CampRedPocketManager::State::CanGrab) {
        View* view = app().game().ui().open(CampRedPocketOpenView::kModuleName);
        // The cast yields null if no view was opened or it is of another type, and then no data is
        // passed.
        if (auto* window = dynamic_cast<CampRedPocketOpenView*>(view)) {
            window->setParm({{e.id, e.type, e.name, 0, e.state, 0}, {}});
        }
    } else {
        controller.reqOpenCampRedPocket(e.id);
    }
}

void CampRedPacketMainView::onPayClick() { app().game().ui().open(kBuyView); }

void CampRedPacketMainView::disposeCellEffects() {
    for (auto& [cell, effect] : mCellEffects) {
        UIEffectManager::disposeIfLive(effect);
    }
    mCellEffects.clear();
}
