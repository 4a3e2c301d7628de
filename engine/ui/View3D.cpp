#include "engine/ui/View3D.h"

namespace engine {

View3D::View3D(const View3D& other)
    : Widget(other), mScene(other.mScene), mCamera(other.mCamera),
      mViewport(std::make_shared<Viewport>(*other.mViewport)), mAlpha(other.mAlpha), mScreen(other.mScreen) {}

void View3D::setScene(const Scene::Ptr& scene, const Camera::Ptr& camera) {
    mScene = scene;
    mCamera = camera;
    applyAspect();
}

void View3D::setScreenWidth(double w) {
    mScreen.width = w;
    applyAspect();
}

void View3D::setScreenHeight(double h) {
    mScreen.height = h;
    applyAspect();
}

void View3D::setScreenSize(Size s) {
    mScreen = s;
    applyAspect();
}

void View3D::applyAspect() {
    Camera::Ptr c = getCamera();
    if (c && getAspect() > 0) {
        c->setAspect(getAspect());
    }
}

} // namespace engine
