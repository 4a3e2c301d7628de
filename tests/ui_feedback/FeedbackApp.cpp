/*
 * Builds a running client over a copied resource folder and drives it by clock and touch. The
 * constructor writes the layouts, effects and tables first, then starts the app on that folder,
 * runs frames until loading ends and enters the windows last. After that a test moves time with
 * advance or runFor, touches widgets at their centres and reads the result from the audio history
 * and the UI root.
 */
#include "FeedbackApp.h"

#include "core/global/Game.h"
#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UIList.h"
#include "engine/Engine.h"
#include "engine/ui/EffectWidget.h"
#include "game/loading/LoadingController.h"

namespace {

// The controls stand in one column at x 500, 50 apart and at most 40 high, so a touch on one
// centre cannot land on a neighbour. The slot covers x 300 to 500 and ends where the column
// begins.
const char* kPanel = R"({
  "name": "panel", "size": [800, 600], "touchable": true,
  "children": [
    {"name": "btnScale", "kind": "Button", "position": [500, 10], "size": [100, 40], "scale": 0.8},
    {"name": "btnPlain", "kind": "Button", "position": [500, 60], "size": [100, 40]},
    {"name": "btnNoScale", "kind": "Button", "position": [500, 110], "size": [100, 40],
     "params": {"scale_disabled": 1}},
    {"name": "btnNoEffect", "kind": "Button", "position": [500, 160], "size": [100, 40],
     "params": {"effect_enable": 0}},
    {"name": "btnNoAudio", "kind": "Button", "position": [500, 210], "size": [100, 40],
     "params": {"audio_enable": false}},
    {"name": "btnOwnSound", "kind": "Button", "position": [500, 260], "size": [100, 40],
     "params": {"audio_name": "ui_qiehuan"}},
    {"name": "btnOff", "kind": "Button", "position": [500, 310], "size": [100, 40], "enabled": false},
    {"name": "btnClose", "kind": "Button", "position": [500, 360], "size": [100, 40], "scale": 0.8},
    {"name": "chkBox", "kind": "CheckBox", "position": [500, 410], "size": [40, 40]},
    {"name": "lblText", "kind": "Label", "position": [500, 460], "size": [100, 40], "touchable": true,
     "text": "x"},
    {"name": "conSlot", "position": [300, 10], "size": [200, 200]}
  ]
})";

const char* kPopup = R"({
  "name": "popup", "size": [200, 100],
  "children": [{"name": "conSlot", "position": [0, 0], "size": [200, 100]}]
})";

} // namespace

void PanelView::active(const ViewArgs& args) {
    View::active(args);
    // The button is found by its name in the layout, so renaming it there breaks the closing.
    bindEvent(getWidget("btnClose"), engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) { close(); });
}

FeedbackApp::FeedbackApp() {
    mRes.write("ui/test/panel.ui", kPanel);
    mRes.write("ui/test/popup.ui", kPopup);
    const std::string halfSecond = R"({"duration": 0.5})";
    mRes.write("ui/interface/common/ui_click.effect", halfSecond);
    mRes.write("ui/interface/test/fx_once.effect", halfSecond);
    mRes.write("ui/interface/test/fx_long.effect", R"({"duration": 2})");
    mRes.write("uieffect/test/bones/skeleton.json", halfSecond);
    mRes.write("effect/bin/test/fx_scene.effect", halfSecond);
    // A row gives its resource without folder or extension: "common/ui_click" stands for
    // "ui/interface/common/ui_click.effect" written above, and "test/bones" for the folder under
    // "uieffect" that holds the skeleton file.
    mRes.write("config/uieffect.tbl", R"(return {
        [2003] = { type = 1, resource = "common/ui_click", circulation = 0, width = 100, height = 100 },
        [5001] = { type = 1, resource = "test/fx_once", circulation = 0, width = 100, height = 50 },
        [5002] = { type = 1, resource = "test/fx_long", circulation = 1, width = 100, height = 50 },
        [5003] = { type = 2, resource = "test/bones", circulation = 0, width = 100, height = 50 },
    })");
    mRes.write("config/effect.tbl", R"(return {
        [7001] = { resource = "test/fx_scene", dirtype = 1, scale = 100, loop = 0 },
    })");
    mRes.write("config/audio.tbl", R"(return {
        ["ui_button"] = { res = "ui/ui_button" },
        ["ui_qiehuan"] = { res = "ui/ui_qiehuan" },
        [102] = { res = "music/music_DL", priority = 0, change_time = 3, time = 0, fadein = 0 },
    })");
    mApp = std::make_unique<TestApp>(TestApp::Options{.resDir = mRes.dir.path()});
    mApp->start();
    // The limit of 200 frames keeps a load that never finishes from hanging the constructor.
    for (int i = 0; i < 200 && ctx().modules().get<LoadingController>().isLoading(); ++i) {
        mApp->frames(1);
    }
    UIList& list = ctx().uiList();
    list.add<PanelView>("Panel", UIRow{});
    // One class serves four names, so several popups can be open at once as separate windows.
    for (const char* name : {"Popup1", "Popup2", "Popup3", "Popup4"}) {
        list.add<PopupView>(name, UIRow{});
    }
}

UI& FeedbackApp::ui() { return mApp->game().ui(); }

void FeedbackApp::advance(double seconds) {
    // The clock counts whole microseconds: 0.5 s becomes 500000, and any smaller fraction is cut
    // off.
    mApp->clock().advanceMicros(static_cast<int64_t>(seconds * 1e6));
    mApp->frames(1);
}

void FeedbackApp::runFor(double seconds) {
    // Frames of 1/50 s: the frame pacing alone need not move the clock.
    int64_t end = mApp->clock().uptimeMicros() + static_cast<int64_t>(seconds * 1e6);
    // The end is checked before each frame, so 0.5 s takes at most 25 steps of 20000, and a length
    // between two steps runs on to the next whole one.
    while (mApp->clock().uptimeMicros() < end) {
        mApp->clock().advanceMicros(20000);
        mApp->frames(1);
    }
}

engine::Vector2 FeedbackApp::centre(const engine::Widget& w) const {
    // Half the size is a point in the widget's own coordinates, (50, 20) for a 100 by 40 button;
    // the conversion then brings it to the screen, where touches are given.
    engine::Size s = w.getSize();
    return w.convertToScreen({s.width / 2, s.height / 2});
}

// Uses the same touch number as release, so the two calls make up one touch.
void FeedbackApp::press(const engine::Widget& w) { engine().uiSystem().touchBegan(1, centre(w)); }

void FeedbackApp::release(const engine::Widget& w) { engine().uiSystem().touchEnded(1, centre(w)); }

void FeedbackApp::tap(const engine::Widget& w) {
    // Taken once before the touch begins, so the end falls on the same point even if the press
    // changes the widget's scale.
    engine::Vector2 at = centre(w);
    engine().uiSystem().touchBegan(1, at);
    engine().uiSystem().touchEnded(1, at);
}

std::vector<std::string> FeedbackApp::soundsPlayed() const {
    std::vector<std::string> out;
    for (const auto& r : mApp->engine().audio().history()) {
        out.push_back(r.path);
    }
    return out;
}

size_t FeedbackApp::clickEffects() {
    size_t n = 0;
    // Looks at the direct children of the root only; a child of another type gives a null cast and
    // counts as zero.
    for (const auto& c : engine().uiSystem().getRoot()->getChildren()) {
        auto* e = dynamic_cast<engine::EffectView*>(c.get());
        n += e && e->getEffectFile() == "ui/interface/common/ui_click.effect" ? 1 : 0;
    }
    return n;
}
