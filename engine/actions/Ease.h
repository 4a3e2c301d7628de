#pragma once

namespace engine {

// The easing curves. Each maps a progress t in [0, 1] to an eased progress with f(0) = 0 and
// f(1) = 1; elastic and back curves leave [0, 1] on the way. Formulas (t the progress):
//   In(r): t^r                     Out(r): t^(1/r)
//   InOut(r): t < 1/2 ? (2t)^r / 2 : 1 - (2 - 2t)^r / 2
//   ExponentialIn: 2^(10(t-1))     ExponentialOut: 1 - 2^(-10t)     (exact at 0 and 1)
//   ExponentialInOut: the In curve on the first half and the Out curve on the second, halved
//   SineIn: 1 - cos(t pi/2)        SineOut: sin(t pi/2)              SineInOut: (1 - cos(t pi)) / 2
//   ElasticIn: -2^(10(t-1)) sin((t - 1 - p/4) 2pi/p), period p = 0.3
//   ElasticOut: 2^(-10t) sin((t - p/4) 2pi/p) + 1, p = 0.3
//   ElasticInOut: both halves with period 0.45
//   BounceOut: four parabolic hops of 7.5625 t^2 (the last ones lifted to 0.75, 0.9375, 0.984375)
//   BounceIn: 1 - BounceOut(1 - t)  BounceInOut: BounceIn on the first half, BounceOut on the second
//   BackIn: t^2 ((s+1) t - s), s = 1.70158   BackOut: 1 + u^2 ((s+1) u + s), u = t - 1
//   BackInOut: both halves with s = 1.70158 * 1.525
enum class EaseKind {
    In,
    Out,
    InOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    SineIn,
    SineOut,
    SineInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    BackIn,
    BackOut,
    BackInOut,
};

// Only In, Out and InOut read the rate.
double applyEase(EaseKind kind, double rate, double t);

} // namespace engine
