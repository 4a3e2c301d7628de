/*
 * Draws one item as a cell with frame, icon, count and marks, and answers taps and long touches on
 * it. Item data comes in through setDataByPropsVo, which passes the catalogue record on to
 * setDataByPropsBaseVo; that draws the pictures and ends in showLooks, which the display switches
 * call too. A tap opens the buy window when a buy area is set, otherwise the tips or the callback,
 * depending on the trigger. A cell is either built for a pool, attached to a parent and given back
 * with cache, or made with a parent and run through setUp and destroy.
 */
#include "game/tip/PropsGrid.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/NumberText.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/WidgetEvent.h"
#include "core/common/ScriptError.h"
#include "game/props/PropsConst.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/scene/URLManager.h"
#include "core/ui/UI.h"
#include "game/tip/PropsTipsConst.h"
#include "game/tip/TipHooks.h"
#include "game/tip/TipsHelper.h"
#include "game/tip/view/PropsBuyAreaView.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/role/model/RoleManager.h"

namespace {

// The registry name of the window a widget lies in: the nearest "View" parameter upwards.
std::optional<std::string> windowOf(const engine::Widget* w) {
    // The search starts at the widget itself, so a window's own root widget finds its own name. A
    // null widget gives nothing.
    for (; w != nullptr; w = w->getParent()) {
        if (w->hasParam("View")) {
            return w->getParamString("View");
        }
    }
    return std::nullopt;
}

// Laying out an unchanged text again leaves the label as it is: skipped for a label without
// wrapping that has the size of its text.
void setCountText(engine::Label& label, std::string text) {
    if (!label.isWrapping() && label.getText() == text && label.getSize() == label.getContentSize()) {
        return;
    }
    label.setText(std::move(text));
}

} // namespace

// Builds the path and loads the texture just when the key differs from the last one or the picture
// no longer shows the remembered path. The second test catches a texture that was changed from
// elsewhere.
template <class MakePath>
void PropsGrid::showPath(engine::Picture& picture, ShownPath& shown, int64_t of, MakePath makePath) {
    if (shown.of == of && picture.getTexture() == shown.path) {
        return;
    }
    shown.path = makePath(of);
    shown.of = of;
    picture.loadTexture(shown.path);
}

// The pooled form is complete at once but has no parent; attach puts it into one later.
PropsGrid::PropsGrid(CellReturn& pool) : mPool(&pool) {
    PropsGrid::configUI();
    bindTouches();
}

// This form has no widgets until setUp runs. It has no pool either, so cache does nothing on it.
PropsGrid::PropsGrid(AppContext& ctx, engine::Widget::Ptr parent) : mCtx(&ctx), mParent(std::move(parent)) {}

PropsGrid::~PropsGrid() = default;

void PropsGrid::setUp() {
    configUI();
    mParent->addChild(mUI);
    bindTouches();
}

// The null checks let this run on a cell that was never set up. The handlers capture this, so they
// are taken off the icon area before it leaves the parent.
void PropsGrid::destroy() {
    mLongTouch.reset();
    if (mIconArea) {
        for (const char* e :
             {engine::WidgetEvents::Clicked, engine::WidgetEvents::TouchBegan, engine::WidgetEvents::TouchEnded,
              engine::WidgetEvents::TouchLeaved, engine::WidgetEvents::TouchCancelled}) {
            mIconArea->disconnectAll(e);
        }
    }
    if (mUI) {
        mUI->removeFromParent();
    }
}

// Builds the widgets hidden, save for the two areas and the step label, which shows with its
// badge. The order within the icon area is frame 1, icon 2, the count, level and step mark 3, top
// mask 4 and effect 5, so the mask covers the texts and the effect lies over everything. The count
// sits at the bottom right and the level at the top left.
void PropsGrid::configUI() {
    mUI = engine::Widget::create("propsGrid");
    mUI->setSize({kCellSize, kCellSize});
    mIconArea = engine::Widget::create("iconArea");
    mIconArea->setSize({kCellSize, kCellSize});
    mUI->addChild(mIconArea);
    const engine::Vector2 centre{kCellSize / 2, kCellSize / 2};
    mQuality = engine::Picture::create("imgQuality");
    mQuality->setAnchorPoint({0.5, 0.5});
    mQuality->setPosition(centre);
    mQuality->setSize({kCellSize, kCellSize});
    mQuality->setVisible(false);
    mIconArea->addChild(mQuality, 1);
    mIcon = engine::Picture::create("imgIcon");
    mIcon->setAnchorPoint({0.5, 0.5});
    mIcon->setPosition(centre);
    mIcon->setSize({80, 80});
    mIcon->setVisible(false);
    mIconArea->addChild(mIcon, 2);
    mLblNum = engine::Label::create("lblNum");
    mLblNum->setAnchorPoint({1, 1});
    mLblNum->setPosition({kCellSize - 4, kCellSize - 2});
    mLblNum->setVisible(false);
    mIconArea->addChild(mLblNum, 3);
    mTopMask = engine::Picture::create("imgTopMask");
    mTopMask->setSize({kCellSize, kCellSize});
    mTopMask->setVisible(false);
    mIconArea->addChild(mTopMask, 4);
    mLblLv = engine::Label::create("lblLv");
    mLblLv->setAnchorPoint({0, 0});
    mLblLv->setPosition({4, 2});
    mLblLv->setVisible(false);
    mIconArea->addChild(mLblLv, 3);
    mEffect = engine::Picture::create("imgEffect");
    mEffect->setAnchorPoint({0.5, 0.5});
    mEffect->setPosition(centre);
    mEffect->setSize({kCellSize, kCellSize});
    mEffect->loadTexture("common2.PropQualityEffect.png");
    mEffect->setVisible(false);
    mIconArea->addChild(mEffect, 5);
    // The equipment step mark, at the top-right corner: a badge holding the star count.
    mStep = engine::Picture::create("imgStep");
    mStep->setAnchorPoint({1, 0});
    mStep->setPosition({kCellSize - 2, 2});
    mStep->setSize({kStepMarkWidth, kStepMarkHeight});
    mStep->loadTexture("common2.EquipStepBg.png");
    mStep->setVisible(false);
    mIconArea->addChild(mStep, 3);
    mLblStep = engine::Label::create("lblStep");
    mLblStep->setAnchorPoint({0.5, 0.5});
    mLblStep->setPosition({kStepMarkWidth / 2, kStepMarkHeight / 2});
    mStep->addChild(mLblStep);
    // Under the icon area, drawn behind it.
    mShadow = engine::Picture::create("imgShadow");
    mShadow->setAnchorPoint({0.5, 0.5});
    mShadow->setPosition({centre.x, kCellSize - 4});
    mShadow->setSize({kCellSize, 20});
    mShadow->loadTexture("common2.PropShadow.png");
    mShadow->setVisible(false);
    mUI->addChild(mShadow, -1);
}

// Like the other switches, this just stores the choice and lets showLooks work out what is
// visible, so it may be called before or after the item is set.
void PropsGrid::setIsShowEffect(bool show) {
    mIsShowEffect = show;
    showLooks();
}

void PropsGrid::setIsShowShadow(bool show) {
    mIsShowShadow = show;
    showLooks();
}

void PropsGrid::setIsShowLvLabel(bool show) {
    mIsShowLvLabel = show;
    showLooks();
}

void PropsGrid::setIsShowEquipStep(bool show) {
    mIsShowEquipStep = show;
    showLooks();
}

void PropsGrid::setBgStyle(int style) {
    if (style == mBgStyle) {
        return;
    }
    mBgStyle = style;
    // The frame shown is of the old style: drawn anew.
    mShownQuality = {};
    // An empty cell has no frame to draw; the new style is used when the next item is set.
    if (mVo) {
        showQualityFrame();
    }
}

void PropsGrid::showQualityFrame() {
    // The key is the colour alone while the path also holds the style, which is why setBgStyle
    // must clear mShownQuality. Colour 4 with style 2 gives "common2.PropQualityBg4_2.png".
    showPath(*mQuality, mShownQuality, mVo->getColor(), [style = mBgStyle](int64_t colour) {
        return "common2.PropQualityBg" + numberToText(colour) + "_" + numberToText(style) + ".png";
    });
}

// The star count of the catalogue, through the hook the bag installs; no mark without one.
void PropsGrid::showEquipStep() {
    // Stays 0, which hides the mark, when the switch is off, when there is no item, when it is not
    // role equipment or when no hook is installed.
    int64_t stars = 0;
    if (mIsShowEquipStep && mVo && mVo->getIsRoleEquip()) {
        AppContext& ctx = mCtx ? *mCtx : AppContext::current();
        const TipHooks* hooks = ctx.modules().find<TipHooks>();
        stars = hooks && hooks->getEquipStar ? hooks->getEquipStar(mVo->getTid()) : 0;
    }
    mStep->setVisible(stars > 0);
    if (stars > 0) {
        setCountText(*mLblStep, numberToText(stars));
    }
}

void PropsGrid::setEquipSource(int64_t playerId, int sourceType) {
    mEquipPlayerId = playerId;
    mEquipSourceType = sourceType;
}

void PropsGrid::setTouchEnabled(bool enabled) {
    mIconArea->setTouchEnabled(enabled);
    if (!enabled) {
        // A touch that began before the switch must not end as a long touch, so its timer is
        // dropped.
        mLongTouch.reset();
    }
}

// The looks that follow the item shown and the switches.
void PropsGrid::showLooks() {
    // The widgets may not exist yet, as the switches can be set before setUp; setUp itself does
    // not call this.
    if (!mEffect) {
        return;
    }
    mEffect->setVisible(mIsShowEffect && mVo != nullptr);
    mShadow->setVisible(mIsShowShadow && mVo != nullptr);
    // The level label needs the switch, role equipment and a minimum level above 0: level 30 shows
    // "Lv.30", level 0 shows nothing.
    const bool lv = mIsShowLvLabel && mVo && mVo->getIsRoleEquip() && mVo->getMinLv() > 0;
    mLblLv->setVisible(lv);
    if (lv) {
        setCountText(*mLblLv, "Lv." + numberToText(mVo->getMinLv()));
    }
    showEquipStep();
}

void PropsGrid::setIsShowTopMask(bool show) {
    if (mTopMask) {
        mTopMask->setVisible(show);
    }
}

bool PropsGrid::getIsShowTopMask() const { return mTopMask && mTopMask->isVisible(); }

// A touch starts the long-touch timer, and lifting, leaving or cancelling drops it, so the timer
// fires just for a touch that stays. Each handler checks the token first, because the icon area is
// shared and may outlive the cell object.
void PropsGrid::bindTouches() {
    mIconArea->setTouchEnabled(true);
    auto token = lifetimeToken();
    mIconArea->connect(engine::WidgetEvents::TouchBegan, [this, token](const engine::WidgetEvent&) {
        if (!token.expired()) {
            onTouchBegan();
        }
    });
    for (const char* e :
         {engine::WidgetEvents::TouchEnded, engine::WidgetEvents::TouchLeaved, engine::WidgetEvents::TouchCancelled}) {
        mIconArea->connect(e, [this, token](const engine::WidgetEvent&) {
            if (!token.expired()) {
                mLongTouch.reset();
            }
        });
    }
    mIconArea->connect(engine::WidgetEvents::Clicked, [this, token](const engine::WidgetEvent&) {
        // A touch that was held long is not also a tap.
        if (!token.expired() && !mLongTouched) {
            onClickShowAreaHandler();
        }
    });
}

void PropsGrid::onTouchBegan() {
    // Cleared at the next touch and not at the end of this one, so that a click reported after a
    // long touch still finds the flag set and is ignored.
    mLongTouched = false;
    Timer& timer = (mCtx ? *mCtx : AppContext::current()).game().timer();
    mLongTouch = TimerHandle(timer, timer.delayCallback(kLongTouchSeconds, &PropsGrid::onLongTouch, this));
}

// The flag is set before the handler runs, so whatever the handler opens, the click that may
// follow is not taken as a tap.
void PropsGrid::onLongTouch() {
    mLongTouch.reset();
    mLongTouched = true;
    onLongTouchAreaHandler();
}

// Gives a pooled cell back. The link from the list cell goes first, then the item, callback and
// looks are put back to their defaults, and the pool gets the cell last, since from then on
// another user may take it.
void PropsGrid::cache() {
    if (!mPool) {
        return;
    }
    if (engine::Widget* cell = mUI->getParent()) {
        // The parent may hold no link or one to another item cell; only a link to this one is
        // removed. If it stayed, findItem would still hand out this cell after it went back to the
        // pool.
        if (findItem(*cell) == this) {
            cell->removeParam(kCellParam);
        }
    }
    // The next user takes a plain cell: no item, no callback, nothing of this user's looks.
    PropsGrid::reset();
    // Cleared separately, as reset leaves the buy area and the display switches alone.
    mBuyArea.reset();
    // A fresh cell's place: the holder's origin.
    mUI->setPosition(0, 0);
    mUI->setScale(1);
    mUI->setOrder(0);
    mUI->setOpacity(1);
    mUI->setSwallowTouches(true);
    mIconArea->setSwallowTouches(true);
    // The switches are written directly, without their setters, so the looks are worked out once
    // by the showLooks call below.
    mIsShowNumLabel = true;
    mIsShowEquipCom = false;
    mIsShowAuctionIcon = false;
    mIsShowEffect = false;
    mIsShowShadow = false;
    mIsShowLvLabel = true;
    mIsShowAccessBtn = true;
    mIsShowEquipStep = true;
    // Goes through the setter, which also forgets the frame drawn in the old style. No frame is
    // drawn here, because reset has already removed the item.
    setBgStyle(kDefaultBgStyle);
    mEquipPlayerId = 0;
    mEquipSourceType = 0;
    mIconArea->setTouchEnabled(true);
    showLooks();
    mPool->giveBack(*this);
}

// Calling this again for the same list cell returns the item cell it already holds. Otherwise one
// is taken with the current context and linked to the list cell by a parameter, which findItem
// reads and cache removes.
PropsGrid& PropsGrid::getItem(const engine::Widget::Ptr& listCell) {
    GAME_ASSERT(listCell != nullptr, "PropsGrid::getItem needs a list cell");
    if (PropsGrid* held = findItem(*listCell)) {
        return *held;
    }
    PropsGrid& grid = getItem(AppContext::current(), listCell);
    // The token travels with the raw pointer, so a link to a destroyed item cell reads as none.
    listCell->setParamObject(kCellParam, std::make_shared<CellRef>(CellRef{&grid, grid.lifetimeToken()}));
    return grid;
}

PropsGrid* PropsGrid::findItem(const engine::Widget& listCell) {
    auto ref = listCell.getParamObject<CellRef>(kCellParam);
    return ref && !ref->token.expired() ? ref->grid : nullptr;
}

void PropsGrid::setDataByPropsVo(std::shared_ptr<const PropsVo> item, std::optional<int> tipsSource,
                                 std::optional<int> trigger, MoveCallback callback) {
    // A null item is allowed: the record is then null too and the cell is shown empty.
    const PropsBaseVo* base = item ? item->getBaseVo() : nullptr;
    std::optional<int64_t> num;
    // A single item shows no number: a count of 1 leaves num empty, a count of 5 shows 5.
    if (item && mIsShowNumLabel && item->getCount() > 1) {
        num = item->getCount();
    }
    setDataByPropsBaseVo(base, num, tipsSource, trigger);
    // Kept so that the tips get the item itself and the record inside it lives on while mVo points
    // there. It is moved only after its record and count have been read.
    mItem = std::move(item);
    mCallback = std::move(callback);
}

void PropsGrid::setTriggerType(std::optional<int> trigger, MoveCallback callback) {
    mTrigger = trigger;
    mCallback = std::move(callback);
}

// Switching on does not bring a hidden number back by itself; it appears when an item is next set.
void PropsGrid::setIsShowNumLabel(bool show) {
    mIsShowNumLabel = show;
    if (!show) {
        mLblNum->setVisible(false);
    }
}

void PropsGrid::setOrder(int order) { mUI->setOrder(order); }

void PropsGrid::setScale(double scale) { mUI->setScale(scale); }

// With a buy area a tap asks for a purchase instead of opening the tips. Switching it off drops
// the stored callback, and the other arguments are then ignored. The owner is the window whose
// closing makes a late confirmation void.
void PropsGrid::setIsShowBuyArea(bool on, int currencyType, std::vector<int64_t> prices, BuyCallback callback,
                                 const View* owner, std::optional<int64_t> most, std::any extra) {
    if (!on) {
        mBuyArea.reset();
        return;
    }
    mBuyArea = BuyArea{currencyType,
                       std::move(prices),
                       std::move(callback),
                       owner,
                       owner ? owner->lifetimeToken() : LifetimeToken(),
                       most,
                       std::move(extra)};
}

void PropsGrid::onClickShowAreaHandler() {
    if (!mBuyArea) {
        onTap();
        return;
    }
    // The item comes first, then the bare record. Without either the id is 0 and the tap does
    // nothing.
    const int64_t tid = mItem ? mItem->getTid() : (mVo ? mVo->getTid() : 0);
    if (tid == 0) {
        return;
    }
    // The request takes copies from the area, because the cell may go back to the pool or get
    // another buy area while the buy window is still open.
    const BuyArea& area = *mBuyArea;
    PropsBuyAreaView::Request request;
    request.tid = tid;
    request.currencyType = area.currencyType;
    // Only the first price is used as the unit price; an empty list gives 0.
    request.unitPrice = area.prices.empty() ? 0 : area.prices.front();
    request.most = area.most;
    // Checked when the player confirms: the window may have closed since the tap.
    request.onConfirm = [callback = area.callback, owner = area.owner, token = area.ownerToken, tid,
                         currency = area.currencyType, extra = area.extra](int64_t count) {
        // The token is tested before the owner is touched, as the pointer may dangle once the
        // window is destroyed. A buy area set without an owner therefore never reaches its
        // callback.
        if (!callback || token.expired() || !owner || !owner->isShow()) {
            return;
        }
        callback(tid, count, currency, extra);
    };
    (mCtx ? *mCtx : AppContext::current()).game().ui().open(PropsBuyAreaView::kModuleName, nullptr, request);
}

// Tap and hold share two actions, the tips and the callback, and the trigger decides which gets
// which. With LongTouch a tap runs the callback; with another trigger, or none, a tap opens the
// tips.
void PropsGrid::onTap() {
    if (mTrigger == PropsConst::GridTipsTriggerType::LongTouch) {
        if (mCallback) {
            mCallback();
        }
    } else {
        openTips();
    }
}

// The mirror of onTap: what the tap does not do, the hold does.
void PropsGrid::onHeld() {
    if (mTrigger == PropsConst::GridTipsTriggerType::LongTouch) {
        openTips();
    } else if (mCallback) {
        mCallback();
    }
}

void PropsGrid::openTips() {
    if (!mItem && !mVo) {
        return;
    }
    std::shared_ptr<const PropsVo> item = mItem;
    // A cell set from a bare record has no item, so a temporary one is built around the record;
    // the type checks below need it.
    if (!item) {
        auto made = std::make_shared<PropsVo>();
        made->setBaseData(*mVo);
        item = std::move(made);
    }
    if (item->getIsRoleEquip()) {
        TipsConst::NormalEquipsData data;
        data.item = std::move(item);
        data.tipsSource = mTipsSource.value_or(0);
        data.playerId = mEquipPlayerId;
        data.sourceType = mEquipSourceType;
        data.isShowAccessBtn = mIsShowAccessBtn;
        TipsHelper::showTips(TipsConst::TipsType::NormalEquips, mIconArea, data);
        return;
    }
    TipsConst::NormalPropsData data;
    // Passes the real item, which is null for a cell set from a bare record; tid then names what
    // to show. The equipment branch above passes the temporary item instead.
    data.item = mItem;
    data.tid = item->getTid();
    data.tipsSource = mTipsSource.value_or(0);
    data.isShowAccessBtn = mIsShowAccessBtn;
    TipsHelper::showTips(PropsConst::getPropsTipsTypeByVo(*item), mIconArea, data);
}

// Shows a catalogue record, or clears the cell for null. The record is kept as a plain pointer, so
// it must live as long as the cell shows it. Whether a count appears depends on num alone.
void PropsGrid::setDataByPropsBaseVo(const PropsBaseVo* vo, std::optional<int64_t> num, std::optional<int> tipsSource,
                                     std::optional<int> trigger) {
    mVo = vo;
    mTipsSource = tipsSource;
    mTrigger = trigger;
    mQuality->setVisible(vo != nullptr);
    mIcon->setVisible(vo != nullptr);
    if (vo) {
        AppContext& ctx = mCtx ? *mCtx : AppContext::current();
        // The icon can differ by the sex of the role, so it is read anew for each record set.
        const int sex = ctx.modules().get<RoleManager>().getRoleBaseVo().getSex();
        showQualityFrame();
        showPath(*mIcon, mShownIcon, vo->getIcon(sex), [](int64_t icon) { return URLManager::getPropsIconURL(icon); });
    }
    mLblNum->setVisible(num.has_value());
    // Without a number the text is emptied too, so the hidden label does not keep the count of the
    // item before.
    setCountText(*mLblNum, num ? numberToText(*num) : std::string());
    showLooks();
}

// Empties the cell but keeps its switches and buy area, so the same user can set the next item
// without configuring it again. A pending long touch is dropped first, or it would fire on the
// emptied cell.
void PropsGrid::reset() {
    mLongTouch.reset();
    setIsShowTopMask(false);
    setDataByPropsBaseVo(nullptr);
    mItem.reset();
    mCallback = {};
}

void PropsGrid::attach(const engine::Widget::Ptr& parent) {
    parent->addChild(mUI);
    // The window name is stored on the icon area, the same widget that openTips hands to the tips.
    // A parent outside any window sets no name.
    mModule = windowOf(parent.get());
    if (mModule) {
        mIconArea->setParam("parentUIName", *mModule);
    }
}

// Returns the cell already held, or takes one when there is none or the old one has been
// destroyed. fresh tells the caller which it was, so that one-time set-up can be done on a new
// cell only.
PropsGrid& PropsGrid::CellRef::take(AppContext& ctx, const engine::Widget::Ptr& parent, bool& fresh) {
    fresh = !grid || token.expired();
    if (fresh) {
        grid = &PropsGrid::getItem(ctx, parent);
        token = grid->lifetimeToken();
    }
    return *grid;
}

// The reference is emptied afterwards, so a second call does nothing and the next take fetches a
// new cell.
void PropsGrid::CellRef::giveBack() {
    if (grid && !token.expired()) {
        grid->cache();
    }
    *this = {};
}
