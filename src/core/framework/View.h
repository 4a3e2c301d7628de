#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "core/Forward.h"
#include "core/common/EventSet.h"
#include "core/common/Timer.h"
#include "core/framework/GlobalHandlerList.h"
#include "core/framework/ViewArgs.h"
#include "core/ui/UIDefine.h"
#include "engine/scene/Geometry.h"
#include "engine/ui/Connection.h"
#include "engine/ui/Widget.h"

// Every view class names itself and its base: the registry reads the class's own layout
// constant `UI_FILENAME` and its own `active` and `deactive` through them.
#define GAME_VIEW(ThisClass, BaseClass) \
    using Self = ThisClass; \
    using Base = BaseClass
// A window base: derived windows register, the base has no registry row of its own.
#define GAME_VIEW_BASE(ThisClass, BaseClass) GAME_VIEW(ThisClass, BaseClass)

// What the manager hands a new view: its registered name, layout file and row values.
struct ViewInit {
    std::string name;
    std::string layout;
    int style = UIDefine::NONE;
    bool disableMasterUI = false;
    std::optional<int> funID;
};

// The base of every window, HUD panel and tab page: one instance bound to one layout file.
// It owns its layout root, widget bindings, global registrations and timers, knows its
// parent and children, and is an event source of its own (UI_SHOW, UI_CLOSE,
// UI_OPEN_AMINA_FINISH are sent on the view).
//
// Two-phase life: the C++ constructors only set fields. The manager then calls `construct`
// (load, attachToParent, configUI, then the `ctor` chain base first) and, at the end,
// `destroy` (the `dtor` chain derived first, then the base's own steps) before deleting it.
class View : public EventSet {
public:
    using Self = View;
    // The open arguments of a class that takes none. A class that takes some declares its own
    // `struct Args`, opened with `ui.open<T>(T::Args{...})` and read in `active` or `onShow`
    // as `args.as<Args>()`.
    struct Args {};

    explicit View(const ViewInit& init);
    ~View() override;

    // Set-up and take-down; the manager calls them.
    void construct(View* parent);
    void destroy();
    bool isDestroyed() const { return mDestroyed; }

    // Redefined by views; an override that does work calls the base first. An override of
    // `load`, `active`, `bindAllEvents` or `onHide` that returns without its base having run
    // is an assertion naming the class.
    virtual void load();
    virtual void configUI() {}
    virtual void bindAllEvents();
    virtual void unbindAllEvents();
    // Every registered class defines these two itself and calls the base first.
    virtual void active(const ViewArgs& args);
    virtual bool deactive();
    virtual void addAllGlobalEventHandler() {}
    virtual void removeAllGlobalEventHandler();
    virtual void setMaskColor(engine::Color4F colour, bool enabled);
    virtual void update(double dt);
    virtual void onShow(const ViewArgs& args);
    virtual void onHide();
    virtual void close();
    virtual void closeByOtherView();
    virtual void onHideFullScreenMaskHandler() {}
    // The widget the opening animation moves instead of the whole root, and its resting place.
    virtual engine::Widget::Ptr getAnimWidget() { return nullptr; }
    virtual std::optional<engine::Vector2> getAnimWidgetPosition() { return std::nullopt; }
    virtual void setModal(bool enabled, bool clickClose, std::optional<double> alpha = std::nullopt);
    virtual void clearCache() {}
    virtual std::optional<int> getFightUpType() { return std::nullopt; }
    virtual void onNewOpenTipChangeHandler() {}

    bool isActived() const { return mIsActived; }
    bool isShow() const { return mIsShow; }
    void openAnimFinish();

    // Global events: `F` is a member of the view's class, called as handler(view, args...).
    // Every registration goes at `deactive`.
    template <auto F, class... A>
    void addGlobalEventHandler(const EventName<A...>& type) {
        using Owner = typename eventdetail::HandlerTraits<std::remove_cv_t<decltype(F)>>::Owner;
        static_assert(std::is_base_of_v<View, Owner>, "the handler is not a view's member");
        auto* self = dynamic_cast<Owner*>(this);
        GAME_ASSERT(self != nullptr, "the handler belongs to another view class");
        mGlobalEventHandler.template add<F>(type, self);
    }
    // The same with a handler of a helper the view owns, which lives as long as it.
    template <auto F, class O, class... A>
    void addGlobalEventHandler(const EventName<A...>& type, O* owner) {
        mGlobalEventHandler.template add<F>(type, owner);
    }
    size_t globalHandlerCount() const { return mGlobalEventHandler.size(); }

    // Widget events; an event that fires while input is off is dropped. A missing widget
    // raises "the widget is nil!". What `bindAllEvents` binds goes at `deactive` and comes back
    // with the next activation; a binding made at any other time (in `configUI`, or as a row,
    // cell or point is built) is the instance's and lasts as long as its widget, so a window
    // reopened from the cache presses as at its first opening. Binding the same handler code
    // to the same event of a widget again replaces the earlier binding, so a row bound anew at
    // each filling keeps one handler.
    void bindEvent(const engine::Widget::Ptr& widget, std::string_view eventName,
                   std::function<void(const engine::WidgetEvent&)> handler);
    // `F` is a member of the view's class taking the event, or nothing.
    template <auto F>
    void bindEvent(const engine::Widget::Ptr& widget, std::string_view eventName) {
        using Owner = typename eventdetail::HandlerTraits<std::remove_cv_t<decltype(F)>>::Owner;
        auto* self = dynamic_cast<Owner*>(this);
        GAME_ASSERT(self != nullptr, "the handler belongs to another view class");
        bindEvent(widget, eventName, [self](const engine::WidgetEvent& e) {
            if constexpr (std::is_invocable_v<decltype(F), Owner&, const engine::WidgetEvent&>) {
                std::invoke(F, *self, e);
            } else {
                std::invoke(F, *self);
            }
        });
    }
    void unbindEvent(const engine::Widget::Ptr& widget, std::string_view eventName);
    void clearInvalidEvents();
    size_t eventConnectCount() const { return mEventConnects.size(); }

    // The frame update: `update(dt)` every frame while on.
    void enableUpdate(bool flag);
    bool isUpdateEnabled() const { return mUpdateEnabled; }

    // Per-view repeating timers. A handle stays valid across pausing and resuming.
    int64_t setTimer(double seconds, std::function<void()> callback);
    void killTimer(int64_t handle);
    void clearTimer();
    void pauseAllTimer();
    void resumeAllTimer();
    size_t timerCount() const { return mTimers.size(); }
    bool isTimerPaused() const { return mPauseAllTimer; }

    // Parent and children.
    void attachToParent(View* parent);
    void detachFromParent();
    View* getParent() const { return mParent; }
    const std::vector<View*>& getChildren() const { return mChildren; }
    const std::vector<std::string>& getLifeChildren() const { return mLifeChildren; }
    const std::string& getName() const { return mName; }
    const UIRow* getUIDefine() const;

    // Cache.
    void enterCache();
    void leaveCache();
    bool isCached() const { return mCached; }

    // Style.
    int getStyle() const { return mStyle; }
    bool isFullScreen() const { return mStyle == UIDefine::FULLSCREEN; }
    bool isHalfFullScreen() const { return mStyle == UIDefine::HALF_FULLSCREEN; }
    bool isNpcDialog() const { return mStyle == UIDefine::NPC_DIALOG; }
    bool isModal() const { return mStyle == UIDefine::MODAL || mStyle == UIDefine::MODAL_POP_UP; }
    bool isPopUp() const { return mStyle == UIDefine::POP_UP || mStyle == UIDefine::MODAL_POP_UP; }
    bool getIsMutexWithUIEffect() const;
    std::optional<int> getFunID() const { return mFunID; }

    // The layout root.
    const engine::Widget::Ptr& getUI() const { return mUI; }
    void setOrder(int order);
    int getOrder() const;
    void setVisible(bool flag);
    bool isVisible() const;
    void setColor(engine::Color4F colour);
    engine::Color4F getColor() const;
    // A widget of the layout by name; a missing one, or one of another kind, is an assertion.
    template <class T = engine::Widget>
    std::shared_ptr<T> getWidget(std::string_view name) const {
        std::shared_ptr<T> w = mUI ? mUI->seek<T>(name) : nullptr;
        GAME_ASSERT(w != nullptr, missingWidgetText(name));
        return w;
    }

    // Modal background.
    void setModalAlpha(double alpha);
    const std::shared_ptr<engine::Widget>& getModalBg() const { return mModalBg; }
    void clickMuiClose();

    void setWidgetEnabled(const engine::Widget::Ptr& widget, bool flag);

    // The full-screen mask that lifts one widget (and an optional target) above every window.
    void showFullScreenMaskView(const engine::Widget::Ptr& widget, const engine::Widget::Ptr& target = nullptr,
                                std::optional<engine::Color4F> maskColor = std::nullopt, bool swalllow = false,
                                std::optional<bool> isClickClosed = std::nullopt,
                                std::function<void()> clickHandler = {});
    void hideFullScreenMaskView(const engine::Widget::Ptr& widget, const engine::Widget::Ptr& target = nullptr);
    const engine::Widget::Ptr& getMaskViewUI() const { return mMaskViewUI; }

    // A derived view sets this while a tutorial arrow points into it.
    bool mGuide = false;

protected:
    // The constructor bodies, run by `construct` after `configUI`; an override calls the base first.
    virtual void ctor() {}
    // The destructor bodies, run first by `destroy`; an override calls the base last.
    virtual void dtor() {}
    // Drops the layout root.
    void unload();

private:
    friend class UI;

    struct TimerRecord {
        int64_t handle;
        TimerHandle timer;
        double period;
        std::function<void()> callback;
    };
    struct EventConnect {
        engine::ScopedConnection connection;
        std::weak_ptr<engine::Widget> widget;
        std::string eventName;
        // The handler's own code, which tells a binding made again from one made beside it.
        std::type_index code;
        // Made by `bindAllEvents`: it goes at `deactive`.
        bool perActivation = false;
    };
    struct Lifted {
        std::weak_ptr<engine::Widget> widget;
        std::weak_ptr<engine::Widget> parent;
        engine::Vector3 scale;
        engine::Vector2 screenPosition;
        bool touchable = false;
        int order = 0;
        static Lifted of(const engine::Widget::Ptr& w);
    };

    // The base steps that an override must reach, one bit each.
    enum BaseStep : unsigned { kLoadStep = 1, kActiveStep = 2, kBindStep = 4, kOnHideStep = 8 };
    // Runs the hook and asserts that its base step ran during it.
    template <class F>
    void runHook(BaseStep step, const char* hook, F&& call) {
        mBaseSteps &= ~static_cast<unsigned>(step);
        call();
        if ((mBaseSteps & step) == 0) {
            baseStepSkipped(hook);
        }
    }
    [[noreturn]] void baseStepSkipped(const char* hook) const;
    // The manager's calls of the checked hooks.
    void runActive(const ViewArgs& args) {
        runHook(kActiveStep, "active", [&] { active(args); });
    }
    void runOnHide() {
        runHook(kOnHideStep, "onHide", [&] { onHide(); });
    }

    static std::string missingWidgetText(std::string_view name);
    TimerHandle startTimer(const TimerRecord& record);
    class NewOpenTipSource* subscribeNewOpenTip(bool on);
    void restoreLifted(const Lifted& lifted, bool restoreOrder);
    // Fits the layout root to the screen, or places a tab page in its window.
    void fitRoot();

    std::string mName;
    std::string mLayout;
    int mStyle;
    bool mDisableMasterUI;
    std::optional<int> mFunID;
    // The layout root; holding it keeps it alive.
    engine::Widget::Ptr mUI;
    // Where the layout puts its root, in its window's layout.
    engine::Vector2 mLayoutPosition;
    std::vector<TimerRecord> mTimers;
    int64_t mNextTimerHandle = 0;
    std::vector<EventConnect> mEventConnects;
    // Set while `bindAllEvents` runs.
    bool mBindingAll = false;
    GlobalHandlerList mGlobalEventHandler;
    std::vector<View*> mChildren;
    std::vector<std::string> mLifeChildren;
    bool mUpdateEnabled = false;
    bool mUpdateEnabledBackup = false;
    bool mCached = false;
    TimerHandle mFrameTimerId;
    bool mPauseAllTimer = false;
    bool mIsActived = false;
    bool mIsShow = false;
    View* mParent = nullptr;
    std::weak_ptr<engine::Widget> mUIParent;
    std::shared_ptr<engine::Widget> mModalBg;
    engine::ScopedConnection mModalClick;
    engine::ScopedConnection mRootClick;
    // The full-screen mask.
    std::optional<Lifted> mWidgetOrigin;
    std::optional<Lifted> mTargetOrigin;
    engine::Widget::Ptr mMaskViewUI;
    engine::ScopedConnection mMaskTouch;

    // The manager that made the view; it forgets the view when the view is destroyed.
    UI* mManager = nullptr;
    unsigned mBaseSteps = 0;
    bool mConstructed = false;
    bool mDestroyed = false;

    // Kept by the manager: when the view last entered the cache (epoch seconds) and the
    // order of that entry, which breaks ties of equal seconds.
    std::optional<int64_t> mEnterCacheTime;
    uint64_t mCacheSeq = 0;
    // Closing with the black screen: the view still counts as shown; the token tells the
    // animation's end whether this closing is still the one under way.
    bool mClosing = false;
    uint64_t mCloseToken = 0;
    engine::Color4F mColourBeforeClose;
};
