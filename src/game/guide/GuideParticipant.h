#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/common/Lifetime.h"
#include "game/guide/GuideConst.h"

class View;
namespace engine {
class Widget;
}

// How any window takes part in the tutorial. A window owns one, hands it the steps it carries
// and calls it on activation, deactivation and from its tap handlers; the helper checks the
// running guide, points through `Guide`, moves the step, refuses wrong taps and lays and lifts
// the masks of forced steps.
class GuideParticipant : public Lifetime {
public:
    // The picture and opacity of a window's own mask.
    static constexpr const char* kMaskImage = "common2.Bg_15.png";
    static constexpr double kMaskAlpha = 0.75;
    static constexpr int kMaskOrder = 9000;

    // One step the window carries.
    struct Step {
        std::vector<int64_t> guides;
        int64_t step = 0;
        std::function<std::shared_ptr<engine::Widget>()> target;
        GuideConst::DirectionType direction = GuideConst::DirectionType::Right;
        std::optional<int64_t> languageId{};
        bool hideEffectView = false;
        // A UI effect played on the target while the step shows.
        std::optional<int64_t> effect{};
        // The tap moves to this step; none: the current step + 1.
        std::optional<int64_t> next{};
        // False where the window must not end the guide itself.
        std::optional<bool> isContinue = true;
        // True when the same window points again at once.
        std::optional<bool> noClose{};
        std::optional<bool> keepEffect{};
        // Moves through the model directly, closing no arrow.
        bool direct = false;
        // Taps on the window's other controls are refused while the step shows.
        bool refuseOthers = false;
        // The forced-guide mask over the target, with the window's close button above it.
        bool forceMask = false;
        std::function<std::shared_ptr<engine::Widget>()> closeButton{};
        // The window's own mask, which also holds the character until the step is done.
        bool ownMask = false;
        // At step 1 just after a successor guide took over, the window moves it here itself.
        bool takeOverAtOne = false;
    };

    GuideParticipant(View& window, std::vector<Step> steps);
    ~GuideParticipant();
    GuideParticipant(const GuideParticipant&) = delete;
    GuideParticipant& operator=(const GuideParticipant&) = delete;

    // From the window's `active`: hears the guide's updates for as long as the window is
    // active, and checks.
    void onActive();
    // From the window's `deactive`, after its base: a mask of the window's own goes and the
    // character is let go; the step is not moved and auto-battle not restarted.
    void onDeactive();
    // Points when the running guide stands at one of the window's steps.
    void check(std::optional<bool> successor = std::nullopt);

    // From the tap handler of a widget: true when it was the pointed widget, after the guide
    // moved on; the window then does what the tap normally does.
    bool onTap(const engine::Widget* widget);
    // From the tap handlers of the window's other controls: true when the tap is to be ignored
    // (the arrow shakes).
    bool refuse(const engine::Widget* widget);
    // The pointed widget scrolled out of sight, or its list cell went; the guide stays.
    void outOfSight();
    void cellDropped();
    // Back in sight: points again.
    void backInSight() { check(); }

    // The step the window shows, or null.
    const Step* shown() const;
    bool isHolding() const { return mMask != nullptr; }

private:
    void onGuideUpdate(const std::optional<bool>& successor);
    void point(const Step& step);
    void layOwnMask(const std::shared_ptr<engine::Widget>& target);
    // Lifts the masks; a completed own-mask step restarts auto-battle.
    void lift(bool stepDone);
    void hideEffect();

    View& mWindow;
    std::vector<Step> mSteps;
    std::optional<size_t> mShown;
    std::shared_ptr<engine::Widget> mMask;
    std::weak_ptr<engine::Widget> mRaised;
    std::shared_ptr<engine::Widget> mEffect;
    bool mRaisedWasOnTop = false;
    bool mForceMask = false;
    std::weak_ptr<engine::Widget> mCloseButton;
    bool mCloseWasOnTop = false;
};
