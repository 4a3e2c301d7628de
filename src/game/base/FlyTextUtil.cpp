/*
 * Turns a request for a floating combat text into random offsets and a chain of at most three
 * tweens on a label. A path function sets the label's start position, scale or opacity, draws its
 * random numbers and hands a list of phases to run; upFly alone leaves the position to its caller.
 * From then on the tweens' completions drive the chain, and the last one calls the end callback.
 * All draws go through random, so an injected source controls them too. The stacking slots are the
 * only state that carries over from one text to the next.
 */
#include "game/base/FlyTextUtil.h"

#include <array>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "core/global/ModulesDefine.h"
#include "core/global/Game.h"
#include "core/common/AppContext.h"
#include "core/common/ScriptError.h"
#include "core/common/TweenLite.h"
#include "core/utils/MathUtil.h"
#include "engine/ui/Widget.h"
#include "game/base/view/FlyTextLayer.h"
#include "game/scene/LivethingConst.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// Holds the full product of two 64-bit numbers, whose upper half random returns as its result.
__extension__ using Wide = unsigned __int128;

// One tween of a path: its parts run together over the duration, after the delay.
struct Phase {
    double duration = 0;
    // An empty optional, here and below, reaches the tween as empty, which differs from a value of
    // 0.
    std::optional<double> delay{};
    std::optional<int> ease{};
    std::optional<Vector2> moveBy{};
    std::optional<Vector2> scaleTo{}; // x and y
    // Times and scales passed through in turn within the duration, in place of the single target
    // of scaleTo.
    std::optional<std::vector<TweenScaleStep>> scaleSteps{};
    std::optional<double> alphaTo{};
};

// A path's tweens, at most three.
struct Phases {
    // Only the first size entries are in use; runPhase stops there.
    std::array<Phase, 3> list{};
    size_t size = 0;
    Phases(std::initializer_list<Phase> phases) : size(phases.size()) {
        // Checked before the copy, since a fourth phase would be written past the end of the
        // array.
        GAME_ASSERT(phases.size() <= list.size(), "FlyTextUtil: a path of more than three tweens");
        std::move(phases.begin(), phases.end(), list.begin());
    }
};

// One running path, shared by the completions of its tweens: one allocation per text. The
// label is held weakly: its own actions hold these completions.
struct Path {
    Path(const FlyTextUtil::Label& l, Phases p, FlyTextUtil::EndCallback cb)
        : label(l), phases(std::move(p)), end(std::move(cb)) {}
    std::weak_ptr<engine::Widget> label;
    Phases phases;
    FlyTextUtil::EndCallback end;
};

// Runs phase i, then the next from its completion; after the last the end callback runs once.
void runPhase(std::shared_ptr<Path> path, size_t i) {
    // Tested before the label is locked, so the end callback still runs if the label disappears
    // during the last phase's completion.
    if (i == path->phases.size) {
        if (path->end) {
            path->end();
        }
        return;
    }
    // With the label gone before a phase starts, the chain stops here and the end callback is not
    // called.
    auto label = path->label.lock();
    if (!label) {
        return;
    }
    // Each phase runs once: its scale steps move into the tween.
    Phase& p = path->phases.list[i];
    // Takes one component out of an optional vector and keeps absence as absence: moveBy {0, 30}
    // gives offX 0 and offY 30, while no moveBy gives two empty values rather than zeros.
    const auto part = [](const auto& opt, auto get) { return opt ? std::optional<double>(get(*opt)) : std::nullopt; };
    TweenOptions o{.delay = p.delay,
                   .offX = part(p.moveBy, [](const Vector2& v) { return v.x; }),
                   .offY = part(p.moveBy, [](const Vector2& v) { return v.y; }),
                   .scaleX = part(p.scaleTo, [](const Vector2& v) { return v.x; }),
                   .scaleY = part(p.scaleTo, [](const Vector2& v) { return v.y; }),
                   .scales = std::move(p.scaleSteps),
                   .alpha = p.alphaTo,
                   .ease = p.ease};
    // Copied out first, because p lies inside the Path whose ownership the next line hands to the
    // completion.
    const double duration = p.duration;
    // The completion owns the path between phases. It passes a copy of the pointer on, so the path
    // stays alive even if the finished tween drops its callback meanwhile.
    o.onComplete = [path = std::move(path), i](const std::vector<std::any>&) { runPhase(path, i + 1); };
    TweenLite::to(label, duration, std::move(o));
}

// Starts the first tween before returning, so a path must have set its label's starting state by
// then.
void run(const FlyTextUtil::Label& label, Phases phases, FlyTextUtil::EndCallback cb) {
    runPhase(std::make_shared<Path>(label, std::move(phases), std::move(cb)), 0);
}

// Applies one scale to all three axes. The times are the steps' own lengths, not points on a
// common clock: two steps of 0.1 fill a phase of 0.2.
std::vector<TweenScaleStep> steps(std::initializer_list<std::pair<double, double>> timeAndScale) {
    std::vector<TweenScaleStep> out;
    for (const auto& [t, s] : timeAndScale) {
        out.push_back(TweenScaleStep{t, s, s, s});
    }
    return out;
}

// The HP texts' phases: a pop from 0.6 to 0.8 and back while moving by `first`, then a fade
// to 0.3 while moving by `second`.
Phases hpPhases(Vector2 first, Vector2 second) {
    // The pop ends on the 0.6 that the callers set beforehand, and the fade has no scale part, so
    // the text stays at that size.
    return {Phase{.duration = 0.2, .ease = Ease::InOut, .moveBy = first, .scaleSteps = steps({{0.1, 0.8}, {0.1, 0.6}})},
            Phase{.duration = 0.4, .moveBy = second, .alphaTo = 0.3}};
}

// Read when a path is built, so a later change of the factors does not affect a text already under
// way.
double sx() { return FlyTextLayer::getScreenScaleX(); }
double sy() { return FlyTextLayer::getScreenScaleY(); }

// A text's side is right when it is shown right of the attacker; equal x is left.
bool isRight(const Vector2& startPos, const Vector2& endPos) { return endPos.x > startPos.x; }

double width(const FlyTextUtil::Label& l) { return l->getSize().width; }
double height(const FlyTextUtil::Label& l) { return l->getSize().height; }

void setScale2(const FlyTextUtil::Label& l, double s) { l->setScale(s, s); }

} // namespace

// The context is kept by reference and must outlive this object.
FlyTextUtil::FlyTextUtil(AppContext& ctx) : mCtx(ctx) {}

// Requires a <= b, also when an injected source supplies the number, so that source is never asked
// for an empty range.
int64_t FlyTextUtil::random(int64_t a, int64_t b) {
    GAME_ASSERT(a <= b, "FlyTextUtil: an empty range " + std::to_string(a) + ".." + std::to_string(b));
    if (mDraw) {
        return mDraw(a, b);
    }
    // Lemire's multiply-and-reject: uniform like the standard distribution, without its
    // divisions; a burst of damage texts draws about eleven numbers per strike.
    std::mt19937_64& rng = mCtx.random();
    // Counted in unsigned arithmetic to avoid signed overflow: -5..5 gives 11. The full 64-bit
    // range wraps to 0, and then any raw number is a valid result.
    const uint64_t span = static_cast<uint64_t>(b) - static_cast<uint64_t>(a) + 1;
    if (span == 0) {
        return static_cast<int64_t>(rng());
    }
    // The upper half of the product is the result, from 0 to span - 1; the lower half shows
    // whether this draw belongs to the surplus that would favour some results.
    Wide m = static_cast<Wide>(rng()) * span;
    if (static_cast<uint64_t>(m) < span) {
        // This is 2^64 modulo span, for example 4 for a span of 6, so lower halves 0 to 3 are
        // drawn again. As it is always below span, the test above spares most draws the division.
        const uint64_t floor = -span % span;
        while (static_cast<uint64_t>(m) < floor) {
            m = static_cast<Wide>(rng()) * span;
        }
    }
    // Unsigned addition wraps correctly for a negative start: a = -5 and an upper half of 3 give
    // -2.
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(m >> 64));
}

int FlyTextUtil::randomSign() { return random(0, 1) == 1 ? 1 : -1; }

// The end point lies beyond the target as seen from the attacker, with the direction turned to
// either side. The angle is drawn from 1 upward, so the text never follows the exact line. The
// default distance from the target is 31 to 50; a spread below 1 fails the range check in random.
Vector3 FlyTextUtil::getFlyEndWorldPosition(const Vector3& attackerPos, const Vector3& targetPos,
                                            std::optional<double> length, std::optional<int64_t> spread) {
    Vector3 dir = (targetPos - attackerPos).normalized();
    double angle = static_cast<double>(random(1, 15));
    angle *= randomSign();
    dir = ExtendMath::vector3_rotateByAngle(dir, angle);
    double far = length.value_or(30) + static_cast<double>(random(1, spread.value_or(20)));
    return targetPos + dir * far;
}

std::pair<double, double> FlyTextUtil::getOffXY(const Vector2& startPos, const Vector2& endPos,
                                                std::optional<double> base, std::optional<int64_t> spread,
                                                std::optional<IndexType> type) {
    const double b = base.value_or(60);
    const int64_t s = spread.value_or(20);
    // The draws are separate statements to fix their order: vertical, sign, horizontal, then the
    // slot's push. An injected or seeded source depends on it.
    const double ry = static_cast<double>(random(0, s));
    const int sign = randomSign();
    const double rx = static_cast<double>(random(0, s) * sign);
    const bool right = isRight(startPos, endPos);
    // With the defaults a text on the right gets 40 to 80 and one on the left -80 to -40. The sign
    // tells the side as long as base exceeds spread.
    double offX = right ? b + rx : -b + rx;
    double offY = -20 - ry;
    if (type) {
        // Asking for the slot also advances the stack, so one text should make this call once. The
        // third slot adds up to 30 outward and lifts the default -40..-20 to -80..-60.
        const PosSlot& slot = PosList[static_cast<size_t>(getFlyIndex(*type) - 1)];
        const double push = static_cast<double>(random(0, slot.push));
        offX += right ? push : -push;
        offY += slot.y;
    }
    return {offX, offY};
}

int FlyTextUtil::getFlyIndex(IndexType type) {
    // The stack types count from 1, the array from 0.
    StackState& s = mStacks[static_cast<size_t>(type) - 1];
    const int64_t now = mCtx.game().getTimer();
    if (!s.curInterval) {
        s.flyIndex = 1;
    } else {
        // The gap is measured from the previous request, not from the start of the stack. Requests
        // at 0, 150 and 350 get slots 1, 2 and 3; one at 551 comes 201 later and gets 1 again.
        s.flyIndex = now - *s.curInterval <= Interval ? s.flyIndex + 1 : 1;
    }
    s.curInterval = now;
    // A sixth quick text starts again at the lowest slot, which also keeps the index within
    // PosList.
    if (s.flyIndex > static_cast<int>(PosList.size())) {
        s.flyIndex = 1;
    }
    return s.flyIndex;
}

void FlyTextUtil::upFly(const Label& label, EndCallback cb, const UpFly& a) {
    const double sink = a.sink.value_or(25) * sy();
    const double sideways = a.sideways.value_or(50) * sx();
    // The draw starts at 10, so a heightSpread below 10 fails the range check. The defaults leave
    // no randomness: 20 + 10 gives a rise of 30 before scaling, negative because y grows downward.
    const double rise =
        -(a.flyHeight.value_or(20) + static_cast<double>(random(10, a.heightSpread.value_or(10)))) * sy();
    setScale2(label, 0.8);
    // The sideways move belongs to the rise only; the text then sinks straight down while fading
    // to 0.4. It is still visible at the end, so taking it away is left to the callback.
    run(label,
        {Phase{.duration = a.riseTime.value_or(0.3),
               .ease = Ease::Out,
               .moveBy = Vector2{sideways, rise},
               .scaleTo = Vector2{a.riseScaleX.value_or(0.8), a.riseScaleY.value_or(0.8)}},
         Phase{.duration = a.sinkTime.value_or(0.2),
               .moveBy = Vector2{0, sink},
               .scaleTo = Vector2{a.endScaleX.value_or(0.8), a.endScaleY.value_or(0.8)},
               .alphaTo = 0.4}},
        std::move(cb));
}

// Rises 55 and sinks 20, ending 35 above and 20 to the right of the point, before scaling.
void FlyTextUtil::attUp(const Label& label, const Vector2& point, EndCallback cb) {
    label->setPosition(point);
    upFly(label, std::move(cb), {.flyHeight = 45, .heightSpread = 10, .sink = 20, .sideways = 20, .sinkTime = 0.5});
}

void FlyTextUtil::roleNormalHp(const Label& label, const Vector2& point, EndCallback cb) {
    label->setPosition(point);
    // The zeros must be given, as leaving them out would bring the default sink of 25 and sideways
    // move of 50. The text goes straight up by 25 to 30 before scaling.
    upFly(label, std::move(cb), {.flyHeight = 15, .heightSpread = 15, .sink = 0, .sideways = 0, .sinkTime = 0.5});
}

void FlyTextUtil::thingNormalHp(const Label& label, Vector2& point, EndCallback cb) {
    point.x -= width(label) / 2;
    point.y -= height(label);
    label->setPosition(point);
    upFly(label, std::move(cb), {.flyHeight = 20, .heightSpread = 10, .sink = 25, .sideways = 50, .sinkTime = 0.2});
}

void FlyTextUtil::thingShield(const Label& label, const Vector2& attackerPos, Vector2& targetPos, EndCallback cb) {
    const bool right = isRight(attackerPos, targetPos);
    // On the left the label's own width is added to the gap of 50: a width of 100 moves the point
    // by +50 or by -150.
    targetPos.x += right ? 50 : -(width(label) + 50);
    targetPos.y -= 2 * height(label) + 30;
    label->setPosition(targetPos);
    upFly(label, std::move(cb),
          {.flyHeight = 10, .heightSpread = 10, .sink = 0, .sideways = right ? 50.0 : -50.0, .sinkTime = 0.5});
}

void FlyTextUtil::thingEvade(const Label& label, const Vector2& attackerPos, Vector2& targetPos, EndCallback cb) {
    const bool right = isRight(attackerPos, targetPos);
    // On the right the text starts at the target's x unchanged.
    if (!right) {
        targetPos.x -= width(label) / 2;
    }
    targetPos.y -= 2 * height(label) + 30;
    label->setPosition(targetPos);
    upFly(label, std::move(cb),
          {.flyHeight = 10, .heightSpread = 10, .sink = 10, .sideways = right ? 50.0 : -50.0, .sinkTime = 0.5});
}

// The attacker's position is not needed, since the callers put the side into the signs of offX and
// randomOffX. They pass unscaled offsets; the scaling happens here.
void FlyTextUtil::flyRail(const Label& label, const Vector2&, Vector2& endPos, EndCallback cb, double offX,
                          double randomOffX, double offY) {
    setScale2(label, 0.6);
    endPos.x -= width(label) / 2;
    endPos.y -= 2 * height(label);
    label->setPosition(endPos);
    offX *= sx();
    randomOffX *= sx();
    offY *= sy();
    // Negative, so the fading second phase carries the text a further 20 to 40 pixels upward,
    // without screen scaling.
    const double drop = -static_cast<double>(random(20, 40));
    run(label,
        {Phase{.duration = 0.3,
               .ease = Ease::InOut,
               .moveBy = Vector2{offX + randomOffX, offY},
               .scaleSteps = steps({{0.15, 2}, {0.15, 0.8}})},
         Phase{.duration = 0.6, .moveBy = Vector2{0, drop}, .alphaTo = 0.5}},
        std::move(cb));
}

void FlyTextUtil::normalAttack(const Label& label, const Vector2& startPos, Vector2& endPos, EndCallback cb) {
    const double side = isRight(startPos, endPos) ? 1 : -1;
    // Together with randomOffX the text travels 40 to 130 away from the attacker and 20 to 50
    // upward, before scaling.
    const double offX = side * static_cast<double>(random(10, 80));
    const double randomOffX = side * static_cast<double>(random(30, 50));
    const double offY = -10 - static_cast<double>(random(10, 40));
    flyRail(label, startPos, endPos, std::move(cb), offX, randomOffX, offY);
}

void FlyTextUtil::thingCrit(const Label& label, const Vector2& startPos, Vector2& endPos, EndCallback cb) {
    const double side = isRight(startPos, endPos) ? 1 : -1;
    // Goes farther than a normal hit, 110 to 170 sideways, and 20 to 50 downward because offY is
    // positive.
    const double offX = side * static_cast<double>(random(80, 120));
    const double randomOffX = side * static_cast<double>(random(30, 50));
    const double offY = 10 + static_cast<double>(random(10, 40));
    flyRail(label, startPos, endPos, std::move(cb), offX, randomOffX, offY);
}

void FlyTextUtil::newFlyRail(const Label& label, const Vector2&, Vector2& endPos, EndCallback cb, double offX,
                             double offY, std::optional<double> startScale, std::optional<double> popScale) {
    // Used both as the initial scale and as the last step, so the text returns to its starting
    // size after the pop. It then holds for 0.3 before fading.
    const double start = startScale.value_or(0.7);
    setScale2(label, start);
    endPos.x -= width(label) / 2;
    endPos.y -= 2 * height(label) + 50;
    label->setPosition(endPos);
    offX *= sx();
    offY *= sy();
    run(label,
        {Phase{.duration = 0.15,
               .ease = Ease::InOut,
               .moveBy = Vector2{offX, offY},
               .scaleSteps = steps({{0.05, popScale.value_or(1)}, {0.1, start}})},
         Phase{.duration = 0.2, .delay = 0.3, .alphaTo = 0}},
        std::move(cb));
}

void FlyTextUtil::newNormalAtk(const Label& label, const Vector2& startPos, Vector2& endPos, EndCallback cb,
                               int attackerType) {
    // Base 40 and spread 10 keep ox at least 30 away from 0, so its sign can serve as the side
    // below.
    auto [ox, oy] = getOffXY(startPos, endPos, 40, 10, IndexType::Normal);
    setScale2(label, 0.7);
    endPos.x -= width(label) / 2;
    endPos.y -= 2 * height(label) + 50;
    label->setPosition(endPos);
    // A pet's text goes 50 farther out and 30 lower. In the first slot on the right, 30..50 by
    // -30..-20 becomes 80..100 by 0..10.
    if (attackerType == LivethingConst::Pet) {
        ox += ox > 0 ? 50 : -50;
        oy += 30;
    }
    run(label,
        {Phase{.duration = 0.05, .ease = Ease::InOut, .moveBy = Vector2{ox, oy}, .scaleTo = Vector2{1.2, 1.2}},
         Phase{.duration = 0.1, .scaleTo = Vector2{0.7, 0.7}},
         Phase{.duration = 0.2, .delay = 0.3, .moveBy = Vector2{0, -30}, .alphaTo = 0}},
        std::move(cb));
}

void FlyTextUtil::newThingCrit(const Label& label, const Vector2& startPos, Vector2& endPos, EndCallback cb) {
    setScale2(label, 1);
    // The offsets go into the starting position here; only the slide of 30 is animated. Base 30
    // and spread 20 leave ox at least 10 from 0, so its sign gives the side.
    auto [ox, oy] = getOffXY(startPos, endPos, 30, 20, IndexType::Crit);
    double slide;
    if (ox < 0) {
        ox = (ox - static_cast<double>(random(10, 20))) * sx();
        // The anchor moves to the label's right edge on the left side and to its left edge on the
        // right side. It stays so after the path, which matters when the label is used again.
        label->setAnchorPoint({1, 0.5});
        endPos.x = endPos.x - width(label) + ox;
        slide = -30;
    } else {
        ox = (ox + static_cast<double>(random(10, 20))) * sx();
        label->setAnchorPoint({0, 0.5});
        endPos.x = endPos.x + ox;
        slide = 30;
    }
    oy = (oy - static_cast<double>(random(10, 20))) * sy();
    endPos.y = endPos.y - 2 * height(label) - 50 + oy;
    label->setPosition(endPos);
    run(label,
        {Phase{.duration = 0.2,
               .ease = Ease::BackInOut,
               .moveBy = Vector2{slide, 0},
               .scaleSteps = steps({{0.05, 2.5}, {0.1, 0.8}})},
         Phase{.duration = 0.2, .delay = 0.4, .alphaTo = 0.3}},
        std::move(cb));
}

void FlyTextUtil::newRoleNormalHp(const Label& label, const Vector2& startPos, Vector2& endPos, EndCallback cb) {
    setScale2(label, 0.6);
    // No stack type is passed, so these texts neither take a slot nor advance one. The sideways
    // offset is only 0 to 10 before scaling.
    auto [ox, oy] = getOffXY(startPos, endPos, 5, 5);
    ox *= sx();
    oy = oy * sy() - static_cast<double>(random(5, 10));
    endPos.x -= width(label) / 2;
    endPos.y -= 2 * height(label) + 30;
    label->setPosition(endPos);
    // The text first rises by the negative oy, then comes down 30 while fading.
    run(label, hpPhases({ox, oy}, {0, 30}), std::move(cb));
}

void FlyTextUtil::newThingNormalHp(const Label& label, const Vector2& startPos, Vector2& endPos, EndCallback cb) {
    setScale2(label, 0.6);
    // Only the horizontal offset is used, though the vertical number is still drawn. The text
    // moves level first and climbs 30 during the fade.
    const double ox = getOffXY(startPos, endPos, 10, 10).first * sx();
    endPos.x -= width(label) / 2;
    endPos.y = endPos.y - 2 * height(label) + 30;
    label->setPosition(endPos);
    run(label, hpPhases({ox, 0}, {0, -30}), std::move(cb));
}

void FlyTextUtil::roleRecoverHp(const Label& label, Vector2& point, EndCallback cb) {
    setScale2(label, 0.4);
    point.x -= 50;
    point.y -= 50;
    label->setPosition(point);
    label->setOpacity(0);
    // Must come before run: it ends tweens still acting on the label, and placed later it would
    // also end the new one.
    TweenLite::killTweenOf(label);
    // Added to the shift of -50 above, this brings the text to 80 right or 150 left of the given
    // point, and 150 above it.
    const double dx = randomSign() > 0 ? 130 : -100;
    run(label,
        {Phase{.duration = 0.15,
               .ease = Ease::InOut,
               .moveBy = Vector2{dx, -100},
               .scaleTo = Vector2{0.8, 0.8},
               .alphaTo = 1},
         Phase{.duration = 0.4, .delay = 0.4, .alphaTo = 0}},
        std::move(cb));
}

void FlyTextUtil::uiCombo(const Label& label, const Vector2& startPos, const Vector2& endPos, EndCallback cb) {
    label->setPosition(startPos);
    label->setOpacity(0);
    // The points give a distance that is then scaled, so the text reaches endPos exactly only at
    // factor 1. From (100, 200) to (300, 150) it enters 200 to the right, waits, then rises 50
    // while fading out.
    const double dx = (endPos.x - startPos.x) * sx();
    const double dy = (endPos.y - startPos.y) * sy();
    run(label,
        {Phase{.duration = 0.2, .ease = Ease::BounceInOut, .moveBy = Vector2{dx, 0}, .alphaTo = 1},
         Phase{.duration = 0.5,
               .delay = 1,
               .ease = Ease::Out,
               .moveBy = Vector2{0, dy},
               .scaleTo = Vector2{1, 1},
               .alphaTo = 0}},
        std::move(cb));
}

// Ownership passes to the context's modules; the returned reference does not own the instance.
FlyTextUtil& FlyTextUtil::load(AppContext& ctx) { return ctx.modules().publish(std::make_unique<FlyTextUtil>(ctx)); }
