#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/Forward.h"
#include "core/common/Lifetime.h"
#include "core/common/ScriptError.h"
#include "core/common/Timer.h"
#include "core/utils/DynTable.h"
#include "engine/Forward.h"
#include "engine/scene/Geometry.h"

// The queue of gain announcements (a window or an effect each), played one at a time in the
// order of their priority numbers, lowest first. The next one starts when the current one's
// window has closed or its effect time has run out, and a poll every 0.5 seconds keeps the
// queue moving.
//
// Every item that starts gets a play token; an end signal counts only while its token is
// the one playing, so a late signal of an earlier item never ends the next one. An item that
// cannot give an end signal (a window that did not open, an effect without a time, a gone
// parent) ends at once, so the queue never stalls.
class UIEffectPlayQueueHelper : public Lifetime {
public:
    static constexpr std::string_view kModuleName = "UIEffectPlayQueueHelper";
    // Makes and publishes the one instance, at its place in the core load.
    static UIEffectPlayQueueHelper& load(AppContext& ctx);
    static constexpr double kCheckInterval = 0.5;

    enum class ActionType : int { Effect = 1, View = 2, Queue = 3, CallBack = 4 };
    enum class EffectType : int { Effect = 1, UIEffect = 2 };

    // Lower numbers play first.
    struct PlayPriority {
        static constexpr double VipView = 100000;
        static constexpr double VipExpChange = 95000;
        static constexpr double CampHallStep = 85002;
        static constexpr double CampRedPacket = 85001;
        static constexpr double MoonCard = 85000;
        static constexpr double GetTitle = 60000;
        static constexpr double PetGain = 50000;
        static constexpr double SkyPreferentialGetProp = 30000;
        static constexpr double SkyPreferential = 29000;
        static constexpr double SingleBossGift = 25001;
        static constexpr double GetProp = 25000;
        static constexpr double Effect = 20000;
        static constexpr double OneVsManyExchange = 10007;
        static constexpr double OneVsManyEndReward = 10005;
        static constexpr double ThreeVsThreeEndRewardShow = 10004;
        static constexpr double OneVsManyBoss = 10003;
        static constexpr double ThreeVsThreeEndReward = 10003;
        static constexpr double ThreeVsThreeBron = 10002;
        static constexpr double OneVsManyBetResult = 10001;
        static constexpr double UIEffect = 10000;
    };

    // Called once on the window a View item opened, with the item's parameters.
    using ViewUpdate = std::function<void(View& window, const DynValue& params)>;
    // The update of a window class: a member taking the parameters. A window of another
    // class is an assertion.
    template <class T, class R>
    static ViewUpdate viewUpdate(R (T::*method)(const DynValue&)) {
        return [method](View& window, const DynValue& params) {
            T* typed = dynamic_cast<T*>(&window);
            GAME_ASSERT(typed != nullptr, "the window is not of the class whose update was given");
            (typed->*method)(params);
        };
    }

    // A function without arguments: a member of its owner, compared by (owner, member) like
    // the listeners of the event sets. An owner that is gone is not called.
    class CallBack {
    public:
        template <auto F, class O>
        static CallBack of(O* owner) {
            static_assert(std::is_base_of_v<Lifetime, O>, "a callback's owner derives from Lifetime");
            GAME_ASSERT(owner != nullptr, "a callback needs its owner");
            CallBack c;
            c.mThunk = &thunk<F, O>;
            c.mOwner = owner;
            c.mToken = static_cast<const Lifetime&>(*owner).lifetimeToken();
            return c;
        }
        void operator()() const {
            if (!mToken.expired()) {
                mThunk(mOwner);
            }
        }
        bool operator==(const CallBack& o) const {
            return mThunk == o.mThunk && mOwner == o.mOwner && mToken.serial() == o.mToken.serial();
        }

    private:
        template <auto F, class O>
        static void thunk(void* owner) {
            std::invoke(F, *static_cast<O*>(owner));
        }
        void (*mThunk)(void*) = nullptr;
        void* mOwner = nullptr;
        LifetimeToken mToken;
    };

    // Where an effect plays: a scene node or a widget, held weakly.
    using Parent = std::variant<std::monostate, std::weak_ptr<engine::Node>, std::weak_ptr<engine::Widget>>;

    // One announcement, built by the caller; each kind reads its own fields.
    struct QueueItem {
        ActionType action = ActionType::View;
        std::optional<double> playPriority{}; // absent counts as 0
        bool onlyOne = false;                 // the waiting items equal to it go first
        // View
        std::string view{};
        ViewUpdate updateFunc{};
        DynValue updateFuncParams{};
        // Effect
        EffectType effectType = EffectType::UIEffect;
        int64_t effectId = 0;
        Parent parent{};
        std::optional<engine::Vector2> pos{};
        std::optional<double> delayTime{}; // seconds after the start at which the item ends
        // Queue: View and Effect items played together as one
        std::vector<QueueItem> queue{};
        // CallBack
        std::optional<CallBack> callBack{};
    };

    explicit UIEffectPlayQueueHelper(AppContext& ctx);
    ~UIEffectPlayQueueHelper();
    UIEffectPlayQueueHelper(const UIEffectPlayQueueHelper&) = delete;
    UIEffectPlayQueueHelper& operator=(const UIEffectPlayQueueHelper&) = delete;

    // Queues the item; it plays before this returns when nothing plays.
    void addQueue(QueueItem item);
    // Whether a waiting item has that window, kind and priority (absent counting as 0).
    bool checkIsInQueue(std::string_view view, ActionType action, std::optional<double> priority) const;
    // Back to idle: no poll, no effect delay, no close listener, nothing waiting. A window
    // that is open stays open.
    void clear();

    // Equality for `onlyOne`.
    static bool comparePlayParam(const QueueItem& a, const QueueItem& b);

    // State, for tests and leak checks.
    size_t waitingCount() const { return mList.size(); }
    bool isPlaying() const { return mPlaying.has_value(); }
    bool isPolling() const { return static_cast<bool>(mCheckTimerId); }
    size_t closeListenerCount() const { return mViewWatches.size(); }
    size_t delayCount() const { return mDelayTimerIds.size(); }

private:
    class ViewWatch;

    void checkPlay();
    void startCheckTimer();
    void stopCheckTimer();
    void sortByPriority();
    void checkTidyQueueOnlyOne(const QueueItem& item);
    // Plays the item under the token; answers whether it gives an end signal of its own.
    bool play(const QueueItem& item, uint64_t token);
    bool openView(const QueueItem& item, uint64_t token);
    bool playEffect(const QueueItem& item, uint64_t token);
    void playCallBack(const QueueItem& item, uint64_t token);
    void onViewCloseHandler(ViewWatch& watch);
    void onEffectDelay(int64_t timerId, uint64_t token);
    // The item of the token has ended: the next one may start.
    bool end(uint64_t token);
    void dropWatch(ViewWatch& watch);
    void dropWatchesOf(uint64_t token);
    // Ends View items whose window went without a close event (a destroyed parent).
    void endOrphanViews();

    AppContext& mCtx;
    std::vector<QueueItem> mList;
    std::optional<uint64_t> mPlaying;
    uint64_t mTokens = 0;
    TimerHandle mCheckTimerId;
    std::vector<TimerHandle> mDelayTimerIds;
    std::vector<std::unique_ptr<ViewWatch>> mViewWatches;
};
