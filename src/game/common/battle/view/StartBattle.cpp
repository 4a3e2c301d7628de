/*
 * Plays a banner of about 0.8 seconds as a chain of two tweens. active() resets the picture and
 * starts the pop, whose completion calls fade(), whose completion closes the window. configUI()
 * has to come first, since the other methods use mIcon unchecked.
 */
#include "game/common/battle/view/StartBattle.h"

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "engine/Engine.h"
#include "engine/ui/Picture.h"
#include "engine/ui/UISystem.h"

void StartBattle::configUI() {
    mIcon = engine::Picture::create(kIconName);
    mIcon->setAnchorPoint({0.5, 0.5});
    mIcon->loadTexture(kImage);
    getUI()->addChild(mIcon);
    mIcon->sizeToImage();
    // Centred on the screen, then raised.
    const engine::Size screen = AppContext::current().engine().uiSystem().getDesignSize();
    mIcon->setPosition({screen.width / 2, screen.height / 2 + kOffsetY});
}

void StartBattle::active(const ViewArgs& args) {
    View::active(args);
    TweenLite::killTweenOf(mIcon);
    // An earlier run leaves the picture at opacity 0.1, so a reopened banner would start nearly
    // invisible without this reset.
    mIcon->setOpacity(1);
    mIcon->setVisible(true);
    mIcon->setScale(kPopScale);
    TweenOptions pop;
    pop.scaleX = 1;
    pop.scaleY = 1;
    pop.ease = Ease::In;
    pop.onComplete = [this](const std::vector<std::any>&) { fade(); };
    TweenLite::to(mIcon, kPopSeconds, pop);
}

bool StartBattle::deactive() {
    if (!View::deactive()) {
        return false;
    }
    // The completion callbacks capture this, so no tween may go on once the window is inactive.
    TweenLite::killTweenOf(mIcon);
    return true;
}

void StartBattle::bindAllEvents() { View::bindAllEvents(); }

void StartBattle::fade() {
    TweenOptions out;
    out.alpha = kFadeAlpha;
    out.onComplete = [this](const std::vector<std::any>&) { close(); };
    TweenLite::to(mIcon, kFadeSeconds, out);
}
