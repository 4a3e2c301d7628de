/*
 * Gives callers access to a pooled effect without letting them reach a later user's effect by
 * mistake. Each call goes through get(), which compares the remembered lifetime and generation
 * with the object's present ones and yields null on a mismatch. Setters then pass through forward,
 * many getters through read, and projectile launches through launch, which differ in what they do
 * on null. The handle owns nothing, so copying or dropping one leaves the effect as it is.
 */
#pragma once
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "core/common/EventName.h"
#include "core/common/Lifetime.h"
#include "core/common/OwnerCallBack.h"
#include "engine/Forward.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class Livething;
class MoveEffect;

// What a user holds of a pooled effect (a NormalEffect, a FightEffect, a MoveEffect): the
// object and the generation it had when handed out. Every create and every release moves a
// pooled object's generation on, so once the object has been released (and perhaps handed to
// another user) the handle is an uncreated wrapper: setters do nothing, getters answer their
// neutral values, stop does nothing, a listener is not registered and the handle is false.
// A launch of a projectile through such a handle is refused: its callback runs at once.
template <class T>
class EffectHandle {
public:
    EffectHandle() = default;
    // The generation is read at this moment, so a handle must be made after the object's
    // generation has moved on for the new use; one made earlier would already be out of date.
    explicit EffectHandle(T& object)
        : mObject(&object), mToken(object.lifetimeToken()), mGeneration(object.generation()) {}
    // Copies the source's token and generation instead of reading them from the object again, so
    // an outdated handle stays outdated after conversion. The same-type case is excluded because
    // the ordinary copy constructor covers it.
    template <class U>
        requires(std::convertible_to<U*, T*> && !std::same_as<U, T>)
    EffectHandle(const EffectHandle<U>& o) // NOLINT: a derived effect's handle converts
        : mObject(o.mObject), mToken(o.mToken), mGeneration(o.mGeneration) {}

    // The object while this use of it lasts; null afterwards. For the layer and its tests.
    T* get() const { return mObject && !mToken.expired() && mObject->generation() == mGeneration ? mObject : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    // The same use of the same object.
    bool operator==(const EffectHandle& o) const { return mObject == o.mObject && mGeneration == o.mGeneration; }
    // Ignores the generation, so two handles from different uses of one pooled object match here
    // while operator== tells them apart. Two empty handles match under both.
    bool sameObject(const EffectHandle& o) const { return mObject == o.mObject; }
    // Only forgets the object; the effect goes on playing unless stop was called first.
    void reset() { *this = EffectHandle(); }

    // Shared by every pooled effect.
    void stop() const {
        if (T* o = get()) {
            o->stop();
        }
    }
    // False also when the handle no longer reaches its object, so false alone does not prove that
    // the effect is still running. Test the handle itself to tell the two apart.
    bool hasExpired() const {
        T* o = get();
        return o && o->hasExpired();
    }
    // The returned pointer shares ownership, so the engine effect can outlast this handle's use of
    // the wrapper; fetch it again instead of keeping it.
    std::shared_ptr<engine::Effect> getEffect() const {
        T* o = get();
        return o ? o->getEffect() : nullptr;
    }

    // NormalEffect and FightEffect.
    void play(std::optional<double> stopTime = std::nullopt) const requires(!std::same_as<T, MoveEffect>) {
        // The method is const because only the handle stays unchanged; the effect behind it is
        // altered freely.
        if (T* o = get()) {
            o->play(stopTime);
        }
    }
    bool hasCreate() const {
        T* o = get();
        return o && o->hasCreate();
    }
    // An empty result can come from an outdated handle or from the object itself having no id.
    std::optional<int64_t> getId() const {
        T* o = get();
        return o ? o->getId() : std::nullopt;
    }
    bool getIsLoaded() const {
        T* o = get();
        return o && o->getIsLoaded();
    }
    // The three-number form packs its values into a vector and reaches the same setter as the
    // vector form, so both behave alike.
    void setPosition(double x, double y, double z) const { forward(&T::setPosition, engine::Vector3{x, y, z}); }
    void setPosition(const engine::Vector3& p) const { forward(&T::setPosition, p); }
    // An outdated handle answers a default vector, which a caller cannot tell from a real position
    // of the same value.
    engine::Vector3 getPosition() const { return read(&T::getPosition, engine::Vector3{}); }
    void setWorldPosition(double x, double y, double z) const {
        forward(&T::setWorldPosition, engine::Vector3{x, y, z});
    }
    void setWorldPosition(const engine::Vector3& p) const { forward(&T::setWorldPosition, p); }
    engine::Vector3 getWorldPosition() const { return read(&T::getWorldPosition, engine::Vector3{}); }
    void setDirection(double x, double y, double z) const { forward(&T::setDirection, engine::Vector3{x, y, z}); }
    void setDirection(const engine::Vector3& d) const { forward(&T::setDirection, d); }
    engine::Vector3 getDirection() const { return read(&T::getDirection, engine::Vector3{}); }
    void setWorldDirection(double x, double y, double z) const {
        forward(&T::setWorldDirection, engine::Vector3{x, y, z});
    }
    void setWorldDirection(const engine::Vector3& d) const { forward(&T::setWorldDirection, d); }
    engine::Vector3 getWorldDirection() const { return read(&T::getWorldDirection, engine::Vector3{}); }
    void setRotation(const engine::Quaternion& q) const { forward(&T::setRotation, q); }
    engine::Quaternion getRotation() const { return read(&T::getRotation, engine::Quaternion{}); }
    void setInheritRotation(bool on) const { forward(&T::setInheritRotation, on); }
    void setInheritScale(bool on) const { forward(&T::setInheritScale, on); }
    void setAdopter(const std::shared_ptr<engine::Node>& node) const { forward(&T::setAdopter, node); }
    void setCharacterNode(const std::shared_ptr<engine::Node>& node) const { forward(&T::setCharacterNode, node); }
    // A setter call dropped on an outdated handle is not remembered, so a new handle needs its
    // settings applied again.
    void setViewMask(uint32_t mask) const { forward(&T::setViewMask, mask); }
    void setZoneMask(uint32_t mask) const { forward(&T::setZoneMask, mask); }
    void setSpeed(double speed) const { forward(&T::setSpeed, speed); }
    // The neutral answer is normal speed and not 0, so a caller that multiplies or divides by it
    // still gets a sensible number.
    double getSpeed() const { return read(&T::getSpeed, 1.0); }
    void setDepthBiasLevelSet(bool on) const { forward(&T::setDepthBiasLevelSet, on); }
    void setDepthBiasLevel(int level) const { forward(&T::setDepthBiasLevel, level); }
    void setVisible(bool visible) const { forward(&T::setVisible, visible); }
    std::shared_ptr<engine::Node> getChild(std::string_view name) const {
        T* o = get();
        return o ? o->getChild(name) : nullptr;
    }
    // The row's scale times the factors; y and z follow x when y is left out.
    void setScale(double x, std::optional<double> y = std::nullopt, std::optional<double> z = std::nullopt) const
        requires(!std::same_as<T, MoveEffect>) {
        // Called directly and not through forward, which passes exactly one argument.
        if (T* o = get()) {
            o->setScale(x, y, z);
        }
    }
    // The handler is the template argument F and the owner is the object it is called on. Nothing
    // is returned, so a caller that depends on the event must check the handle first; with an
    // outdated one the event will not arrive.
    template <auto F, class O, class... A>
    void addEventListener(const EventName<A...>& type, O* owner) const {
        if (T* o = get()) {
            // The word template is required here because the type of o depends on T; without it
            // the < would be read as a comparison.
            o->template addEventListener<F>(type, owner);
        }
    }
    template <auto F, class O, class... A>
    void removeEventListener(const EventName<A...>& type, O* owner) const {
        if (T* o = get()) {
            o->template removeEventListener<F>(type, owner);
        }
    }

    // MoveEffect: the launchers (times in milliseconds, absent speeds the kind's default).
    void play(const engine::Vector3& fromPos, Livething& toTarget, std::optional<double> speed,
              std::optional<double> totalTime, std::optional<double> delayTime, OwnerCallBack callBack,
              std::optional<double> delayStopTime = std::nullopt) const requires std::same_as<T, MoveEffect> {
        launch(callBack,
               [&](T& o) { o.play(fromPos, toTarget, speed, totalTime, delayTime, callBack, delayStopTime); });
    }
    // play2, cast2 and arc2 aim at a fixed point, while play, cast, cast3, screw and arc take a
    // Livething as target.
    void play2(const engine::Vector3& fromPos, const engine::Vector3& targetPos, std::optional<double> speed,
               OwnerCallBack callBack,
               std::optional<double> delayStopTime = std::nullopt) const requires std::same_as<T, MoveEffect> {
        launch(callBack, [&](T& o) { o.play2(fromPos, targetPos, speed, callBack, delayStopTime); });
    }
    // The cast and screw launchers have no delayStopTime, unlike play, play2, arc and arc2.
    void cast(const engine::Vector3& fromPos, Livething& toTarget, std::optional<double> speed, double maxHeight,
              double maxDis, OwnerCallBack callBack) const requires std::same_as<T, MoveEffect> {
        launch(callBack, [&](T& o) { o.cast(fromPos, toTarget, speed, maxHeight, maxDis, callBack); });
    }
    void cast2(const engine::Vector3& fromPos, const engine::Vector3& targetPos, std::optional<double> speed,
               double maxHeight, double maxDis, OwnerCallBack callBack) const requires std::same_as<T, MoveEffect> {
        launch(callBack, [&](T& o) { o.cast2(fromPos, targetPos, speed, maxHeight, maxDis, callBack); });
    }
    void cast3(const engine::Vector3& fromPos, Livething& toTarget, std::optional<double> speed, double maxHeight,
               double maxDis, OwnerCallBack callBack) const requires std::same_as<T, MoveEffect> {
        launch(callBack, [&](T& o) { o.cast3(fromPos, toTarget, speed, maxHeight, maxDis, callBack); });
    }
    void screw(const engine::Vector3& fromPos, Livething& toTarget, std::optional<double> speed, double maxRadius,
               double minRadius, double stepAngle, OwnerCallBack callBack) const requires std::same_as<T, MoveEffect> {
        launch(callBack, [&](T& o) { o.screw(fromPos, toTarget, speed, maxRadius, minRadius, stepAngle, callBack); });
    }
    void arc(const engine::Vector3& fromPos, Livething& toTarget, std::optional<double> speed, double radius,
             bool isRight, OwnerCallBack callBack,
             std::optional<double> delayStopTime = std::nullopt) const requires std::same_as<T, MoveEffect> {
        launch(callBack, [&](T& o) { o.arc(fromPos, toTarget, speed, radius, isRight, callBack, delayStopTime); });
    }
    void arc2(const engine::Vector3& fromPos, const engine::Vector3& targetPos, std::optional<double> speed,
              double radius, bool isRight, OwnerCallBack callBack,
              std::optional<double> delayStopTime = std::nullopt) const requires std::same_as<T, MoveEffect> {
        launch(callBack, [&](T& o) { o.arc2(fromPos, targetPos, speed, radius, isRight, callBack, delayStopTime); });
    }
    void setScale(double scale) const requires std::same_as<T, MoveEffect> {
        if (T* o = get()) {
            // A projectile takes one factor for its whole size, which is why this overload is kept
            // apart from the three-axis one by its constraint.
            o->setScale(scale);
        }
    }
    void setAttackerIsUpHorse(bool mounted) const requires std::same_as<T, MoveEffect> {
        if (T* o = get()) {
            o->setAttackerIsUpHorse(mounted);
        }
    }
    bool getAttackerIsUpHorse() const requires std::same_as<T, MoveEffect> {
        T* o = get();
        return o && o->getAttackerIsUpHorse();
    }

private:
    // Each instantiation is its own class, so the converting constructor needs this to read
    // another handle's private fields.
    template <class U>
    friend class EffectHandle;

    // M is deduced from a member pointer, so the method named by the caller must not be overloaded
    // in T. It must also take exactly one parameter, since default arguments do not apply through
    // a pointer.
    template <class M, class A>
    void forward(M method, const A& arg) const {
        if (T* o = get()) {
            (o->*method)(arg);
        }
    }
    // V is deduced from the neutral value and fixes the result type. Passing 1 instead of 1.0 for
    // the speed would make V an int and cut a speed of 1.5 down to 1.
    template <class M, class V>
    V read(M method, V neutral) const {
        T* o = get();
        return o ? (o->*method)() : neutral;
    }
    // The callback is handled on both paths: a live object receives it through go, and otherwise
    // it runs here. The launch lambdas capture by reference, which holds because go is called
    // before this returns.
    template <class F>
    void launch(const OwnerCallBack& callBack, F&& go) const {
        if (T* o = get()) {
            go(*o);
        } else {
            // This runs inside the caller's own launch call, so whatever state the callback uses
            // must be ready before launching.
            callBack();
        }
    }

    // A plain pointer that may dangle once the object is destroyed. get() therefore tests the
    // token before it reads the object's generation, and that order must stay.
    T* mObject = nullptr;
    LifetimeToken mToken;
    // A handle made at generation 5 works while the object stays at 5; the release moves the
    // object on, and from then on get() returns null even though the memory is still there for
    // reuse.
    uint64_t mGeneration = 0;
};
