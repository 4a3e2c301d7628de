/*
 * Keeps the press flag of a button in step with the touch on it and picks the texture from that
 * flag, the enabled state and the set look. Each touch handler updates the flag before passing the
 * touch to Widget, so code run from there already sees the new state.
 */
#include "engine/ui/Button.h"

#include "engine/resource/ResourceCache.h"
#include "engine/ui/UISystem.h"

namespace engine {

void Button::loadTextures(std::string normal, std::string pressed, std::string disabled) {
    mNormal = std::move(normal);
    mPressed = std::move(pressed);
    mDisabled = std::move(disabled);
}

const std::string& Button::getCurrentTexture() const {
    // Disabled wins over pressed; without a disabled texture, a held button still shows its
    // pressed one.
    if (!isEnabled() && !mDisabled.empty()) {
        return mDisabled;
    }
    if ((mIsPressed || mState == 1) && !mPressed.empty()) {
        return mPressed;
    }
    return mNormal;
}

void Button::onTouchBegan(const TouchInfo& t) {
    mIsPressed = true;
    Widget::onTouchBegan(t);
}

void Button::onTouchMoved(const TouchInfo& t, bool inside) {
    mIsPressed = inside;
    Widget::onTouchMoved(t, inside);
}

void Button::onTouchEnded(const TouchInfo& t, bool inside) {
    mIsPressed = false;
    Widget::onTouchEnded(t, inside);
}

void Button::onTouchCancelled(const TouchInfo& t) {
    mIsPressed = false;
    Widget::onTouchCancelled(t);
}

} // namespace engine

namespace engine {

void Button::sizeToImage() {
    // The size stays as it is without a UI system, a cache or a known image size.
    if (ResourceCache* cache = uiSystem() ? uiSystem()->resources() : nullptr) {
        if (auto size = cache->imageSize(mNormal)) {
            setSize(*size);
        }
    }
}

} // namespace engine
