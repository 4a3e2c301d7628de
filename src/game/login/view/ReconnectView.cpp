/*
 * Plays the busy effect centred on img1 on activation and disposes of it on deactivation; configUI
 * must have fetched img1 before.
 */
#include "game/login/view/ReconnectView.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/effect/UIEffectManager.h"

void ReconnectView::configUI() { mImg1 = getWidget("img1"); }

void ReconnectView::active(const ViewArgs& args) {
    View::active(args);
    mEffect = AppContext::current().modules().get<UIEffectManager>().play(kBusyEffect, mImg1);
    mEffect->setAnchorPoint({0.5, 0.5});
    const engine::Size size = mImg1->getSize();
    mEffect->setPosition({size.width / 2, size.height / 2});
}

bool ReconnectView::deactive() {
    // Once the effect is disposed of the pointer is empty, so a second call disposes of nothing.
    if (mEffect) {
        AppContext::current().modules().get<UIEffectManager>().dispose(mEffect);
        mEffect.reset();
    }
    return View::deactive();
}
