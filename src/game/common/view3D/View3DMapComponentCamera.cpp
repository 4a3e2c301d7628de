// The camera half of the expedition map: the rig over the map, drags within the map's limits,
// the glide, the flight down to a fort's boss and back, and the jump to a fort.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "engine/scene/BakedModel.h"
#include "engine/scene/TouchShape.h"
#include "engine/ui/WidgetEvent.h"
#include "game/common/view3D/View3DMapComponent.h"
#include "game/common/view3D/View3DStageSetup.h"
#include "game/effect/EffectManager.h"

namespace {

constexpr const char* kRig = "MoveCameraNode";
constexpr const char* kView3DMapComponentCameraMapNode = "map";
constexpr const char* kView3DMapComponentCameraMonsterPoint = "monstpoint";
constexpr const char* kFortPrefix = "point";
constexpr double kView3DMapComponentCameraDesignRatio = 720.0 / 1280.0;
// Applied to the last drag step alone, so a release after a step of 12 units aims the glide 120
// units further on.
constexpr double kReleaseFactor = 10.0;
constexpr double kGlideFactor = 3.0;
constexpr double kSmallUIMargin = 150;
constexpr double kFortDepth = 900;

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// Inclusive, and defined even for a map whose margin passes its far edge.
double clampInto(double v, double lo, double hi) { return std::max(lo, std::min(v, hi)); }

} // namespace

// Hangs the camera under a rig node so that two motions stay apart: drags and glides move the rig,
// while flights to a fort move the camera within it. The scene must hold the "map" node by now,
// since it is used below without a check.
void View3DMapComponent::setUpCamera(const engine::Camera& authored) {
    const engine::Camera::Ptr& camera = mScene->getMainCamera();
    engine::Node::Ptr rig = mScene->getRoot()->getChild(kRig);
    if (!rig) {
        rig = engine::Node::create(kRig);
        mScene->getRoot()->addChild(rig);
    }
    rig->addChild(camera);
    mMoveCamera = rig;
    View3DStage::copyCamera(*mScene, authored);
    camera->setFov(authored.getFov());

    mView3D->setScene(mScene->getScene(), camera);
    mUICamera.take(mCtx, camera);
    engine::Size screen = mCtx.game().getScreenSize();
    // A screen taller in proportion than 720 to 1280 gets a smaller zoom: 1024 by 768 has a ratio
    // of 0.75, so the zoom is 0.5625 / 0.75 = 0.75. Wider screens keep the zoom they have. The
    // width test guards the division.
    if (screen.width > 0 && screen.height / screen.width > kView3DMapComponentCameraDesignRatio) {
        camera->setZoom(kView3DMapComponentCameraDesignRatio / (screen.height / screen.width));
    }
    mInitCameraPos = camera->getPosition();

    engine::Node::Ptr map = mScene->findNode(kView3DMapComponentCameraMapNode);
    auto baked = map->getComponent<engine::BakedModel>(engine::BakedModel::kComponentName);
    // The baked model serves here only for its extents and is then hidden. Without one the half
    // size is zero, which leaves no room between the limits, so drags cannot move the rig.
    engine::Vector3 h = baked ? baked->getLocalHalfSize() : engine::Vector3{};
    if (baked) {
        baked->setVisible(false);
    }
    engine::Vector3 m = map->getWorldPosition();
    engine::Vector3 k = map->getWorldScale();
    double uiScale = mCtx.game().getUIScale();
    // A UI scale below 1 pushes the near z limit inwards: 0.75 gives 150 / 0.75 = 200. At 1 or
    // above, or at zero, there is no margin.
    double margin = uiScale < 1.0 && uiScale > 0 ? kSmallUIMargin / uiScale : 0;
    mLimitPosX = {m.x - h.x * k.x, m.x + h.x * k.x};
    // The model's local y extent becomes the range in world z, and only the half beyond the map's
    // origin counts. With m.z = 0, h.y = 1000, k.y = 2 and no margin, z runs from 0 to 2000.
    mLimitPosY = {m.z + margin, m.z + h.y * k.y};
}

void View3DMapComponent::setClickItemCallBack(ClickItemCallBack fn, const Lifetime* owner) {
    mClickItemCallBack = std::move(fn);
    // The token lets callClickItem notice that the owner has gone. With a null owner there is no
    // such check, so the callback must stay valid until it is replaced.
    mClickItemOwner = owner ? std::optional<LifetimeToken>(owner->lifetimeToken()) : std::nullopt;
}

void View3DMapComponent::setClickItemFlashCallBack(ClickItemFlashCallBack fn, const Lifetime* owner) {
    mClickItemFlashCallBack = std::move(fn);
    mClickItemFlashOwner = owner ? std::optional<LifetimeToken>(owner->lifetimeToken()) : std::nullopt;
}

void View3DMapComponent::callClickItem(const std::string& fortKey, ReturnType result) {
    if (mClickItemCallBack && !(mClickItemOwner && mClickItemOwner->expired())) {
        // A copy: the owner may set another callback, or let the map go, from inside.
        ClickItemCallBack fn = mClickItemCallBack;
        fn(fortKey, result);
    }
}

void View3DMapComponent::initListener() {
    if (mParams.touch && mParams.parent) {
        // The order is began, ended, moved. The handlers share one signature, so swapping two of
        // them would still compile.
        View3DStage::connectTouches(*mParams.parent, mTouchConnections, this, &View3DMapComponent::onHandleTouchBegan,
                                    &View3DMapComponent::onHandleTouchEnded, &View3DMapComponent::onHandleTouchMoved);
    }
}

void View3DMapComponent::removeListener() {
    // Every subscription of the parent widget goes, the host's own included; a host view binds
    // its widgets again at its next activation.
    if (mParams.touch && mParams.parent) {
        mParams.parent->disconnectAll();
    }
}

void View3DMapComponent::onHandleTouchBegan(const engine::WidgetEvent& e) {
    if (e.touchId != 0) {
        return;
    }
    mLastTouchPos = e.point;
    // A new touch stops a glide still running on the rig. A flight is a tween on the camera
    // instead, so this does not interrupt it.
    TweenLite::killTweenOf(getMoveCamera());
    bTouchBegin = true;
}

// Drags count only for touch 0 in the far view, with no tapped fort being handled and the owner
// allowing movement.
void View3DMapComponent::onHandleTouchMoved(const engine::WidgetEvent& e) {
    engine::Node::Ptr rig = getMoveCamera();
    if (e.touchId != 0 || !bTouchBegin || mCameraClose || mIsClick || !mCanMove || !rig || !mLastTouchPos) {
        return;
    }
    // The rig moves against the finger in x, at double its distance: from (100, 100) to (110, 95)
    // gives d = (-20, -10).
    engine::Vector2 d{(mLastTouchPos->x - e.point.x) * mCameraMoveSpeed,
                      (e.point.y - mLastTouchPos->y) * mCameraMoveSpeed};
    double tilt = radians(mCameraForwardAngle);
    // The vertical part of the drag runs along a slope of 10 degrees, so d.y = 100 becomes about
    // 17.4 in y and 98.5 in z. Height and depth have to change together to stay on that slope.
    engine::Vector3 step{d.x, d.y * std::sin(tilt), d.y * std::cos(tilt)};
    mCameraMoveOffset = {d.x * kReleaseFactor, d.y * kReleaseFactor};
    engine::Vector3 c = rig->getWorldPosition();
    engine::Vector3 p = c + step;
    bool xMoved = false;
    // Each axis is tested by itself, so a drag pushing against one edge still slides along the
    // other. A step that would reach or cross a limit is dropped whole, not shortened.
    if (insideX(p.x)) {
        rig->setWorldPosition({p.x, c.y, c.z});
        xMoved = true;
    }
    if (insideZ(p.z)) {
        // Height follows z and not x, which is why y changes only in this branch. If x was refused
        // above, the old x is kept.
        rig->setWorldPosition(xMoved ? p : engine::Vector3{c.x, p.y, p.z});
    }
    // Taken over even when the limits refused the step, so that turning back from an edge moves
    // the map at once instead of first making up the lost distance.
    mLastTouchPos = e.point;
}

// Lets the rig glide on after a drag, under the same limits per axis as the drag itself. With no
// offset left from a drag, the target is the rig's own place.
void View3DMapComponent::onHandleTouchEnded(const engine::WidgetEvent&) {
    engine::Node::Ptr rig = getMoveCamera();
    if (rig) {
        double tilt = radians(mCameraForwardAngle);
        engine::Vector3 c = rig->getWorldPosition();
        engine::Vector3 p{c.x + mCameraMoveOffset.x, c.y + mCameraMoveOffset.y * std::sin(tilt),
                          c.z + mCameraMoveOffset.y * std::cos(tilt)};
        engine::Vector3 target = c;
        bool xGlides = false;
        if (insideX(p.x)) {
            target = {p.x, c.y, c.z};
            xGlides = true;
        }
        if (insideZ(p.z)) {
            target = xGlides ? p : engine::Vector3{c.x, p.y, p.z};
        }
        engine::Node::Ptr parent = rig->getParentPtr();
        // The limits are in world space but the tween sets the rig's local position, so the target
        // is converted through the parent.
        engine::Vector3 local = parent ? parent->worldToLocal(target) : target;
        TweenLite::to(rig, mTweenTime * kGlideFactor,
                      TweenOptions{.x = local.x, .y = local.y, .z = local.z, .ease = Ease::ExponentialOut});
    }
    // Without this reset, a later tap with no drag would repeat the old glide.
    mCameraMoveOffset = {0, 0};
    bTouchBegin = false;
}

void View3DMapComponent::onClickModelHandler(const engine::Node::Ptr&, const engine::TouchShape& shape) {
    if (mCameraClose || mIsClick) {
        return;
    }
    // Set before the zoom starts, so further taps and drags are ignored until the flight arrives
    // or makeCameraZoomIn turns the tap down.
    mIsClick = true;
    auto index = shape.params.find("Index");
    // A shape without "Index" gives 0, which makeCameraZoomIn refuses, as fort indexes start at 1.
    mClickIndex = index != shape.params.end() ? index->second : 0;
    log_warn("远征地图点击据点：", mClickIndex);
    makeCameraZoomIn(kFortPrefix + std::to_string(mClickIndex), true);
}

void View3DMapComponent::makeCameraZoomIn(const std::string& fortKey, bool animated) {
    if (mClickIndex <= 0) {
        // The refusals for a bad index, an unknown or closed fort and a missing node all clear
        // this flag. Left set, it would keep the map deaf to taps and drags.
        mIsClick = false;
        return;
    }
    auto state = mFortEnable.find(fortKey);
    if (state == mFortEnable.end()) {
        mIsClick = false;
        return;
    }
    // The fort approached and named is the one of the click index; the key only says whether
    // the zoom may start.
    std::string current = kFortPrefix + std::to_string(mClickIndex);
    if (!state->second) {
        mIsClick = false;
        // A refused jump stays silent; only an animated attempt reports FAIL.
        if (animated) {
            callClickItem(current, RETURN_TYPE::FAIL);
        }
        return;
    }
    engine::Node::Ptr point = findNode(kView3DMapComponentCameraMonsterPoint + std::to_string(mClickIndex));
    engine::Node::Ptr rig = getMoveCamera();
    engine::Camera::Ptr camera = getMainCamera();
    if (!point || !rig || !camera) {
        if (mScene) {
            log_error("远征地图缺少怪物节点：", kView3DMapComponentCameraMonsterPoint + std::to_string(mClickIndex));
        }
        mIsClick = false;
        return;
    }
    if (mClickItemFlashCallBack && !(mClickItemFlashOwner && mClickItemFlashOwner->expired())) {
        // Taken before the call because the owner may destroy this object from inside it.
        // Afterwards the token has to be tested first, since isCurrent reads members.
        LifetimeToken life = lifetimeToken();
        uint64_t activation = mActivation;
        ClickItemFlashCallBack fn = mClickItemFlashCallBack;
        fn(current);
        // The owner may have closed the map from inside.
        if (life.expired() || !isCurrent(activation)) {
            return;
        }
    }
    setHolyLightVisible(true);
    // Read again at each zoom as a position local to the rig, so the way back fits wherever the
    // rig has been dragged.
    mInitCameraPos = camera->getPosition();
    engine::Vector3 target = point->getWorldPosition() + mCameraCloseOffset;
    // The end point is worked out relative to the rig, so a rig still gliding would carry the
    // camera past the boss.
    TweenLite::killTweenOf(rig);
    // The touch that tapped the fort may report its end after this point; with the offset cleared,
    // onHandleTouchEnded has no distance to glide.
    mCameraMoveOffset = {0, 0};
    if (animated) {
        setAllFortAlpha(0, true);
        mCameraMoveEffect = mCtx.modules().get<EffectManager>().play(CAMERA_MOVE_EFFECTID, rig, true);
        // Holds off makeCameraZoomOut until arrivedClose clears it.
        mCameraMoving = true;
        engine::Vector3 local = rig->worldToLocal(target);
        uint64_t activation = mActivation;
        LifetimeToken life = lifetimeToken();
        TweenLite::to(camera, mTweenTime,
                      TweenOptions{.x = local.x,
                                   .y = local.y,
                                   .z = local.z,
                                   .offRotation3DX = mCameraRotateOffset.x,
                                   .offRotation3DY = mCameraRotateOffset.y,
                                   .offRotation3DZ = mCameraRotateOffset.z,
                                   .onComplete = [this, life, activation](const std::vector<std::any>&) {
                                       // The token covers a destroyed map, and the activation
                                       // number covers one that was closed and opened again during
                                       // the flight.
                                       if (!life.expired()) {
                                           arrivedClose(activation);
                                       }
                                   }});
    } else {
        // The jump sets the final state here and does not pass through arrivedClose, so the owner
        // gets no SUCCESS call.
        setAllFortAlpha(0, false);
        mIsClick = false;
        mCameraClose = true;
        camera->setWorldPosition(target);
        camera->setRotation(camera->getRotation() + mCameraRotateOffset);
    }
    hideAllLines();
}

void View3DMapComponent::arrivedClose(uint64_t activation) {
    if (!isCurrent(activation)) {
        return;
    }
    // The flags change before the callback, so the owner can already call makeCameraZoomOut from
    // inside it.
    mCameraClose = true;
    mIsClick = false;
    mCameraMoving = false;
    callClickItem(kFortPrefix + std::to_string(mClickIndex), RETURN_TYPE::SUCCESS);
}

void View3DMapComponent::makeCameraZoomOut(bool animated) {
    engine::Camera::Ptr camera = getMainCamera();
    // A second flight back while one runs would turn the camera back twice.
    if (!mCameraClose || mCameraMoving || !camera) {
        return;
    }
    if (animated) {
        setHolyLightVisible(false);
        mCameraMoving = true;
        uint64_t activation = mActivation;
        LifetimeToken life = lifetimeToken();
        // Plays the flight down backwards, with the rotation offsets negated. mCameraClose stays
        // true until arrivedFar, which keeps drags and taps off during the flight.
        TweenLite::to(camera, mTweenTime,
                      TweenOptions{.x = mInitCameraPos.x,
                                   .y = mInitCameraPos.y,
                                   .z = mInitCameraPos.z,
                                   .offRotation3DX = -mCameraRotateOffset.x,
                                   .offRotation3DY = -mCameraRotateOffset.y,
                                   .offRotation3DZ = -mCameraRotateOffset.z,
                                   .onComplete = [this, life, activation](const std::vector<std::any>&) {
                                       if (!life.expired()) {
                                           arrivedFar(activation);
                                       }
                                   }});
    } else {
        mIsClick = false;
        mCameraClose = false;
        camera->setPosition(mInitCameraPos);
        // Takes away exactly what the zoom in added, so the two must keep using the same offset or
        // the camera ends up turned.
        camera->setRotation(camera->getRotation() - mCameraRotateOffset);
        showLinesMarkedShown();
    }
}

void View3DMapComponent::arrivedFar(uint64_t activation) {
    if (!isCurrent(activation)) {
        return;
    }
    mIsClick = false;
    mCameraClose = false;
    mCameraMoving = false;
    // The lines hidden by the zoom in return only on arrival. Unlike arrivedClose, this tells the
    // owner nothing.
    showLinesMarkedShown();
}

void View3DMapComponent::moveCameraToFort(const std::string& fortKey) {
    engine::Node::Ptr rig = getMoveCamera();
    engine::Node::Ptr fort = findNode(fortKey);
    if (!rig || !fort) {
        return;
    }
    engine::Vector3 c = rig->getWorldPosition();
    engine::Vector3 n = fort->getWorldPosition();
    // The rig stops 900 short of the fort in z, and its height follows the 10 degree slope: for a
    // fort at z 2000 and a rig at y 500, z 600, the new z is 1100 and y is 500 + 500 * tan(10°),
    // about 588.
    double z = n.z - kFortDepth;
    double y = c.y + (z - c.z) * std::tan(radians(mCameraForwardAngle));
    // Unlike a drag, the jump is pulled back to the limit and may stand right on it. From there a
    // drag inwards still passes the strict test.
    double x = clampInto(n.x, mLimitPosX.x, mLimitPosX.y);
    z = clampInto(z, mLimitPosY.x, mLimitPosY.y);
    rig->setWorldPosition({x, y, z});
}
