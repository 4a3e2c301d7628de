/*
 * Keeps viewports in numbered slots; a null viewport empties its slot, so the map holds no null
 * pointers.
 */
#include "engine/render/Renderer.h"

namespace engine {

void Renderer::setViewport(int index, const Viewport::Ptr& vp) {
    if (vp) {
        mViewports[index] = vp;
    } else {
        mViewports.erase(index);
    }
}

Viewport::Ptr Renderer::getViewport(int index) const {
    auto it = mViewports.find(index);
    return it == mViewports.end() ? nullptr : it->second;
}

} // namespace engine
