/*
 * Shows a title picture, plays an effect centred on it at each activation, and lets a derived
 * window set the body height.
 */
#include "game/base/view/BaseViewT105.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/Picture.h"
#include "game/effect/UIEffectManager.h"
#include "game/scene/URLManager.h"

void BaseViewT105::configUI() {
    mBaseArea = getWidget("baseArea");
    mImgBaseBg = getWidget<engine::Picture>("imgBaseBg");
    mImgBaseTitle = getWidget<engine::Picture>("imgBaseTitle");
}

void BaseViewT105::active(const ViewArgs& args) {
    View::active(args);
    playTitleEffect();
}

// The size is read at each call, so a 300 by 80 title puts the effect at (150, 40).
void BaseViewT105::playTitleEffect() {
    auto effect = AppContext::current().modules().get<UIEffectManager>().play(kTitleEffect, mImgBaseTitle);
    const engine::Size size = mImgBaseTitle->getSize();
    effect->setPosition({size.width / 2, size.height / 2});
}

void BaseViewT105::setTitle(const std::string& name) {
    mImgBaseTitle->loadTexture(URLManager::getBaseViewTTitleURL(name));
}

// Only the height changes; the current width is read back and kept.
void BaseViewT105::setBgHeight(double height) { mBaseArea->setSize({mBaseArea->getSize().width, height}); }
