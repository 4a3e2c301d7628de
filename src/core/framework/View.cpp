/*
 * Carries a piece of the interface through its life: construct loads the layout, hangs it on a
 * parent and runs the set-up hooks, active binds events and joins the global bus, deactive undoes
 * that, and destroy takes down the rest. Pointers to children serve the cache pass, while their
 * names serve destruction through the UI manager. Widget events and timers are kept as records,
 * and dropping a record ends what it stands for. The full-screen mask borrows widgets from the
 * tree and remembers where they hung, so that hiding it can put them back.
 */
#include "core/framework/View.h"

#include <algorithm>
#include <utility>

#include "core/global/Game.h"
#include "core/common/AppContext.h"
#include "core/common/ClassName.h"
#include "core/common/Timer.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/Input.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/ui/UIList.h"
#include "core/utils/LogUtil.h"
#include "engine/Engine.h"
#include "engine/ui/Picture.h"
#include "engine/ui/UISystem.h"
#include "core/global/CoreEvents.h"
#include "core/framework/NewOpenTipSource.h"

namespace {

constexpr const char* kModalBgName = "imgModalBg";
constexpr const char* kModalBgImage = "common2.Bg_15.png";
constexpr double kModalAlpha = 0.75;
constexpr int kModalBgOrder = -10;
constexpr const char* kMaskName = "FullScreenMaskView";
constexpr int kLiftedTargetOrder = 10000;

engine::UISystem& uiSystem() { return AppContext::current().engine().uiSystem(); }

// Gives null when there is no context or no game, so callers must check the result before use.
Timer* timerOrNull() {
    AppContext* ctx = AppContext::currentOrNull();
    return ctx && ctx->hasGame() ? ctx->game().timerOrNull() : nullptr;
}

UI* uiOrNull() {
    AppContext* ctx = AppContext::currentOrNull();
    return ctx && ctx->hasGame() ? ctx->game().uiOrNull() : nullptr;
}

} // namespace

// Only stores parameters. Virtual hooks called from here would not reach the subclass, so they
// wait for construct.
View::View(const ViewInit& init)
    : mName(init.name), mLayout(init.layout), mStyle(init.style), mDisableMasterUI(init.disableMasterUI),
      mFunID(init.funID) {}

// A view is taken down by `destroy`; one that never was (its construction failed) still lets
// go of what it registered. Its widget connections and timers end with their members.
View::~View() {
    if (!mDestroyed) {
        mGlobalEventHandler.removeAll();
        // The same condition under which active subscribed; the marker service holds this view as
        // a listener and must not keep it past this point.
        if (mIsActived && mFunID && *mFunID > 0) {
            subscribeNewOpenTip(false);
        }
        if (mMaskViewUI) {
            mMaskViewUI->removeFromParent();
        }
        if (mUI) {
            mUI->removeFromParent();
        }
    }
}

void View::construct(View* parent) {
    GAME_ASSERT(!mConstructed, mName + " is constructed twice");
    mConstructed = true;
    // Loading comes first because attachToParent needs the root widget to hang it in the parent's,
    // and configUI and ctor then find both the widgets and the parent in place.
    runHook(kLoadStep, "load", [this] { load(); });
    attachToParent(parent);
    configUI();
    ctor();
}

void View::destroy() {
    if (mDestroyed) {
        return;
    }
    // Set before any hook runs, so that a destroy reached again from dtor, deactive or a child
    // returns at once.
    mDestroyed = true;
    dtor();
    if (mIsActived) {
        deactive();
    }
    clearCache();
    enableUpdate(false);
    // Without a manager the child names below cannot be resolved, and the loop then destroys
    // nothing.
    UI* ui = mManager ? mManager : uiOrNull();
    if (ui) {
        ui->removeUIRef(*this);
    }
    detachFromParent();
    // A copy: each destroy changes what the manager holds.
    std::vector<std::string> lifeChildren = mLifeChildren;
    for (const std::string& name : lifeChildren) {
        // Children are found by name, not by pointer, so one that the manager no longer knows is
        // simply skipped.
        if (View* child = ui ? ui->getUIObj(name) : nullptr) {
            child->destroy();
        }
    }
    clearTimer();
    // The object lingers until the manager frees it; its clicks end now.
    mEventConnects.clear();
    mModalClick = {};
    mRootClick = {};
    unload();
}

// For a class Foo and the hook load, the text reads "Foo::load returned without running
// View::load". The base versions of the hooks set a bit in mBaseSteps to show that they ran.
void View::baseStepSkipped(const char* hook) const {
    std::string text = classNameOf(*this);
    text += "::";
    text += hook;
    text += " returned without running View::";
    text += hook;
    error(text);
}

std::string View::missingWidgetText(std::string_view name) {
    std::string text = "the widget is nil! ";
    text += name;
    return text;
}

// Loading the layout: a root under the UI system's root, named after the file and marked
// with the view's name, the file loaded into it, fitted (a tab page placed), with the modal
// background that the style asks for.
void View::load() {
    mBaseSteps |= kLoadStep;
    // An existing root is kept; unload resets mUI, which lets a later load build a new one.
    if (mUI) {
        return;
    }
    engine::UISystem& sys = uiSystem();
    mUI = engine::Widget::create(mLayout);
    sys.getRoot()->addChild(mUI);
    mUI->setParam("View", mName);
    if (mDisableMasterUI) {
        mUI->setMasterUIEnabled(false);
    }
    if (!mLayout.empty()) {
        sys.layouts().loadInto(*mUI, mLayout);
        if (const engine::Widget::Ptr& master = mUI->masterUI()) {
            master->setParam("View", mName);
        }
    }
    // Taken before fitRoot moves the root, because a tab page is placed from its layout position
    // each time it is fitted.
    mLayoutPosition = mUI->getPosition();
    fitRoot();
    if (mStyle != UIDefine::NONE && mStyle != UIDefine::CONTAINER && mStyle != UIDefine::TAB && isPopUp()) {
        setModal(true, true, 0);
    }
    // When a style meets both conditions, this call works on the picture the first one made and
    // replaces its alpha and its click handler.
    if (isModal() || isHalfFullScreen()) {
        setModal(true, mStyle == UIDefine::MODAL_POP_UP);
    }
}

// A tab page is part of its window's layout: its root keeps the size its layout gives it and
// stands where its layout puts it in the window's root, at the UI scale, so that the window's
// own buttons beside it stay within reach. Every other root covers the screen.
void View::fitRoot() {
    engine::UISystem& sys = uiSystem();
    if (mStyle != UIDefine::TAB) {
        sys.fitToScreen(*mUI);
        return;
    }
    const double s = sys.getUIScale();
    mUI->setScreenScale({s, s});
    const engine::Widget* window = mParent ? mParent->mUI.get() : nullptr;
    // During load mParent is not set yet, so a tab page first takes the other branch;
    // attachToParent fits it again once its root hangs in the window.
    if (window && mUI->getParent() == window) {
        mUI->setScreenPosition(window->convertToScreen(mLayoutPosition));
    } else {
        // Alone, it stands where it would in a window fitted to the screen.
        mUI->setScreenPosition({(sys.getLeftMargin() + mLayoutPosition.x) * s, mLayoutPosition.y * s});
    }
}

void View::unload() {
    if (!mUI) {
        return;
    }
    mUI->removeFromParent();
    mUI.reset();
    mModalBg.reset();
}

// The instance's own bindings stay; those of widgets that are gone are forgotten.
void View::unbindAllEvents() {
    // Records made while bindAllEvents ran are dropped, since the next activation makes them
    // again; keeping them would leave old bindings beside the new ones.
    std::erase_if(mEventConnects, [](const EventConnect& c) { return c.perActivation || c.widget.expired(); });
}

void View::bindAllEvents() { mBaseSteps |= kBindStep; }

void View::active(const ViewArgs&) {
    mBaseSteps |= kActiveStep;
    runHook(kBindStep, "bindAllEvents", [this] {
        // While mBindingAll is true, bindEvent marks its records as belonging to this activation.
        // The destructor puts the earlier value back even if bindAllEvents throws, so later
        // bindings are not marked by mistake.
        struct Marked {
            bool& flag;
            bool before;
            ~Marked() { flag = before; }
        } marked{mBindingAll, std::exchange(mBindingAll, true)};
        bindAllEvents();
    });
    addAllGlobalEventHandler();
    if (mFunID && *mFunID > 0) {
        // Subscribing comes first, so that a change event sent by setFlagValue can already reach
        // this view. The result needs no null check, because subscribing asserts that the service
        // exists.
        subscribeNewOpenTip(true)->setFlagValue(*mFunID, false);
    }
    mIsActived = true;
}

// Returns false, with nothing done, when the view is not active.
bool View::deactive() {
    if (!mIsActived) {
        return false;
    }
    if (mGuide) {
        // Cleared before the dispatch, so that a handler which deactivates this view again does
        // not send the event twice. The dispatch precedes the removal of the global handlers, so
        // the view's own listeners still hear it.
        mGuide = false;
        mGlobalEventHandler.bus().dispatchEvent(Event::CLOSE_GUIDE_VIEW, std::nullopt);
    }
    unbindAllEvents();
    removeAllGlobalEventHandler();
    if (mFunID && *mFunID > 0) {
        subscribeNewOpenTip(false);
    }
    mIsActived = false;
    if (mWidgetOrigin) {
        // The lock gives null if the widget is gone; the mask is then still removed, with no
        // widget to put back.
        hideFullScreenMaskView(mWidgetOrigin->widget.lock());
    }
    return true;
}

// The marker service goes before the views at shutdown: it is looked up, not remembered.
NewOpenTipSource* View::subscribeNewOpenTip(bool on) {
    AppContext* ctx = AppContext::currentOrNull();
    ModulesDefine* modules = ctx ? ctx->modulesOrNull() : nullptr;
    NewOpenTipSource* tips = modules && modules->hooks().newOpenTips ? modules->hooks().newOpenTips() : nullptr;
    if (on) {
        GAME_ASSERT(tips != nullptr, "NewOpenTipManager is not published");
        tips->addEventListener<&View::onNewOpenTipChangeHandler>(NewOpenTipSource::LocalEvent::FlagValueChange, this);
    } else if (tips) {
        tips->removeEventListener<&View::onNewOpenTipChangeHandler>(NewOpenTipSource::LocalEvent::FlagValueChange,
                                                                    this);
    }
    return tips;
}

void View::removeAllGlobalEventHandler() { mGlobalEventHandler.removeAll(); }

void View::setMaskColor(engine::Color4F, bool) {}

void View::update(double) {}

void View::onShow(const ViewArgs&) {
    mIsShow = true;
    if (mUI) {
        // Fitted again with the current screen size, margin and UI scale, which may differ from
        // those at load.
        fitRoot();
    }
    dispatchEvent(Event::UI_SHOW, ViewTargetRecord{this});
}

void View::onHide() {
    mBaseSteps |= kOnHideStep;
    mIsShow = false;
    dispatchEvent(Event::UI_CLOSE, ViewTargetRecord{this});
}

void View::openAnimFinish() { dispatchEvent(Event::UI_OPEN_AMINA_FINISH, ViewTargetRecord{this}); }

// Asks the manager to close the view by name instead of taking it down here; without a game
// nothing happens.
void View::close() {
    if (UI* ui = uiOrNull()) {
        ui->close(mName);
    }
}

void View::closeByOtherView() { close(); }

void View::bindEvent(const engine::Widget::Ptr& widget, std::string_view eventName,
                     std::function<void(const engine::WidgetEvent&)> handler) {
    if (!widget) {
        error("the widget is nil!");
    }
    // Read before the handler is moved into the connection. Each lambda expression has its own
    // type, so binding again from the same place replaces the earlier handler, while a different
    // lambda on the same event is added beside it. Plain function pointers of one signature share
    // a type and so replace each other.
    const std::type_index code(handler.target_type());
    std::erase_if(mEventConnects, [&](const EventConnect& c) {
        // Compares ownership instead of addresses, so a record of a destroyed widget is not taken
        // for a new widget at the same address.
        return !c.widget.owner_before(widget) && !widget.owner_before(c.widget) && c.code == code &&
               c.eventName == eventName;
    });
    engine::ScopedConnection c =
        widget->connect(eventName, [handler = std::move(handler)](const engine::WidgetEvent& e) {
            // Looked up on each event, because the game or its input can go while the connection
            // lives. The event is dropped only when an input exists and is disabled.
            AppContext* ctx = AppContext::currentOrNull();
            Input* input = ctx && ctx->hasGame() ? ctx->game().inputOrNull() : nullptr;
            if (input && !input->isEnabled()) {
                return;
            }
            handler(e);
        });
    mEventConnects.push_back({std::move(c), widget, std::string(eventName), code, mBindingAll});
}

void View::unbindEvent(const engine::Widget::Ptr& widget, std::string_view eventName) {
    // Removes every handler of this event on the widget, whatever its type. A null widget matches
    // the records whose widget is gone.
    std::erase_if(mEventConnects,
                  [&](const EventConnect& c) { return c.widget.lock() == widget && c.eventName == eventName; });
}

void View::clearInvalidEvents() {
    std::erase_if(mEventConnects, [](const EventConnect& c) { return !c.connection.connected(); });
}

void View::enableUpdate(bool flag) {
    if (flag == mUpdateEnabled) {
        return;
    }
    mUpdateEnabled = flag;
    // Dropping the handle stops the frame timer; when switching on, it is empty already.
    mFrameTimerId.reset();
    if (flag) {
        Timer* t = timerOrNull();
        GAME_ASSERT(t != nullptr, "Timer not created");
        // The lambda calls the virtual update, so a subclass's override runs each frame.
        mFrameTimerId = TimerHandle(*t, t->addFrameTimer([](View& v, double dt) { v.update(dt); }, this, mName));
    }
}

TimerHandle View::startTimer(const TimerRecord& record) {
    Timer& t = theGame().timer();
    return TimerHandle(t, t.addTimer(record.period, record.callback, this));
}

int64_t View::setTimer(double seconds, std::function<void()> callback) {
    // The handle given to the caller is the view's own number, not the timer's, so it stays valid
    // when a pause and a resume replace the timer behind it.
    TimerRecord r{++mNextTimerHandle, TimerHandle(), seconds, std::move(callback)};
    // While paused, the timer is only recorded; resumeAllTimer starts it.
    if (!mPauseAllTimer) {
        r.timer = startTimer(r);
    }
    mTimers.push_back(std::move(r));
    return mTimers.back().handle;
}

void View::killTimer(int64_t handle) {
    // An unknown or already killed handle matches nothing and is ignored.
    std::erase_if(mTimers, [&](const TimerRecord& r) { return r.handle == handle; });
}

void View::clearTimer() { mTimers.clear(); }

void View::pauseAllTimer() {
    if (mPauseAllTimer) {
        return;
    }
    mPauseAllTimer = true;
    for (TimerRecord& r : mTimers) {
        // Only the running timer is dropped; the record keeps the period and the callback for the
        // resume.
        r.timer.reset();
    }
}

void View::resumeAllTimer() {
    if (!mPauseAllTimer) {
        return;
    }
    mPauseAllTimer = false;
    for (TimerRecord& r : mTimers) {
        // Starts with the full period, as the elapsed time is not kept: a 10-second timer paused
        // after 7 seconds is started again with 10, not 3.
        r.timer = startTimer(r);
    }
}

void View::attachToParent(View* parent) {
    mParent = parent;
    if (!parent) {
        return;
    }
    if (parent->mUI && mUI) {
        parent->mUI->addChild(mUI);
        // The root keeps its own scale under the parent, because it was already scaled for the
        // screen when it was loaded.
        mUI->setInheritScale(false);
        if (mStyle == UIDefine::TAB) {
            fitRoot();
        }
    }
    // Both lists are checked for duplicates, so attaching to the same parent again adds no second
    // entry.
    if (std::find(parent->mChildren.begin(), parent->mChildren.end(), this) == parent->mChildren.end()) {
        parent->mChildren.push_back(this);
    }
    if (std::find(parent->mLifeChildren.begin(), parent->mLifeChildren.end(), mName) == parent->mLifeChildren.end()) {
        parent->mLifeChildren.push_back(mName);
    }
}

void View::detachFromParent() {
    if (mParent) {
        // Only the pointer leaves the parent; the name stays in its mLifeChildren, and the
        // parent's destroy skips it if the manager finds no such view.
        std::erase(mParent->mChildren, this);
    }
    mParent = nullptr;
}

const UIRow* View::getUIDefine() const { return AppContext::current().uiList().find(mName); }

void View::enterCache() {
    // A copy, so that a child changing the list during its own pass does not disturb the loop. The
    // children are visited even if this view is cached already.
    std::vector<View*> children = mChildren;
    for (View* c : children) {
        c->enterCache();
    }
    // A second pass must stop here: updates are off by now, so it would overwrite the backup with
    // false and leaveCache would not turn them on again.
    if (mCached) {
        return;
    }
    mCached = true;
    log_info("enterCache : " + mName);
    mUpdateEnabledBackup = mUpdateEnabled;
    enableUpdate(false);
    pauseAllTimer();
    if (mUI) {
        // Remembered before the removal, after which the widget could no longer tell where it
        // hung.
        mUIParent = mUI->getParentPtr();
        mUI->removeFromParent();
        mUI->setVisible(false);
    }
}

void View::leaveCache() {
    if (mUI) {
        mUI->setVisible(true);
        // The root goes back only if its old parent still lives and nothing has given it another
        // parent meanwhile.
        if (auto parent = mUIParent.lock(); parent && mUI->getParent() == nullptr) {
            parent->addChild(mUI);
        }
    }
    std::vector<View*> children = mChildren;
    for (View* c : children) {
        c->leaveCache();
    }
    // The widget and the children are handled even for a view that was not cached; the update and
    // the timers are restored only for one that was.
    if (!mCached) {
        return;
    }
    mCached = false;
    log_info("leaveCache : " + mName);
    if (mUpdateEnabledBackup) {
        enableUpdate(true);
    }
    resumeAllTimer();
}

bool View::getIsMutexWithUIEffect() const {
    return mStyle == UIDefine::FULLSCREEN || mStyle == UIDefine::MODAL || mStyle == UIDefine::MODAL_POP_UP ||
           mStyle == UIDefine::HALF_FULLSCREEN || mStyle == UIDefine::TOP_MASK_ALL;
}

void View::setOrder(int order) {
    if (mUI) {
        mUI->setOrder(order);
    }
}

int View::getOrder() const { return mUI ? mUI->getOrder() : 0; }

void View::setVisible(bool flag) {
    if (mUI) {
        mUI->setVisible(flag);
    }
}

bool View::isVisible() const { return mUI && mUI->isVisible(); }

void View::setColor(engine::Color4F colour) {
    if (mUI) {
        mUI->setColor(colour);
    }
}

engine::Color4F View::getColor() const { return mUI ? mUI->getColor() : engine::Color4F{}; }

void View::setModal(bool enabled, bool clickClose, std::optional<double> alpha) {
    if (!mUI) {
        return;
    }
    // Found by name, so repeated calls adjust one background instead of stacking several.
    auto bg = std::dynamic_pointer_cast<engine::Picture>(mUI->getChildByName(kModalBgName));
    if (!bg) {
        bg = engine::Picture::create(kModalBgName);
        mUI->addChild(bg, kModalBgOrder);
    }
    bg->setOpacity(alpha.value_or(kModalAlpha));
    bg->loadTexture(kModalBgImage);
    engine::Size size = mUI->getSize();
    // Half as wide again as the root: a root of 1000 by 600 gets a background of 1500 by 600.
    bg->setSize({size.width * 1.5, size.height});
    bg->setVisible(enabled);
    bg->setOrder(kModalBgOrder);
    bg->setTouchEnabled(true);
    mModalBg = bg;
    // The earlier click connection ends first, so that a call without clickClose also turns off
    // closing set by a previous call.
    mModalClick = {};
    if (clickClose) {
        mModalClick = bg->connect(engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) { close(); });
    }
}

void View::setModalAlpha(double alpha) {
    if (mModalBg) {
        // Values outside the range are cut to its ends, so 1.4 becomes 1.0 and -0.2 becomes 0.0.
        mModalBg->setOpacity(std::clamp(alpha, 0.0, 1.0));
    }
}

void View::clickMuiClose() {
    if (!mUI) {
        return;
    }
    mUI->setTouchEnabled(true);
    // Reacts as the touch begins, not on a finished click. Assigning the member replaces the
    // connection of an earlier call.
    mRootClick = mUI->connect(engine::WidgetEvents::TouchBegan, [this](const engine::WidgetEvent&) { close(); });
}

void View::setWidgetEnabled(const engine::Widget::Ptr& widget, bool flag) {
    if (!widget) {
        return;
    }
    widget->setEnabled(flag);
    widget->setGrey(!flag);
}

void View::showFullScreenMaskView(const engine::Widget::Ptr& widget, const engine::Widget::Ptr& target,
                                  std::optional<engine::Color4F>, bool swalllow, std::optional<bool> isClickClosed,
                                  std::function<void()> clickHandler) {
    if (!widget || !mUI) {
        return;
    }
    // There is one mask at a time, so the widget under an earlier one goes back before its record
    // is overwritten.
    if (mWidgetOrigin) {
        hideFullScreenMaskView(mWidgetOrigin->widget.lock(), nullptr);
    }
    engine::UISystem& sys = uiSystem();
    const engine::Vector2 rootScale = mUI->getScreenScale();

    // Recorded before anything is changed, because the touch state, parent and position are
    // altered below.
    const Lifted w = Lifted::of(widget);
    mWidgetOrigin = w;
    widget->setTouchEnabled(true);
    widget->setVisible(true);

    mMaskViewUI = engine::Widget::create(kMaskName);
    sys.getRoot()->addChild(mMaskViewUI, 0);
    mMaskViewUI->setSwallowTouches(swalllow);

    mTargetOrigin.reset();
    if (target) {
        const Lifted t = Lifted::of(target);
        mTargetOrigin = t;
        sys.getRoot()->addChild(target, kLiftedTargetOrder);
        // The target now hangs under the UI root instead of the view's, so the view's scale and
        // the recorded screen position are applied to keep it where it was.
        target->setScreenScale(rootScale);
        target->setScreenPosition(t.screenPosition);
    }

    mMaskViewUI->setAlwaysOnTop(true);
    mMaskViewUI->setScale(1);
    mMaskViewUI->setAnchorPoint({0, 0});
    engine::Size screen = sys.getScreenSize();
    mMaskViewUI->setSize(screen);
    mMaskViewUI->setScreenPosition({0, 0});
    // Needs both an explicit true and a handler. Then a touch only calls the handler, which has to
    // hide the mask itself; in the other cases, such as an unset flag, the touch hides it here.
    const bool handlerCloses = isClickClosed == true && clickHandler;
    // Weak, so that the touch connection does not keep the borrowed widgets alive.
    std::weak_ptr<engine::Widget> weakWidget = widget;
    std::weak_ptr<engine::Widget> weakTarget = target;
    mMaskTouch = mMaskViewUI->connect(engine::WidgetEvents::TouchBegan, [this, handlerCloses, clickHandler, weakWidget,
                                                                         weakTarget](const engine::WidgetEvent&) {
        if (handlerCloses) {
            clickHandler();
        } else {
            hideFullScreenMaskView(weakWidget.lock(), weakTarget.lock());
        }
    });
    mMaskViewUI->setTouchEnabled(true);
    mMaskViewUI->addChild(widget);
    // Applied after the widget has moved under the mask, since changing the parent changes where
    // its local values put it on screen.
    widget->setScreenScale(rootScale);
    widget->setScreenPosition(w.screenPosition);
}

// Where a widget hangs and how it shows on screen, to put it back there.
View::Lifted View::Lifted::of(const engine::Widget::Ptr& w) {
    Lifted l;
    // The widget and its parent are held weakly, so a record does not prolong their lives;
    // restoreLifted deals with either being gone.
    l.widget = w;
    l.parent = w->getParentPtr();
    l.scale = w->getScale();
    l.screenPosition = w->getScreenPosition();
    l.touchable = w->isTouchEnabled();
    l.order = w->getOrder();
    return l;
}

void View::restoreLifted(const Lifted& lifted, bool restoreOrder) {
    engine::Widget::Ptr w = lifted.widget.lock();
    if (!w) {
        return;
    }
    engine::Widget::Ptr parent = lifted.parent.lock();
    if (!parent) {
        log_warn("the lifted widget's parent is gone; it stays under the UI root: " + w->getName());
        parent = uiSystem().getRoot();
    }
    // The target was hung with order 10000 and needs its recorded order back. The widget was added
    // to the mask without an order, so the one it has now is kept.
    if (restoreOrder) {
        parent->addChild(w, lifted.order);
    } else {
        parent->addChild(w, w->getOrder());
    }
    // Set after the widget is back under its parent, as the scale was read relative to that
    // parent.
    w->setScale(lifted.scale);
    w->setScreenPosition(lifted.screenPosition);
}

void View::hideFullScreenMaskView(const engine::Widget::Ptr& widget, const engine::Widget::Ptr& target) {
    if (!mMaskViewUI) {
        return;
    }
    // A copy, because the member is reset just below while the record is still needed to restore
    // the widget.
    std::optional<Lifted> origin = mWidgetOrigin;
    if (widget && origin && origin->widget.lock() == widget) {
        mWidgetOrigin.reset();
    }
    // The target goes back only if the caller passes the one that was recorded; a null or
    // different widget leaves the record alone.
    if (target && mTargetOrigin && mTargetOrigin->widget.lock() == target) {
        restoreLifted(*mTargetOrigin, true);
        mTargetOrigin.reset();
    }
    if (widget && origin && origin->widget.lock() == widget) {
        restoreLifted(*origin, false);
        widget->setTouchEnabled(origin->touchable);
        // The widget ends up hidden even if it was visible before the mask was shown; only its
        // touch state is restored.
        widget->setVisible(false);
    }
    mMaskTouch = {};
    mMaskViewUI->removeFromParent();
    mMaskViewUI.reset();
    // Called last, when the mask is gone and its members are reset, so an override can show
    // another mask.
    onHideFullScreenMaskHandler();
}
