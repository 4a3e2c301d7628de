/*
 * Shows the tower's attribute shop as a two-column grid, together with the owned attributes, the
 * stars and the fight number. TowersManager holds the data and the selected position; the view
 * reads them on opening and again when the manager's events fire. Shop cells are filled as they
 * enter the grid, and one shared selection icon moves to the selected cell. Pressing a cell clears
 * the old one and changes the manager's selection, while the level-up button only sends an event.
 * Shop positions count from 1, grid indices from 0.
 */
#include "game/dup/tower/view/TowerAttView.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UIAnim.h"
#include "core/ui/UIDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/att/AttConst.h"
#include "game/common/ThingTipIcon.h"
#include "game/dup/model/TowerConst.h"
#include "game/dup/tower/model/TowersManager.h"
#include "game/dup/tower/model/vo/TowerAttVo.h"
#include "game/message/Message.h"
#include "game/scene/URLManager.h"

namespace {
// Holds the cell's 1-based shop position; onCellPressed and search read it back to tell which
// entry a cell shows.
constexpr const char* kIndexParam = "_index";
constexpr const char* kAttKeyParam = "attKey";

// Gives null for a missing cell or part, which show() accepts, so the two can be combined without
// checks.
engine::Widget::Ptr towerAttViewPart(const engine::Widget::Ptr& cell, std::string_view name) {
    return cell ? cell->seekByName(name) : nullptr;
}
void show(const engine::Widget::Ptr& w, bool on) {
    if (w) {
        w->setVisible(on);
    }
}
} // namespace

TowerAttView::~TowerAttView() = default;

TowersManager& TowerAttView::towers() const { return app().modules().get<TowersManager>(); }

// The pointer is borrowed from the manager's shop list: use it at once rather than keep it. With
// 10 entries, positions 0 and 11 give null.
const TowerAttVo* TowerAttView::attAt(int64_t position) const {
    const auto& shop = towers().getAttShopArr();
    if (position < 1 || position > int64_t(shop.size())) {
        return nullptr;
    }
    return shop[size_t(position - 1)].get();
}

void TowerAttView::configUI() {
    BaseViewT102::configUI();
    mGvAttr = getWidget<engine::GridView>("gvAttr");
    mGvShop = getWidget<engine::GridView>("gvAttLevUp");
    auto owned = getWidget("attrTemplate");
    mShopTemplate = getWidget("itemTemplate");
    // The grids copy their templates; the templates themselves leave the layout.
    owned->setVisible(true);
    mShopTemplate->setVisible(true);
    mGvAttr->setItemModel(owned);
    mGvShop->setItemModel(mShopTemplate);
    // scrollShopTo computes rows for two columns, so both must change together.
    mGvShop->setColumns(2);
    mSelect = getWidget("iconSelect");
    mSelect->setVisible(true);
    mTxtStarNum = getWidget<engine::Label>("txtStarNum");
    mWtFight = getWidget("wtFight");
    mTxtFightNum = mWtFight->seek<engine::Label>("txtFightNum");
    mWtAtt = getWidget("wtAtt");
    mWtNoAtt = getWidget("wtNoAtt");
    setTitle(kTitle);
}

void TowerAttView::active(const ViewArgs& args) {
    BaseViewT102::active(args);
    app().game().audio().playEffect(URLManager::getAudioURL(std::optional<std::string_view>(kSound)), 1, 1);
    // The selection is set before the grid is filled because fillShopCell compares each position
    // with it. When no attribute can be levelled, the manager's earlier selection stays and the
    // grid is not scrolled.
    const auto first = towers().getFirstAttByLevUp();
    if (first) {
        towers().setAttSelect(first->second);
    }
    fillShopGrid(false);
    if (first) {
        scrollShopTo(first->second);
    }
    showOwned();
    showStars();
    showFight();
    startSearch();
}

bool TowerAttView::deactive() {
    const bool done = BaseViewT102::deactive();
    stopSearch();
    return done;
}

void TowerAttView::dtor() {
    stopSearch();
    BaseViewT102::dtor();
}

void TowerAttView::clearCache() {
    BaseViewT102::clearCache();
    if (mSelect) {
        // The icon may hang in a grid cell, so it is detached before the view drops its reference.
        // From here on mSelect is null, which applySelection and onShopLeave check for.
        mSelect->removeFromParent();
    }
    mSelect.reset();
}

void TowerAttView::bindAllEvents() {
    BaseViewT102::bindAllEvents();
    bindEvent<&TowerAttView::onShopEnter>(mGvShop, engine::WidgetEvents::ItemEnter);
    bindEvent<&TowerAttView::onShopLeave>(mGvShop, engine::WidgetEvents::ItemLeave);
    bindEvent<&TowerAttView::onOwnedEnter>(mGvAttr, engine::WidgetEvents::ItemEnter);
}

void TowerAttView::addAllGlobalEventHandler() {
    BaseViewT102::addAllGlobalEventHandler();
    // Guards against a second registration, which would be made if the handlers were added twice
    // without a removal between.
    if (mListening) {
        return;
    }
    using E = TowersManager::LocalEvent;
    TowersManager& m = towers();
    m.addEventListener<&TowerAttView::showStars>(E::CUR_STAR_CHANGE, this);
    m.addEventListener<&TowerAttView::showFight>(E::ATT_FIGHT_NUM_CHANGE, this);
    m.addEventListener<&TowerAttView::showOwned>(E::MY_ATT_CHANGE, this);
    m.addEventListener<&TowerAttView::onAttChange>(E::ATT_CHANGE, this);
    m.addEventListener<&TowerAttView::onSelectChange>(E::ATT_SELECT_CHANGE, this);
    mListening = true;
}

void TowerAttView::removeAllGlobalEventHandler() {
    BaseViewT102::removeAllGlobalEventHandler();
    if (!mListening) {
        return;
    }
    mListening = false;
    using E = TowersManager::LocalEvent;
    // Uses find, not get, so that removal also works when the manager is not there.
    if (auto* m = app().modules().find<TowersManager>()) {
        m->removeEventListener<&TowerAttView::showStars>(E::CUR_STAR_CHANGE, this);
        m->removeEventListener<&TowerAttView::showFight>(E::ATT_FIGHT_NUM_CHANGE, this);
        m->removeEventListener<&TowerAttView::showOwned>(E::MY_ATT_CHANGE, this);
        m->removeEventListener<&TowerAttView::onAttChange>(E::ATT_CHANGE, this);
        m->removeEventListener<&TowerAttView::onSelectChange>(E::ATT_SELECT_CHANGE, this);
    }
}

// Brings the row of a position into view. With 20 entries there are 10 rows: position 5 is in row
// 3 and jumps to the top, position 13 is in row 7 and jumps to the bottom. Position 9 is in row 5
// and scrolls by 3 row heights, which leaves row 4 visible above it.
void TowerAttView::scrollShopTo(int64_t position) {
    const int64_t row = (position + 1) / 2;
    const double rowHeight = mShopTemplate->getSize().height + kRowGap;
    const int64_t rows = int64_t(towers().getAttShopArr().size() + 1) / 2;
    if (row <= 3) {
        mGvShop->jumpToTop();
    } else if (row >= rows - 3) {
        mGvShop->jumpToBottom();
    } else {
        mGvShop->scrollTo({0, double(row - 2) * rowHeight}, false);
    }
}

void TowerAttView::fillShopGrid(bool markEffect) {
    // The mark is set before the reload so that onShopEnter can use it for the selected cell. It
    // stays set until that cell enters; passing false does not clear it.
    if (markEffect) {
        mEffectMark = true;
    }
    mGvShop->setItemCount(towers().getAttShopArr().size());
    mGvShop->reloadData();
}

engine::Widget::Ptr TowerAttView::shopCell(int64_t position) const {
    return position >= 1 && mGvShop ? mGvShop->getCell(size_t(position - 1)) : nullptr;
}

void TowerAttView::onShopEnter(const engine::WidgetEvent& e) {
    if (!e.item || e.index < 0) {
        return;
    }
    const int64_t position = e.index + 1;
    // A reused cell may still be fading from its earlier entry, so the flash is ended before the
    // new filling.
    stopFlash(e.item);
    fillShopCell(e.item, position);
    if (mEffectMark && position == towers().getAttSelect()) {
        mEffectMark = false;
        flash(e.item);
    }
}

void TowerAttView::onShopLeave(const engine::WidgetEvent& e) {
    if (!e.item) {
        return;
    }
    ThingTipIcon::hide(e.item);
    // fillShopCell does not hide the button for unselected entries, so it is hidden here before
    // the cell serves another position.
    show(towerAttViewPart(e.item, "btnLevUp"), false);
    // The icon may already have moved to another cell; the parent check keeps it there.
    if (e.index + 1 == towers().getAttSelect() && mSelect && mSelect->getParent() == e.item.get()) {
        mSelect->removeFromParent();
    }
}

void TowerAttView::fillShopCell(const engine::Widget::Ptr& cell, int64_t position) {
    const TowerAttVo* a = attAt(position);
    if (!a) {
        return;
    }
    if (auto txt = cell->seek<engine::RichLabel>("txtAtt")) {
        txt->setText(fmt::format(fmt::runtime(TowerConst::ATT_COLOR), a->getAttName(),
                                 AttConst::autoConvertAttValueStr(a->getAttKey(), double(a->getAttValue()))));
    }
    if (auto lev = cell->seek<engine::Label>("txtLev")) {
        lev->setText(std::to_string(a->getLevel()) + LanguageUtil::getLanguage(kLevelText));
    }
    if (auto icon = cell->seek<engine::Picture>("attIcon")) {
        icon->loadTexture(URLManager::getAttIconURL(std::to_string(a->getAttKey())));
        icon->sizeToImage();
    }
    cell->setParam(kIndexParam, position);
    // Cells are reused: a binding of an earlier filling goes first.
    unbindEvent(cell, engine::WidgetEvents::Clicked);
    // The handler is bound to the cell itself, so it holds a weak pointer; a shared one could keep
    // the cell alive through its own handler.
    bindEvent(cell, engine::WidgetEvents::Clicked, [this, w = std::weak_ptr(cell)](const engine::WidgetEvent&) {
        if (auto c = w.lock()) {
            onCellPressed(c);
        }
    });
    if (auto btn = towerAttViewPart(cell, "btnLevUp")) {
        unbindEvent(btn, engine::WidgetEvents::Clicked);
        bindEvent<&TowerAttView::onLevUp>(btn, engine::WidgetEvents::Clicked);
    }
    auto open = towerAttViewPart(cell, "WtOpen");
    auto lock = towerAttViewPart(cell, "WtLock");
    auto max = towerAttViewPart(cell, "WtMax");
    // Three states: open at the highest level, open with a star price, and locked. Locked wins
    // over the highest level: with a required floor of 30 and a current floor of 20 the lock shows
    // even if no more stars are needed.
    if (a->isOpen() && a->isMaxLevel()) {
        show(max, true);
        show(open, false);
        show(lock, false);
        ThingTipIcon::hide(cell);
    } else if (a->isOpen()) {
        show(max, false);
        show(open, true);
        show(lock, false);
        if (auto need = cell->seek<engine::Label>("txtLevStarNum")) {
            need->setText(std::to_string(a->getNeedStar()));
        }
        showRedPoint(cell, *a);
    } else {
        ThingTipIcon::hide(cell);
        show(max, false);
        show(open, false);
        show(lock, true);
        // A locked attribute can already have a level; it then gets its own text and no lock icon.
        const bool levelled = a->getLevel() > 0;
        show(towerAttViewPart(cell, "iconLock"), !levelled);
        if (auto txt = cell->seek<engine::Label>("txtLock")) {
            txt->setText(LanguageUtil::getLanguage(levelled ? kLockLevelledText : kLockText, towers().getMaxFloor(),
                                                   a->getFloorStar()));
        }
    }
    // Comes last because applySelection hides the red point that the open branch may just have
    // shown.
    if (position == towers().getAttSelect()) {
        applySelection(cell);
    }
}

void TowerAttView::showRedPoint(const engine::Widget::Ptr& cell, const TowerAttVo& vo) {
    if (towers().isRedPointForAttItem(vo)) {
        ThingTipIcon::show(cell, kRedX, kRedY);
    } else {
        ThingTipIcon::hide(cell);
    }
}

// Marks a cell as selected, or looks the cell up when none is given. The attribute is read from
// the manager's selection, not from the cell, so a caller must pass only the cell of the selected
// position. Without a cell nothing happens; the search timer covers that case on opening.
void TowerAttView::applySelection(const engine::Widget::Ptr& given) {
    const int64_t selected = towers().getAttSelect();
    engine::Widget::Ptr cell = given ? given : shopCell(selected);
    if (!cell || !mSelect) {
        return;
    }
    auto icon = towerAttViewPart(cell, "iconLevUp");
    if (icon) {
        icon->stopAllActions();
    }
    ThingTipIcon::hide(cell);
    // The one icon is taken from its old parent before it is added here; if it already hangs in
    // this cell it is left alone.
    if (mSelect->getParent() != cell.get()) {
        mSelect->removeFromParent();
        mSelect->setPosition(0, 0);
        cell->addChild(mSelect);
    }
    const TowerAttVo* a = attAt(selected);
    if (!a) {
        return;
    }
    auto btn = towerAttViewPart(cell, "btnLevUp");
    if (a->isMaxLevel() || !a->isOpen()) {
        show(btn, false);
        show(icon, false);
        // Only a locked attribute gives the toast; one at its highest level just loses its button
        // and icon.
        if (!a->isOpen()) {
            app().modules().get<Message>().show(LanguageUtil::getLanguage(kLockToast, a->getFloorStar()));
        }
        return;
    }
    show(btn, true);
    // The button shows for every open attribute below the highest level, the breathing icon only
    // when the stars suffice: at a price of 5 it shows with 5 stars and is hidden with 4.
    if (icon && a->getNeedStar() <= towers().getCurStar()) {
        icon->setVisible(true);
        // Each run of the animation starts from the same height, wherever a stopped one left the
        // icon.
        icon->setPosition(icon->getPositionX(), kIconY);
        UIAnim::playNodeAnim(UIDefine::NODE_ANIM_BREATHING, icon, NodeAnimParam{1.0});
    } else {
        show(icon, false);
    }
}

void TowerAttView::onCellPressed(const engine::Widget::Ptr& cell) {
    const int64_t position = cell->getParamInt(kIndexParam);
    const int64_t previous = towers().getAttSelect();
    if (position == previous) {
        return;
    }
    // The old cell is cleaned up before setAttSelect replaces the position it is found by. Its red
    // point is worked out again because applySelection had hidden it.
    if (auto old = shopCell(previous)) {
        show(towerAttViewPart(old, "btnLevUp"), false);
        if (auto icon = towerAttViewPart(old, "iconLevUp")) {
            icon->stopAllActions();
        }
        if (const TowerAttVo* a = attAt(previous)) {
            showRedPoint(old, *a);
        }
    }
    towers().setAttSelect(position);
}

// The event carries no arguments, and neither stars nor levels are changed here.
void TowerAttView::onLevUp() { towers().dispatchEvent(TowersManager::LocalEvent::ATT_LEV_UP); }

void TowerAttView::showStars() {
    mTxtStarNum->setText(std::to_string(towers().getCurStar()));
    // Visible cells are enough: the others get their red point from fillShopCell when they enter.
    for (size_t index : mGvShop->getVisibleIndices()) {
        const TowerAttVo* a = attAt(int64_t(index) + 1);
        auto cell = mGvShop->getCell(index);
        if (a && cell) {
            showRedPoint(cell, *a);
        }
    }
}

void TowerAttView::showFight() {
    mTxtFightNum->setText(std::to_string(towers().getAttFightNum()));
    const double width = mTxtFightNum->getSize().width;
    // The first call only stores the width. Later ones move the group left by kFightShift times
    // the growth, so going from 80 to 100 shifts it by 20 times that factor, and a shorter number
    // moves it back.
    if (mFightWidth) {
        const double change = width - *mFightWidth;
        mWtFight->setPosition(mWtFight->getPositionX() - kFightShift * change, mWtFight->getPositionY());
    }
    mFightWidth = width;
}

void TowerAttView::showOwned() {
    const auto& owned = towers().getMyAttArr();
    // An empty list returns before the grid is touched, so its item count stays as it was.
    if (owned.empty()) {
        mWtAtt->setVisible(false);
        mWtNoAtt->setVisible(true);
        return;
    }
    mWtAtt->setVisible(true);
    mWtNoAtt->setVisible(false);
    mGvAttr->setDirection(owned.size() > kFixedOwned ? engine::ScrollView::Direction::Vertical
                                                     : engine::ScrollView::Direction::None);
    mGvAttr->setItemCount(owned.size());
    mGvAttr->reloadData();
}

void TowerAttView::onOwnedEnter(const engine::WidgetEvent& e) {
    const auto& owned = towers().getMyAttArr();
    // The list is fetched afresh and may be shorter than the count the grid was given, hence the
    // upper bound.
    if (!e.item || e.index < 0 || size_t(e.index) >= owned.size()) {
        return;
    }
    const TowerAttVo& a = *owned[size_t(e.index)];
    if (auto name = e.item->seek<engine::Label>("txtName")) {
        name->setText(a.getAttName());
    }
    if (auto value = e.item->seek<engine::Label>("txtValue")) {
        value->setText(AttConst::autoConvertAttValueStr(a.getAttKey(), double(a.getAttValue())));
    }
    e.item->setParam(kAttKeyParam, a.getAttKey());
}

void TowerAttView::startSearch() {
    // Ends a running search first, so at most one timer exists and mSearch names it.
    stopSearch();
    mSearch = setTimer(kSearchPeriod, [this] { search(); });
}

void TowerAttView::stopSearch() {
    if (mSearch) {
        killTimer(*mSearch);
        mSearch.reset();
    }
}

// Runs on each timer tick until a visible cell carries the selected position, then applies the
// selection and ends the timer. A cell that has not been filled has no position yet and is passed
// over.
void TowerAttView::search() {
    const int64_t selected = towers().getAttSelect();
    for (size_t index : mGvShop->getVisibleIndices()) {
        auto cell = mGvShop->getCell(index);
        if (cell && cell->hasParam(kIndexParam) && cell->getParamInt(kIndexParam) == selected) {
            applySelection(cell);
            stopSearch();
            return;
        }
    }
}

void TowerAttView::flash(const engine::Widget::Ptr& cell) {
    auto node = towerAttViewPart(cell, "effectNode");
    if (!node) {
        return;
    }
    node->setVisible(true);
    // An earlier fade is stopped before the opacity is raised, or it would go on lowering it.
    // After the fade the node stays visible at opacity 0 until stopFlash hides it.
    node->stopAllActions();
    node->setOpacity(1);
    TweenOptions fade;
    fade.alpha = 0;
    TweenLite::to(node, kFlashSeconds, std::move(fade));
}

void TowerAttView::stopFlash(const engine::Widget::Ptr& cell) {
    if (auto node = towerAttViewPart(cell, "effectNode")) {
        node->stopAllActions();
        node->setVisible(false);
    }
}
