/*
 * Opens, closes, caches and destroys windows by registered name. An opening makes a view or takes
 * it from the cache, clears competing windows, sets the draw order, then activates, shows and
 * animates it. A closing starts an animation whose end hides and deactivates the view, then caches
 * or destroys it. mUIList owns the loaded views and the other lists hold plain pointers, so a view
 * must leave all of them before it is freed. Handlers can call back into the manager at nearly
 * every step, which is why lookups are repeated and lists are copied before a walk.
 */
#include "core/ui/UI.h"

#include <algorithm>

#include "core/global/Game.h"
#include "core/common/AppContext.h"
#include "core/common/ProtectedCall.h"
#include "core/common/Timer.h"
#include "core/common/TweenLite.h"
#include "core/global/GameScene.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UIAnim.h"
#include "core/ui/UIList.h"
#include "core/common/ClassName.h"
#include "core/utils/LogUtil.h"
#include "engine/Engine.h"
#include "engine/app/Clock.h"
#include "engine/scene/Viewport.h"
#include "engine/ui/UISystem.h"
#include "core/global/CoreEvents.h"

namespace {

bool isFullOrHalf(int style) { return style == UIDefine::FULLSCREEN || style == UIDefine::HALF_FULLSCREEN; }

int styleOf(const UIRow& row) { return row.style.value_or(UIDefine::NONE); }

// The open-order key: the view's draw order, or its parent's.
int orderKey(const View& v) { return v.getParent() ? v.getParent()->getOrder() : v.getOrder(); }

// Compares addresses only, so it can be asked about a view that has already left the manager.
bool contains(const std::vector<View*>& list, const View* v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

} // namespace

// Marks a manager call; views destroyed meanwhile are freed when the outermost one returns.
class UI::Scope {
public:
    explicit Scope(UI& ui) : mUI(ui) { ++mUI.mDepth; }
    ~Scope() {
        // Calls nest: a handler that calls close() during openWith raises the depth to 2, and only
        // the drop from 1 to 0 frees views. Until then the outer calls may still test pointers to
        // destroyed views.
        if (--mUI.mDepth == 0) {
            mUI.releaseDestroyed();
        }
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    UI& mUI;
};

// Marks a view between its activation and its showing: a close asked meanwhile waits for the
// view to be shown, since closing a view not yet shown would leave it to be shown after.
class UI::OpeningMark {
public:
    // The entry is kept by index because a nested opening can grow mOpenings and move its
    // elements. Marks end in reverse order of their creation, so the index stays right until the
    // destructor erases the entry.
    OpeningMark(UI& ui, View& view) : mUI(ui), mAt(ui.mOpenings.size()) { mUI.mOpenings.push_back({&view}); }
    ~OpeningMark() { mUI.mOpenings.erase(mUI.mOpenings.begin() + static_cast<std::ptrdiff_t>(mAt)); }
    OpeningMark(const OpeningMark&) = delete;
    OpeningMark& operator=(const OpeningMark&) = delete;
    bool closeAsked() const { return mUI.mOpenings[mAt].closeAsked; }

private:
    UI& mUI;
    size_t mAt;
};

UI::UI(AppContext& ctx) : mCtx(ctx) {}

UI::~UI() { destroyAll(); }

void UI::destroyAll() {
    // The depth is raised by hand so that manager calls made by the views' own handlers free
    // nothing while this loop runs.
    ++mDepth;
    while (!mUIList.empty()) {
        View& v = *mUIList.begin()->second;
        pcall([&] { v.destroy(); });
        // Runs even when destroy() raised an error, so each turn takes one view out of mUIList and
        // the loop ends. If destroy() already did this, the second call finds nothing to remove.
        removeUIRef(v);
    }
    --mDepth;
    mDoomed.clear();
}

void UI::releaseDestroyed() {
    if (mDepth == 0) {
        // Freeing may destroy more (a view's destructor is the last of its code to run).
        while (!mDoomed.empty()) {
            // The batch moves to a local list first: a destructor that dooms another view then
            // appends to the emptied mDoomed, and the next turn picks it up.
            std::vector<std::unique_ptr<View>> doomed = std::move(mDoomed);
            mDoomed.clear();
        }
    }
}

bool UI::cachingApplies(const UIRow& row) const { return !row.disableCache && UIDefine::UI_CACHE_ENABLED; }

// These two views are left out of the alpha that setAllUIAlpha gives to the others.
bool UI::keepsAlpha(const std::string& name) { return name == "DebugView" || name == "GmEnterView"; }

View* UI::getUIObj(std::string_view name) const {
    auto it = mUIList.find(name);
    return it == mUIList.end() ? nullptr : it->second.get();
}

// Unlike getUIObj, this leaves out views that are loaded but hidden in the cache.
View* UI::getOpenedUI(std::string_view name) const {
    View* v = getUIObj(name);
    return v && v->isShow() ? v : nullptr;
}

bool UI::isOpened(std::string_view name) const { return getOpenedUI(name) != nullptr; }

bool UI::isCached(std::string_view name) const {
    View* v = getUIObj(name);
    return v && v->isCached();
}

// Half-full-screen windows and NPC dialogs count as well as full-screen ones.
bool UI::isFullScreenOpened() const {
    for (const auto& [name, v] : mUIList) {
        if (v->isShow() && (v->isFullScreen() || v->isHalfFullScreen() || v->isNpcDialog())) {
            return true;
        }
    }
    return false;
}

bool UI::isMutexUIEffectOpened() const {
    for (const auto& [name, v] : mUIList) {
        if (v->isShow() && v->getIsMutexWithUIEffect()) {
            return true;
        }
    }
    return false;
}

// Answers one more than the highest draw order among the shown top-level views whose row asks for
// UI_ORDER_FRAME. With none shown the result is UI_ORDER_FRAME + 1, and with that one still shown
// the next view gets UI_ORDER_FRAME + 2. The row's order decides who takes part, since the view's
// own order has already been raised.
int UI::frameOrder() const {
    int most = UIDefine::UI_ORDER_FRAME;
    for (View* v : mTopUIList) {
        const UIRow* row = mCtx.uiList().find(v->getName());
        if (v->isShow() && row && row->order == UIDefine::UI_ORDER_FRAME) {
            most = std::max(most, v->getOrder());
        }
    }
    return most + 1;
}

void UI::sendOpenListChange(const std::string& name) {
    mCtx.globalEvents().dispatchEvent(Event::OPEN_UI_LIST_CHANGE, name);
}

// Makes and sets up the view without entering it anywhere: a view that cannot be made
// leaves every list as it was.
View* UI::makeView(std::string_view name, UIRow& row, View* parent) {
    if (!row.ownActive || !row.ownDeactive) {
        std::string text = row.filename;
        // When both methods are missing, the message names active.
        text += row.ownActive ? " 模块没有实现 deactive" : " 模块没有实现 active";
        // The confirmation box "违规！" joins here with the tip service.
        std::string raised = "违规！";
        raised += text;
        error(raised);
    }
    GAME_ASSERT(row.create != nullptr, std::string(name) + " has no view class");
    ViewInit init;
    init.name = std::string(name);
    init.layout = row.layout;
    init.style = styleOf(row);
    init.disableMasterUI = row.disableMasterUI;
    init.funID = row.funID;
    std::unique_ptr<View> made = row.create(init);
    made->mManager = this;
    try {
        made->construct(parent);
    } catch (...) {
        // The half-made view is destroyed under pcall so that an error in its clean-up does not
        // replace the one being rethrown.
        pcall([&] { made->destroy(); });
        throw;
    }
    View* v = made.get();
    // The view is entered only after its set-up succeeded. The name must be free by then, because
    // emplace keeps an existing entry; openWith destroys the old instance first.
    mUIList.emplace(std::string(name), std::move(made));
    return v;
}

View* UI::openTyped(std::string_view name, const std::type_info& type, View* parent, const ViewArgs& args) {
    // The class is checked here because open<T> casts the result with static_cast. An unregistered
    // name passes through, and openWith logs it and answers null.
    if (const UIRow* row = mCtx.uiList().find(name)) {
        GAME_ASSERT(row->type != nullptr && *row->type == type,
                    "the view " + std::string(name) + " is registered for another class than " + className(type));
    }
    return openWith(name, parent, args);
}

View* UI::openWith(std::string_view name, View* parent, const ViewArgs& args) {
    Scope scope(*this);
    std::string key(name);
    log_info("open UI : " + key);
    UIRow* row = mCtx.uiList().find(name);
    if (!row) {
        log_error("ui is not exists : " + key);
        return nullptr;
    }
    const int style = styleOf(*row);

    // A closing view is finished first, then reopened from the cache.
    if (View* closing = getUIObj(name); closing && closing->mClosing) {
        finishCloseNow(*closing);
    }

    // Three cases follow: a shown view is returned as it is, a cached one is activated again, and
    // otherwise a new one is made. A hidden instance whose row no longer allows caching falls in
    // the last case and is replaced.
    View* shown = getOpenedUI(name);
    View* cached = shown ? nullptr : getUIObj(name);
    const bool fresh = !shown && (!cached || !cachingApplies(*row));
    View* made = nullptr;
    if (fresh) {
        if (cached) {
            // Caching does not apply to it any more: the old instance goes.
            destroyView(*cached);
            cached = nullptr;
        }
        made = makeView(name, *row, parent);
    }

    // Runs for a window that is already shown too, so asking for a full-screen window again still
    // clears the modals and pop-ups.
    if (isFullOrHalf(style)) {
        closeByStyle(UIDefine::MODAL);
        closeByStyle(UIDefine::MODAL_POP_UP);
        closeByStyle(UIDefine::POP_UP);
        if (const CoreHooks* hooks = coreHooks(); hooks && hooks->beforeFullScreenOpen) {
            hooks->beforeFullScreenOpen();
        }
    }
    if (shown) {
        return shown;
    }

    View* view = made ? made : cached;
    if (isFullOrHalf(style)) {
        // Closing a view can change mTopUIList, so a copy is walked and each view is looked up
        // again in the live list. The Scope above keeps views destroyed on the way allocated until
        // this call ends.
        std::vector<View*> tops = mTopUIList;
        for (View* v : tops) {
            if (v != view && v->isShow() && !v->mClosing && isFullOrHalf(v->getStyle()) && contains(mTopUIList, v)) {
                // Entered before it is closed, because close() makes no jump back for a view found
                // in this list.
                mJumpCacheList.push_back(v);
                v->closeByOtherView();
            }
        }
        // Reopening a window that is in the list cuts the list at its entry, so returning never
        // runs in a circle. With A, B and C listed, opening B leaves only A; opening A leaves
        // nothing. A window not listed cuts nothing, as find then answers the end.
        auto at = std::find(mJumpCacheList.begin(), mJumpCacheList.end(), view);
        mJumpCacheList.erase(at, mJumpCacheList.end());
        // The oldest entries go first: opening A, B, C, D and E in turn lists A to D, and A is
        // dropped to keep three.
        while (mJumpCacheList.size() > kMaxJumpCount) {
            mJumpCacheList.erase(mJumpCacheList.begin());
        }
    }
    // The closings above may have run a handler that destroyed the view.
    if (getUIObj(name) != view) {
        return nullptr;
    }

    int order;
    // A child without an order of its own, and a tab even with one, takes the parent's current
    // child count: 4 when the parent's root holds four children, 0 when the parent has no root.
    if (parent && (!row->order || style == UIDefine::TAB)) {
        order = parent->getUI() ? static_cast<int>(parent->getUI()->getChildrenCount()) : 0;
    } else if (row->order == UIDefine::UI_ORDER_FRAME) {
        if (made || !row->isCacheOpen) {
            order = frameOrder();
        } else {
            // A cached window reopened by the jump back in close() takes the order it had before,
            // in place of a new one on top. The flag serves one opening, so the next ordinary one
            // asks frameOrder() again.
            order = row->showOrder;
            row->isCacheOpen = false;
        }
    } else {
        order = row->order.value_or(0);
    }
    row->showOrder = order;
    view->setOrder(order);

    // setAllUIAlpha reaches only the views loaded at the time, so a view opened later receives the
    // alpha here.
    if (mAllUIAlpha) {
        setUIAlpha(*view, *mAllUIAlpha);
    }
    if (!made) {
        // A cached view sits under its parent again before it takes its place in the open order.
        view->attachToParent(parent);
    }
    enterOpenOrder(*view);
    // Closing into the cache does not take a view off mTopUIList, only removeUIRef does. A
    // reopened view may therefore still be listed, and walks over the list must test isShow().
    if (!parent && !contains(mTopUIList, view)) {
        mTopUIList.push_back(view);
    }

    // The branch for the same style in close() reverses these steps. Only FULLSCREEN stops the
    // scene's rendering; the other two hide the HUD and call a feature hook.
    if (style == UIDefine::FULLSCREEN) {
        if (mCtx.hasGame()) {
            if (auto vp = mCtx.game().scene().getViewport()) {
                vp->setRenderEnabled(false);
            }
        }
        mCtx.globalEvents().dispatchEvent(Event::MAIN_HIDE);
        mCtx.globalEvents().dispatchEvent(Event::FULLSCREEN_OPEN);
    } else if (style == UIDefine::HALF_FULLSCREEN) {
        mCtx.globalEvents().dispatchEvent(Event::MAIN_HIDE);
        if (const CoreHooks* hooks = coreHooks(); hooks && hooks->setAllThingVisible) {
            hooks->setAllThingVisible(false);
        }
    } else if (style == UIDefine::NPC_DIALOG) {
        mCtx.globalEvents().dispatchEvent(Event::MAIN_HIDE);
        if (const CoreHooks* hooks = coreHooks(); hooks && hooks->setNpcDialogMode) {
            hooks->setNpcDialogMode(true);
        }
    }

    bool closeAsked = false;
    {
        // While this mark exists, close() on the view only records the request, so activation and
        // showing run to their end before the view is closed.
        OpeningMark opening(*this, *view);
        if (!made) {
            view->leaveCache();
        }
        view->runActive(args);
        // The age sweep tests nothing but this time, so leaving it set would let the sweep destroy
        // an open view.
        view->mEnterCacheTime.reset();
        show(*view, args);
        // Must be read inside the block, since the mark's destructor erases the entry that holds
        // the answer.
        closeAsked = opening.closeAsked();
    }

    // The pointer is compared as well as the name: a handler may have destroyed this view and
    // opened another instance under the same name.
    const bool stays = getUIObj(name) == view && view->isShow() && !view->mClosing;
    if (stays && closeAsked) {
        // No opening animation first: the close would stop it half way and leave the root
        // where it started, and a window that never stood open sends no end of its opening.
        close(key);
    } else if (stays) {
        engine::Widget::Ptr animWidget = view->getAnimWidget();
        // The animation can outlast the view. The token is tested before the pointer is used, so a
        // freed view is never touched by the callback.
        LifetimeToken token = view->lifetimeToken();
        UIAnim::playOpenAnim(
            row->openAnim, view->getUI(),
            [view, token] {
                if (!token.expired() && !view->isDestroyed()) {
                    view->openAnimFinish();
                }
            },
            animWidget);
    }
    sendOpenListChange(key);
    // A view closing on the black screen still counts as shown, and its UI_CLOSE is to come.
    return getUIObj(name) == view && view->isShow() ? view : nullptr;
}

// Keeps the list in descending order of key, a newcomer ahead of its equals. Adding a view with
// key 20 to keys 30, 20, 10 puts it just after 30. The old entry is erased first, so a view stands
// in the list once. The key comes from the parent when there is one, so the parent must be
// attached before this call.
void UI::enterOpenOrder(View& view) {
    std::erase(mOpenedUIByOrderList, &view);
    const int key = orderKey(view);
    auto at = std::find_if(mOpenedUIByOrderList.begin(), mOpenedUIByOrderList.end(),
                           [&](View* v) { return orderKey(*v) <= key; });
    mOpenedUIByOrderList.insert(at, &view);
}

// Tells whether the view was still listed, which close() uses to announce the change only when it
// removed the entry itself.
bool UI::leaveOpenOrder(View& view) {
    auto at = std::find(mOpenedUIByOrderList.begin(), mOpenedUIByOrderList.end(), &view);
    if (at == mOpenedUIByOrderList.end()) {
        return false;
    }
    mOpenedUIByOrderList.erase(at);
    return true;
}

void UI::show(View& view, const ViewArgs& args) {
    log_info("show UI : " + view.getName());
    view.onShow(args);
    // onShow may have destroyed the view; entering it then would leave a pointer in mModalUIList
    // after removeUIRef had already cleaned it.
    if (view.isModal() && !view.isDestroyed()) {
        // Only the newest modal keeps the coloured mask; the one before it turns transparent, so
        // that masks do not darken the screen twice.
        if (!mModalUIList.empty()) {
            mModalUIList.back()->setMaskColor(engine::Color4F{0, 0, 0, 0}, false);
        }
        mModalUIList.push_back(&view);
        view.setMaskColor(UIDefine::UI_MASK_COLOR, true);
    }
}

void UI::hide(View& view) {
    log_info("hide UI : " + view.getName());
    view.runOnHide();
    if (view.isModal() && !mModalUIList.empty()) {
        mModalUIList.back()->setMaskColor(engine::Color4F{0, 0, 0, 0}, false);
        mModalUIList.pop_back();
        if (!mModalUIList.empty()) {
            mModalUIList.back()->setMaskColor(UIDefine::UI_MASK_COLOR, true);
        }
    }
}

void UI::close(std::string_view name) {
    Scope scope(*this);
    std::string key(name);
    log_info("close UI : " + key);
    View* view = getUIObj(name);
    if (!view) {
        return;
    }
    bool opening = false;
    // A view still being opened is only flagged here, and openWith carries out the close once the
    // view has been shown.
    for (Opening& o : mOpenings) {
        if (o.view == view) {
            o.closeAsked = true;
            opening = true;
        }
    }
    // A hidden view, or one whose closing already runs, is left alone, so repeated calls start no
    // second animation.
    if (opening || !view->isShow() || view->mClosing) {
        return;
    }
    const UIRow* row = mCtx.uiList().find(name);
    std::optional<int> closeAnim = row ? row->closeAnim : std::nullopt;
    // The opening slide would stop every action of its target when it completes, the black
    // screen's included: it goes first.
    if (engine::Widget::Ptr anim = view->getAnimWidget()) {
        TweenLite::killTweenOf(anim);
    }
    TweenLite::killTweenOf(view->getUI());

    // Each closing has its own number. If closing 7 was cut short and the view was reopened and
    // closed again as 8, a late callback carrying 7 no longer matches and does nothing.
    const uint64_t token = ++mCloseTokens;
    view->mCloseToken = token;
    view->mClosing = true;
    // finishCloseNow puts this colour back when it cuts the animation short.
    view->mColourBeforeClose = view->getColor();
    LifetimeToken life = view->lifetimeToken();
    UIAnim::playCloseAnim(closeAnim, view->getUI(), [this, view, life, token] {
        if (!life.expired() && !view->isDestroyed()) {
            // The callback can run long after close() has returned. Without its own Scope, a
            // nested close() of a child would be the outermost call and would free destroyed views
            // while finishClose still runs.
            Scope inner(*this);
            finishClose(*view, token);
        }
    });
    if (life.expired() || view->isDestroyed()) {
        return;
    }

    const int style = view->getStyle();
    const bool entered = mCtx.gameManager().getGameState() >= GameState::ENTER_SCENE_SUCCESS;
    // Another shown top-level view of the style; a closing view (this one on the black
    // screen) no longer counts, else the scene would stay off for good.
    auto otherShown = [&](int s) {
        return std::any_of(mTopUIList.begin(), mTopUIList.end(),
                           [&](View* v) { return v != view && v->isShow() && !v->mClosing && v->getStyle() == s; });
    };
    if (style == UIDefine::FULLSCREEN) {
        // With another full-screen window still shown, the scene stays off and MAIN_SHOW is not
        // sent. FULLSCREEN_CLOSE goes out in both cases.
        if (!otherShown(UIDefine::FULLSCREEN)) {
            if (auto vp = mCtx.hasGame() ? mCtx.game().scene().getViewport() : nullptr) {
                vp->setRenderEnabled(true);
            }
            if (entered) {
                mCtx.globalEvents().dispatchEvent(Event::MAIN_SHOW);
            }
        }
        mCtx.globalEvents().dispatchEvent(Event::FULLSCREEN_CLOSE);
    } else if (style == UIDefine::HALF_FULLSCREEN) {
        if (!otherShown(UIDefine::HALF_FULLSCREEN) && entered) {
            mCtx.globalEvents().dispatchEvent(Event::MAIN_SHOW);
        }
        if (const CoreHooks* hooks = coreHooks(); hooks && hooks->setAllThingVisible) {
            hooks->setAllThingVisible(true);
        }
        log_warn(">>>>>>>>>关闭获得界面， 显示主UI");
    } else if (style == UIDefine::NPC_DIALOG) {
        log_warn(">>>>>>>>>关闭NPC界面， 显示主UI");
        if (entered) {
            mCtx.globalEvents().dispatchEvent(Event::MAIN_SHOW);
        }
        if (const CoreHooks* hooks = coreHooks(); hooks && hooks->setNpcDialogMode) {
            hooks->setNpcDialogMode(false);
        }
    }

    // A view in the jump list was itself closed to make room for another window, so its closing
    // must not bring back an earlier one.
    if (isFullOrHalf(style) && !mJumpCacheList.empty() && !contains(mJumpCacheList, view)) {
        View* back = mJumpCacheList.back();
        mJumpCacheList.pop_back();
        // The name is copied because openWith may destroy and replace the instance behind the
        // pointer.
        std::string backName = back->getName();
        if (UIRow* backRow = mCtx.uiList().find(backName)) {
            backRow->isCacheOpen = true;
        }
        // The view being closed is by now either marked as closing or hidden, so openWith does not
        // put it into the jump list again. The window returns without its earlier arguments.
        openWith(backName, nullptr, ViewArgs());
    }

    if (getUIObj(key) == view && leaveOpenOrder(*view)) {
        sendOpenListChange(key);
    }
}

// Ends a black-screen closing at once: the animation stops and the colour comes back.
void UI::finishCloseNow(View& view) {
    // The animation is stopped before the colour is restored, or its next step could change the
    // colour again.
    TweenLite::killTweenOf(view.getUI());
    view.setColor(view.mColourBeforeClose);
    // With the view's own token the token test passes, and mClosing alone decides whether anything
    // happens.
    finishClose(view, view.mCloseToken);
}

// The completion steps of closing; a stale token (the view was reopened meanwhile) or a
// view no longer closing does nothing.
void UI::finishClose(View& view, uint64_t token) {
    if (!view.mClosing || view.mCloseToken != token) {
        return;
    }
    // Cleared before any handler runs, so a nested or late attempt to finish the same closing
    // stops at the test above.
    view.mClosing = false;
    LifetimeToken life = view.lifetimeToken();
    auto gone = [&] { return life.expired() || view.isDestroyed(); };
    // Closing a child can change the parent's child list, so a copy is walked. The view itself may
    // be destroyed by a child's handler, hence the test after each one.
    std::vector<View*> children = view.getChildren();
    for (View* c : children) {
        close(c->getName());
        if (gone()) {
            return;
        }
    }
    hide(view);
    if (gone()) {
        return;
    }
    // A slide stopped half way leaves the widget away from its resting place, and a cached view
    // would be reopened there.
    if (engine::Widget::Ptr w = view.getAnimWidget()) {
        if (std::optional<engine::Vector2> rest = view.getAnimWidgetPosition()) {
            w->setPosition(*rest);
        }
    }
    view.deactive();
    if (gone()) {
        return;
    }
    const UIRow* row = mCtx.uiList().find(view.getName());
    if (row && cachingApplies(*row)) {
        view.enterCache();
        view.detachFromParent();
        // Both sweeps read this time; mCacheSeq orders views that entered the cache within the
        // same second.
        view.mEnterCacheTime = mCtx.engine().clock().epochSeconds();
        view.mCacheSeq = ++mCacheSeq;
        startSweep();
    } else {
        // The root is handed over before destroyView, while the view can still be asked for it.
        if (engine::Widget::Ptr root = view.getUI()) {
            mCtx.engine().uiSystem().releaseLater(root);
        }
        destroyView(view);
    }
}

void UI::destroyView(View& view) { view.destroy(); }

void UI::startSweep() {
    // The first view to enter the cache starts the timer, which then serves all later ones.
    if (mTimerID) {
        return;
    }
    Timer& t = mCtx.game().timer();
    mTimerID = TimerHandle(t, t.addTimer(
                                  kSweepPeriod, [this] { update(); }, this));
}

void UI::closeByStyle(int style) {
    // Walks a copy from the last entry to the first, because close() can change the live list. The
    // contains test comes first, so a view that an earlier close destroyed is not dereferenced.
    std::vector<View*> tops = mTopUIList;
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        if (contains(mTopUIList, *it) && (*it)->isShow() && (*it)->getStyle() == style) {
            close((*it)->getName());
        }
    }
}

// Both bounds are included: 10 to 20 closes views of order 10 and of order 20, but not 21.
void UI::closeAllUIByOrderRange(int low, int high) {
    std::vector<View*> tops = mTopUIList;
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        if (contains(mTopUIList, *it) && (*it)->isShow() && (*it)->getOrder() >= low && (*it)->getOrder() <= high) {
            close((*it)->getName());
        }
    }
}

void UI::closeAllTopUI() {
    std::vector<View*> tops = mTopUIList;
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        // Views of style TOP_MASK_ALL stay open, and destroyAllTopUI spares them too.
        if (contains(mTopUIList, *it) && (*it)->isShow() && (*it)->getStyle() != UIDefine::TOP_MASK_ALL) {
            close((*it)->getName());
        }
    }
}

void UI::destroyAllTopUI() {
    Scope scope(*this);
    std::vector<View*> tops = mTopUIList;
    std::vector<std::string> kept;
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        if (!contains(mTopUIList, *it)) {
            continue;
        }
        View* v = *it;
        std::string name = v->getName();
        if (v->getStyle() == UIDefine::TOP_MASK_ALL) {
            kept.push_back(name);
            continue;
        }
        if (getUIObj(name) != v) {
            continue;
        }
        if (v->isShow()) {
            close(name);
            // The close may only have started an animation, so it is finished at once and the view
            // can be destroyed in this pass.
            if (getUIObj(name) == v && v->mClosing) {
                finishCloseNow(*v);
            }
        }
        // A view that went into the cache is still loaded at this point, and so is one that was
        // hidden from the start; both are destroyed here.
        if (getUIObj(name) == v) {
            destroyView(*v);
        }
    }
    // What the loop did not reach goes too: a loaded view stays only when it is a kept view
    // or was attached, at any depth, to one.
    std::vector<std::string> keep = kept;
    // The list grows while it is walked, so an index is used: push_back may move the elements. A
    // kept view M with life child P, which has life child Q, gives M, P, Q. The find test adds
    // each name once, so the walk ends even if children refer back to each other.
    for (size_t i = 0; i < keep.size(); ++i) {
        if (View* v = getUIObj(keep[i])) {
            for (const std::string& child : v->getLifeChildren()) {
                if (std::find(keep.begin(), keep.end(), child) == keep.end()) {
                    keep.push_back(child);
                }
            }
        }
    }
    // Destroying a view changes mUIList and may take others with it, so the search starts again
    // from the beginning after each one. The loop relies on destroyView taking the view out of the
    // map. It also removes windows that a jump back reopened during the first loop.
    for (bool again = true; again;) {
        again = false;
        for (auto& [name, v] : mUIList) {
            if (std::find(keep.begin(), keep.end(), name) == keep.end()) {
                destroyView(*v);
                again = true;
                break;
            }
        }
    }
    // Cleared last because the closings above can still add to or use the list.
    mJumpCacheList.clear();
}

void UI::removeUIRef(View& view) {
    std::erase(mTopUIList, &view);
    std::erase(mOpenedUIByOrderList, &view);
    std::erase(mJumpCacheList, &view);
    std::erase(mModalUIList, &view);
    auto it = mUIList.find(view.getName());
    // The name may already belong to a newer instance, so the entry is taken only when it holds
    // this very view.
    if (it != mUIList.end() && it->second.get() == &view) {
        // Ownership moves to mDoomed and nothing is freed yet, since the caller may still be
        // running inside one of the view's methods.
        mDoomed.push_back(std::move(it->second));
        mUIList.erase(it);
    }
}

void UI::setAllUIAlpha(double alpha) {
    // Before the first call no alpha is set, which equals no number, so the first value is applied
    // whatever it is.
    if (mAllUIAlpha == alpha) {
        return;
    }
    mAllUIAlpha = alpha;
    for (auto& [name, v] : mUIList) {
        if (!keepsAlpha(name)) {
            engine::Color4F c = v->getColor();
            c.a = static_cast<float>(alpha);
            v->setColor(c);
        }
    }
}

void UI::setUIAlpha(View& view, double alpha) {
    // Has no effect until setAllUIAlpha has been called once; afterwards it changes only the alpha
    // and leaves the other colour channels.
    if (mAllUIAlpha && !keepsAlpha(view.getName())) {
        engine::Color4F c = view.getColor();
        c.a = static_cast<float>(alpha);
        view.setColor(c);
    }
}

void UI::update() {
    Scope scope(*this);
    clearCacheUIByCount(kMaxCacheCount);
    // The count limit has run before this, so age is tested only on what it left. With SHOW_GM
    // set, a cached view expires after 20 seconds in place of 180.
    clearCacheUIByOuttime(mCtx.config().SHOW_GM ? kCacheSecondsGM : kCacheSeconds);
}

// Earliest first; equal seconds by the order of entry.
void UI::clearCacheUIByCount(size_t count) {
    Scope scope(*this);
    // The sweep runs every few seconds: within the limit it looks and allocates nothing.
    const auto sweepable = [](View& v) { return v.isCached() && !v.isShow() && v.mEnterCacheTime; };
    if (static_cast<size_t>(std::count_if(mUIList.begin(), mUIList.end(), [&](const auto& p) {
            return sweepable(*p.second);
        })) <= count) {
        return;
    }
    // The name is copied because the view behind an entry may be destroyed before its turn; name
    // and pointer together tell whether it is still the same instance.
    struct Entry {
        int64_t time;
        uint64_t seq;
        std::string name;
        View* view;
    };
    std::vector<Entry> cached;
    for (auto& [name, v] : mUIList) {
        if (sweepable(*v)) {
            cached.push_back({*v->mEnterCacheTime, v->mCacheSeq, name, v.get()});
        }
    }
    std::sort(cached.begin(), cached.end(),
              [](const Entry& a, const Entry& b) { return a.time != b.time ? a.time < b.time : a.seq < b.seq; });
    // With 35 cached views and a limit of 32, the three that entered earliest are destroyed.
    size_t remaining = cached.size();
    for (const Entry& e : cached) {
        if (remaining <= count) {
            break;
        }
        // An earlier destroy may have taken it with its parent.
        if (getUIObj(e.name) == e.view) {
            destroyView(*e.view);
        }
        // An entry that was already gone is counted too, since it no longer takes up room in the
        // cache.
        --remaining;
    }
}

void UI::clearCacheUIByOuttime(int64_t seconds) {
    Scope scope(*this);
    const int64_t now = mCtx.engine().clock().epochSeconds();
    // The limit itself does not expire a view: with 180 seconds, one cached at second 1000 stays
    // at 1180 and goes at 1181.
    const auto expired = [&](View& v) { return v.mEnterCacheTime && now - *v.mEnterCacheTime > seconds; };
    if (std::none_of(mUIList.begin(), mUIList.end(), [&](const auto& p) { return expired(*p.second); })) {
        return;
    }
    // Names are collected first because a destroy changes the map and can remove several views;
    // each is then looked up afresh.
    std::vector<std::string> names;
    for (auto& [name, v] : mUIList) {
        names.push_back(name);
    }
    for (const std::string& name : names) {
        View* v = getUIObj(name);
        if (v && expired(*v)) {
            destroyView(*v);
        }
    }
}

const CoreHooks* UI::coreHooks() const { return mCtx.modulesOrNull() ? &mCtx.modules().hooks() : nullptr; }
