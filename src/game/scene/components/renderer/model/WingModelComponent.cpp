/*
 * Loads a wing's avatar and hangs it under the born's node. The binding and the end of a load can
 * come in either order, so both try to attach: active() when a model is already loaded, onLoaded()
 * when the born's node still exists. The node is held weakly, so a born that is gone is skipped.
 */
#include "game/scene/components/renderer/model/WingModelComponent.h"

#include <string>

#include "core/global/ConfigManager.h"
#include "engine/resource/Avatar.h"
#include "game/scene/URLManager.h"

void WingModelComponent::active(engine::Avatar& born, uint32_t viewMask, uint32_t zoneMask) {
    ModelComponent::active();
    mBornNode = born.getNode();
    mZoneMask = zoneMask;
    setViewMask(viewMask);
    if (getIsLoaded() && mWing != 0) {
        addToParent(born.getNode());
    }
}

void WingModelComponent::deactive() {
    mBornNode.reset();
    ModelComponent::deactive();
}

void WingModelComponent::updateWing(int64_t wing, std::optional<int64_t> wingModel, std::optional<int64_t> wingEffect) {
    mWing = wing;
    mWingModel = wingModel;
    mWingEffect = wingEffect;
    if (wing == 0) {
        hideWing();
        return;
    }
    if (!mWingModel) {
        if (cfg::View row = ConfigManager::getConfig("wing", wing)) {
            mWingModel = row.getInt("model");
            // The row's effect counts only for model 0, and an effect given by the caller wins.
            if (*mWingModel == 0 && !mWingEffect && row.has("effect")) {
                mWingEffect = row.getInt("effect");
            }
        }
    }
    if (mWingModel && *mWingModel == 0) {
        // An effect wing: no model of its own.
        hideWing();
        return;
    }
    // Wing 7 without a row loads "wing/7"; with a row of model 12 it loads "wing/12".
    load(URLManager::getViewModelURL("wing/" + std::to_string(mWingModel.value_or(wing))));
}

void WingModelComponent::hideWing() {
    unload();
    if (mAvatar) {
        mAvatar->getNode()->removeFromParent();
    }
}

void WingModelComponent::onLoaded() {
    if (auto node = mBornNode.lock()) {
        addToParent(node);
    }
    ModelComponent::onLoaded();
}
