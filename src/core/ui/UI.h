#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/Forward.h"
#include "core/common/Lifetime.h"
#include "core/common/Timer.h"
#include "core/framework/View.h"
#include "core/framework/ViewArgs.h"

// The window manager. Every window, HUD panel and tab page is opened and closed through it
// by the name it is registered under (UIList). It makes views or takes them back from its
// cache, gives them a draw order, keeps the top-level, open-order and modal lists, closes
// pop-ups when a full-screen window opens and remembers up to three full-screen windows to
// return to, hides the HUD and the scene behind full-screen windows, runs the window
// animations, caches closed views and drops them after a time.
//
// The manager owns every loaded view. A view destroyed while a manager call or a handler is
// under way is freed when the outermost manager call returns, or at the next frame.
class UI : public Lifetime {
public:
    static constexpr size_t kMaxCacheCount = 32;
    static constexpr int64_t kCacheSeconds = 180;
    static constexpr int64_t kCacheSecondsGM = 20;
    static constexpr double kSweepPeriod = 10;
    static constexpr size_t kMaxJumpCount = 3;

    explicit UI(AppContext& ctx);
    ~UI();
    UI(const UI&) = delete;
    UI& operator=(const UI&) = delete;

    // Opens the view registered under the name, as a child of `parent` when one is given;
    // the further arguments reach its `active` and `onShow`. Answers the view, or null when
    // the name is not registered or the view is not shown at the end (it closed itself while
    // it opened, or went meanwhile). A view that cannot be made (a refused row, no class, a
    // missing or bad layout, an error in its set-up) raises the error before any other
    // window is touched.
    //
    // The typed form opens the class `T` under its own name (`T::kModuleName`) with its own
    // `Args`; the positional form serves a window opened by its registry name from data.
    template <class T>
    T* open(typename T::Args args = {}) {
        return open<T>(nullptr, std::move(args));
    }
    template <class T>
    T* open(View* parent, typename T::Args args = {}) {
        static_assert(std::is_base_of_v<View, T>, "a view class derives from View");
        return static_cast<T*>(openTyped(T::kModuleName, typeid(T), parent, ViewArgs::typed(std::move(args))));
    }
    template <class... A>
    View* open(std::string_view name, View* parent = nullptr, A&&... args) {
        return openWith(name, parent, ViewArgs::of(std::forward<A>(args)...));
    }
    View* openWith(std::string_view name, View* parent, const ViewArgs& args);
    // A view asked to close while it opens (from its activation until it is shown) closes
    // right after it is shown, in place of its opening animation, within the same `open`.
    void close(std::string_view name);
    void closeByStyle(int style);
    void closeAllUIByOrderRange(int low, int high);
    void closeAllTopUI();
    void destroyAllTopUI();
    void clearJumpCache() { mJumpCacheList.clear(); }

    bool isOpened(std::string_view name) const;
    View* getOpenedUI(std::string_view name) const;
    View* getUIObj(std::string_view name) const;
    // The loaded view under the name as its class; null when none is loaded or it is another class.
    template <class T>
    T* getView(std::string_view name) const {
        return dynamic_cast<T*>(getUIObj(name));
    }
    bool isCached(std::string_view name) const;
    bool isFullScreenOpened() const;
    bool isMutexUIEffectOpened() const;
    const std::vector<View*>& getOpenedUIByOrderList() const { return mOpenedUIByOrderList; }

    void setAllUIAlpha(double alpha);
    void setUIAlpha(View& view, double alpha);
    std::optional<double> allUIAlpha() const { return mAllUIAlpha; }

    // The view base's: forgets the view everywhere; the manager keeps it until it is freed.
    void removeUIRef(View& view);

    // The cache sweep and its two steps.
    void update();
    void clearCacheUIByCount(size_t count);
    void clearCacheUIByOuttime(int64_t seconds);

    // The lists, for tests and the features that read them.
    const std::vector<View*>& topUIList() const { return mTopUIList; }
    const std::vector<View*>& modalUIList() const { return mModalUIList; }
    const std::vector<View*>& jumpCacheList() const { return mJumpCacheList; }
    size_t loadedCount() const { return mUIList.size(); }
    // Views made and not yet freed, loaded or waiting to be freed.
    size_t liveViewCount() const { return mUIList.size() + mDoomed.size(); }
    int64_t sweepTimerId() const { return mTimerID.id(); }
    // Frees the views destroyed since; the frame loop calls it.
    void releaseDestroyed();
    // Destroys and frees every view; the application's shutdown calls it while the services
    // the views reach on their way out still exist.
    void destroyAll();

private:
    // The features' hooks; null before the registry exists.
    const CoreHooks* coreHooks() const;
    class Scope;
    class OpeningMark;
    // The row under the name must be the class's own.
    View* openTyped(std::string_view name, const std::type_info& type, View* parent, const ViewArgs& args);
    View* makeView(std::string_view name, UIRow& row, View* parent);
    void show(View& view, const ViewArgs& args);
    void hide(View& view);
    void finishClose(View& view, uint64_t token);
    void finishCloseNow(View& view);
    bool cachingApplies(const UIRow& row) const;
    void enterOpenOrder(View& view);
    bool leaveOpenOrder(View& view);
    int frameOrder() const;
    void sendOpenListChange(const std::string& name);
    void startSweep();
    static bool keepsAlpha(const std::string& name);
    void destroyView(View& view);

    AppContext& mCtx;
    std::vector<View*> mTopUIList;
    std::map<std::string, std::unique_ptr<View>, std::less<>> mUIList;
    std::vector<View*> mModalUIList;
    std::vector<View*> mOpenedUIByOrderList;
    std::vector<View*> mJumpCacheList;
    std::optional<double> mAllUIAlpha;
    TimerHandle mTimerID;
    std::vector<std::unique_ptr<View>> mDoomed;
    // The views between their activation and their showing, innermost last, and whether a
    // close was asked for each meanwhile.
    struct Opening {
        View* view;
        bool closeAsked = false;
    };
    std::vector<Opening> mOpenings;
    int mDepth = 0;
    uint64_t mCacheSeq = 0;
    uint64_t mCloseTokens = 0;
};
