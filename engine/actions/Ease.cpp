/*
 * Turns linear progress into eased progress. applyEase picks the formula by kind; the helpers hold
 * the longer curves, and inOut joins an in curve and an out curve at the midpoint. No state is
 * kept between calls, so a result depends on the arguments alone.
 */
#include "engine/actions/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double kPi = std::numbers::pi;

// Each later branch shifts t to the middle of its hop before squaring, so neighbouring hops meet
// at 1. At t = 1/2.75 the first formula gives 1, and the second, with t shifted to -0.5/2.75,
// gives 0.25 + 0.75 = 1.
double bounceOut(double t) {
    constexpr double k = 7.5625;
    if (t < 1 / 2.75) {
        return k * t * t;
    }
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return k * t * t + 0.984375;
}

double bounceIn(double t) { return 1 - bounceOut(1 - t); }

// The ends are pinned because the formula misses 0 slightly: with period 0.3 it gives about
// -0.0005 at t = 0. The quarter-period shift s makes the curve arrive at 1 when t = 1.
double elasticIn(double t, double period) {
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    double s = period / 4;
    double u = t - 1;
    return -std::pow(2, 10 * u) * std::sin((u - s) * 2 * kPi / period);
}

double elasticOut(double t, double period) {
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    double s = period / 4;
    return std::pow(2, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}

double backIn(double t, double s) { return t * t * ((s + 1) * t - s); }
double backOut(double t, double s) {
    double u = t - 1;
    return u * u * ((s + 1) * u + s) + 1;
}

// Without the pin, t = 0 would give 2^-10, about 0.001, and the motion would begin with a small
// jump.
double expoIn(double t) { return t <= 0 ? 0 : std::pow(2, 10 * (t - 1)); }
double expoOut(double t) { return t >= 1 ? 1 : 1 - std::pow(2, -10 * t); }

// In on the first half, out on the second, each squeezed into its half.
template <class In, class Out>
double inOut(double t, In in, Out out) {
    // At t = 0.25 the in curve is read at 0.5 and halved; at t = 0.75 the out curve is read at
    // 0.5, halved and raised by 0.5.
    if (t < 0.5) {
        return in(2 * t) / 2;
    }
    return 0.5 + out(2 * t - 1) / 2;
}

} // namespace

double applyEase(EaseKind kind, double rate, double t) {
    constexpr double kBack = 1.70158;
    switch (kind) {
    // With rate 2 and t = 0.5, In gives 0.25 and Out about 0.71.
    case EaseKind::In: return std::pow(t, rate);
    case EaseKind::Out: return std::pow(t, 1 / rate);
    case EaseKind::InOut:
        if (t < 0.5) {
            return std::pow(2 * t, rate) / 2;
        }
        return 1 - std::pow(2 - 2 * t, rate) / 2;
    case EaseKind::ExponentialIn: return expoIn(t);
    case EaseKind::ExponentialOut: return expoOut(t);
    case EaseKind::ExponentialInOut:
        if (t <= 0 || t >= 1) {
            return t <= 0 ? 0 : 1;
        }
        return inOut(t, expoIn, expoOut);
    case EaseKind::SineIn: return 1 - std::cos(t * kPi / 2);
    case EaseKind::SineOut: return std::sin(t * kPi / 2);
    case EaseKind::SineInOut: return (1 - std::cos(t * kPi)) / 2;
    case EaseKind::ElasticIn: return elasticIn(t, 0.3);
    case EaseKind::ElasticOut: return elasticOut(t, 0.3);
    case EaseKind::ElasticInOut:
        return inOut(
            t, [](double u) { return elasticIn(u, 0.45); }, [](double u) { return elasticOut(u, 0.45); });
    case EaseKind::BounceIn: return bounceIn(t);
    case EaseKind::BounceOut: return bounceOut(t);
    case EaseKind::BounceInOut: return inOut(t, bounceIn, bounceOut);
    case EaseKind::BackIn: return backIn(t, kBack);
    case EaseKind::BackOut: return backOut(t, kBack);
    case EaseKind::BackInOut:
        return inOut(
            t, [](double u) { return backIn(u, kBack * 1.525); }, [](double u) { return backOut(u, kBack * 1.525); });
    }
    // Reached only by a value that matches no enumerator, which then eases linearly.
    return t;
}

} // namespace engine
