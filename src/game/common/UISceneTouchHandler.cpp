/*
 * Gives widgets their press and click feedback through global subscriptions instead of one per
 * widget. A press stores the button's rest scale on the button itself and enlarges it; release and
 * leaving share one handler that returns it to that scale. A click takes a separate path to the
 * effect and the sound. The handlers keep no state of their own: settings and rest scale are read
 * from the widget's parameters.
 */
#include "game/common/UISceneTouchHandler.h"

#include <string>

#include "core/global/Game.h"
#include "core/common/AppContext.h"
#include "core/framework/View.h"
#include "core/global/Audio.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/ViewOfWidget.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/ui/UISystem.h"
#include "game/audio/AudioConst.h"
#include "game/effect/UIEffectManager.h"
#include "game/scene/URLManager.h"

namespace UISceneTouchHandler {

namespace {

// A button that is enabled and whose press scaling is on.
bool scales(const engine::Widget& w) {
    return w.kind() == "Button" && w.isEnabled() && w.getParamInt(kScaleDisabled) != 1;
}

std::string clickSoundPath(const engine::Widget& w) {
    // Three cases: no name gives the standard button sound, a text is used as the audio id, and
    // any other value is read as an integer id.
    const engine::WidgetParam* name = w.getParam(kAudioName);
    if (!name) {
        return URLManager::getAudioURL(std::string_view(AudioConst::UIAudioConst::Normal_Button));
    }
    if (const auto* text = std::get_if<std::string>(name)) {
        return URLManager::getAudioURL(std::string_view(*text));
    }
    return URLManager::getAudioURL(w.getParamInt(kAudioName));
}

} // namespace

std::array<engine::Connection, 4> registerTouchHandlers(engine::UISystem& ui) {
    using G = engine::GlobalTouchEvent;
    // Leaving the button is handled like a release, so a finger that slides off does not leave it
    // enlarged.
    return {ui.connectGlobal(G::TouchBegan, &onWidgetTouchBegan), ui.connectGlobal(G::Clicked, &onWidgetClicked),
            ui.connectGlobal(G::TouchEnded, &onWidgetTouchEnded),
            ui.connectGlobal(G::TouchLeaved, &onWidgetTouchEnded)};
}

bool checkTouchFeedback(std::string_view kind) {
    return kind == "Button" || kind == "CheckBox" || kind == "RadioButton" || kind == "StateContainer" ||
           kind == "StatePicture";
}

void onWidgetTouchBegan(const engine::WidgetEvent& e) {
    if (!e.sender || !scales(*e.sender)) {
        return;
    }
    engine::Widget& w = *e.sender;
    double rest = w.getParamReal(kDefaultScale);
    // Zero stands for a rest scale not stored yet. Once stored it is put back first, because a
    // press during the animation would otherwise take a half-grown size for the rest size.
    if (rest != 0) {
        w.setScale(rest, rest);
    } else {
        rest = w.getScale().x;
        w.setParam(kDefaultScale, rest);
    }
    // The target comes from the rest scale, not the current one, so repeated presses do not add
    // up: a rest of 0.8 goes to 0.84 each time.
    w.runAction(engine::act::scaleTo(kScaleTime, rest * kPressScale));
}

void onWidgetClicked(const engine::WidgetEvent& e) {
    // Press scaling plays no part here, so a button with it switched off still gets effect and
    // sound.
    if (!e.sender || !e.sender->isEnabled() || !checkTouchFeedback(e.sender->kind())) {
        return;
    }
    const engine::Widget& w = *e.sender;
    AppContext& ctx = AppContext::current();
    // The presence of the parameter is what counts; its value is not read. The audio switch below
    // works the same way.
    if (!w.hasParam(kEffectEnable)) {
        // Played on the UI root rather than on the widget, so the effect does not hang on the
        // widget clicked.
        auto effect = ctx.modules().get<UIEffectManager>().play(kClickEffect, ctx.engine().uiSystem().getRoot());
        effect->setPosition(e.point);
        effect->setAlwaysOnTop(true);
        effect->setOrder(kClickEffectOrder);
    }
    if (!w.hasParam(kAudioEnable)) {
        ctx.game().audio().playEffect(clickSoundPath(w), 1, 1);
    }
}

void onWidgetTouchEnded(const engine::WidgetEvent& e) {
    if (!e.sender || !scales(*e.sender)) {
        return;
    }
    engine::Widget& w = *e.sender;
    double rest = w.getParamReal(kDefaultScale);
    // A button that was never pressed with feedback has no rest scale to return to.
    if (rest == 0) {
        return;
    }
    View* owner = viewOfWidget(w);
    if (owner && owner->isShow()) {
        w.runAction(engine::act::scaleTo(kScaleTime, rest));
        return;
    }
    // The window is gone or hidden: no animation, and a cached window comes back with the
    // button at rest.
    w.stopAllActions();
    w.setScale(rest, rest);
}

} // namespace UISceneTouchHandler

namespace UISceneTouchHandler {

// Only stores the function; nothing is subscribed until the hook is called.
void load(ModulesDefine& modules) { modules.hooks().sceneTouchHandlers = registerTouchHandlers; }

} // namespace UISceneTouchHandler
