#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/common/Lifetime.h"
#include "core/common/TweenLite.h"
#include "engine/Forward.h"
#include "engine/scene/Geometry.h"

// The flying item icons and the currency fly effect: an item's icon in its quality frame
// flies from a start to an end point and shrinks on the way (by default in the HUD's
// fly-icon layer), and the currency effect's gem particles converge on the gold-currency icon.
// One object per context, published under its name.
class FlyPropsIconHelper : public Lifetime {
public:
    static constexpr std::string_view kModuleName = "FlyPropsIconHelper";
    static constexpr int64_t kDiamondEffectId = 1004;
    static constexpr double kDiamondEndSeconds = 1.2;
    static constexpr const char* kDiamondSound = "ui_dh_getqzb";
    static constexpr double kFrameSize = 84;
    static constexpr double kIconSize = 80;

    // A callback made by the caller; with an owner it is skipped once the owner is gone.
    struct Callback {
        std::function<void()> fn;
        std::optional<LifetimeToken> owner;
        void operator()() const {
            if (fn && !(owner && owner->expired())) {
                fn();
            }
        }
    };

    // One item flight. Positions are in the coordinates of `parent`.
    struct FlyParam {
        int64_t tid = 0;
        engine::Vector2 startPos;
        engine::Vector2 endPos;
        // None: the fly-icon layer of the open HUD.
        std::shared_ptr<engine::Widget> parent;
        double flyTime = 0.8;
        int bgStyle = 1;
        double scale = 0.1;
        // Called when the icon arrives; the caller binds what it needs.
        Callback callBack;
        int ease = Ease::Out;
        double delay = 0;
        bool showQuality = true;
    };

    FlyPropsIconHelper() = default;
    ~FlyPropsIconHelper();
    FlyPropsIconHelper(const FlyPropsIconHelper&) = delete;
    FlyPropsIconHelper& operator=(const FlyPropsIconHelper&) = delete;

    // Starts one item flight. With no parent and no open HUD it warns, flies nothing and calls
    // the callback at once.
    void flyPropsByTid(FlyParam param);
    // Ends every item flight at once, without their callbacks.
    void stopAllPropsIcon();

    // Plays the currency fly effect from the screen point (none: the middle of the toast
    // window's effect layer) to the screen point (none: the HUD's gold-currency icon, else the
    // tavrin-coin exchange position). Every `onEnd` is called once, 1.2 s after its own call
    // (at once for a call that plays nothing).
    void flyDiamondsEffect(std::optional<int64_t> effectId = std::nullopt,
                           std::optional<engine::Vector2> startPos = std::nullopt,
                           std::optional<engine::Vector2> endPos = std::nullopt, Callback onEnd = {});
    // Points a gem effect at a screen point: the flock-centering point of the first technique
    // of each named gem element, and the end element (the glow "juqi" by default), go to it in
    // the effect's own coordinates (y up). Elements the effect lacks are warned about and skipped.
    static void aimGems(engine::Widget& effect, engine::Vector2 screenTarget, std::span<const char* const> gems,
                        int64_t effectId, const char* endElement = "juqi");
    // Disposes every running currency effect, of every effect id, from the last one of each.
    void killFlyEffect();
    // The effect id of the currency flight in progress; none when idle.
    std::optional<int64_t> getDiamondIsFlyIng() const { return mFlyingEffectId; }

    // A currency effect that started playing enters the register under its effect id.
    void addRunningEffect(int64_t effectId, const std::shared_ptr<engine::Widget>& effect);
    size_t runningEffectCount() const;
    size_t flyingCount() const { return mFlyingList.size(); }
    const std::vector<std::shared_ptr<engine::Widget>>& iconPool() const { return mIconPool; }

private:
    void arrive(const std::shared_ptr<engine::Widget>& icon, const Callback& callBack);
    void park(const std::shared_ptr<engine::Widget>& icon);
    void removeRunningEffect(int64_t effectId, const engine::Widget* effect);

    std::vector<std::shared_ptr<engine::Widget>> mIconPool;
    std::vector<std::shared_ptr<engine::Widget>> mFlyingList;
    std::map<int64_t, std::vector<std::shared_ptr<engine::Widget>>> mRunningEffects;
    std::optional<int64_t> mFlyingEffectId;
    // The latest currency flight: only its end clears the flying effect id.
    uint64_t mLatestFlight = 0;
};
