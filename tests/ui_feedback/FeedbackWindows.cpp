/*
 * Supplies what the feedback tests share: resource files for the fixture, the test windows and a
 * count of click effects. A test passes feedbackRes() when it makes its ClientFixture, and calls
 * addFeedbackWindows on that fixture's list before it opens "Panel" or a popup. The layouts and
 * tables are held as text, so the names in them must agree with the names the tests use.
 */
#include "FeedbackWindows.h"

#include "engine/ui/EffectWidget.h"

namespace {

// Most buttons differ from "btnPlain" in a single setting, so a changed reaction can be traced to
// that setting. No two controls overlap, which keeps a touch on one from reaching another.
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

// The base step runs first, and the close button is bound anew on each activation.
void PanelView::active(const ViewArgs& args) {
    View::active(args);
    bindEvent(getWidget("btnClose"), engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) { close(); });
}

// Pairs each path with its content. Paths and table rows depend on each other: row 5001 names
// "test/fx_once", which is the file "ui/interface/test/fx_once.effect", so renaming one side alone
// leaves the row without its effect.
FixtureOptions feedbackRes() {
    const std::string halfSecond = R"({"duration": 0.5})";
    return {.files = {
                {"ui/test/panel.ui", kPanel},
                {"ui/test/popup.ui", kPopup},
                {"ui/interface/common/ui_click.effect", halfSecond},
                {"ui/interface/test/fx_once.effect", halfSecond},
                {"ui/interface/test/fx_long.effect", R"({"duration": 2})"},
                {"uieffect/test/bones/skeleton.json", halfSecond},
                {"effect/bin/test/fx_scene.effect", halfSecond},
                {"config/uieffect.tbl", R"(return {
        [2003] = { type = 1, resource = "common/ui_click", circulation = 0, width = 100, height = 100 },
        [2022] = { type = 1, resource = "common/ui_login_start", circulation = 1, width = 100, height = 100 },
        [2023] = { type = 1, resource = "common/ui_loading_glow", circulation = 1, width = 100, height = 100 },
        [5001] = { type = 1, resource = "test/fx_once", circulation = 0, width = 100, height = 50 },
        [5002] = { type = 1, resource = "test/fx_long", circulation = 1, width = 100, height = 50 },
        [5003] = { type = 2, resource = "test/bones", circulation = 0, width = 100, height = 50 },
    })"},
                {"config/effect.tbl", R"(return {
        [7001] = { resource = "test/fx_scene", dirtype = 1, scale = 100, loop = 0 },
    })"},
                {"config/audio.tbl", R"(return {
        ["ui_button"] = { res = "ui/ui_button" },
        ["ui_qiehuan"] = { res = "ui/ui_qiehuan" },
        [102] = { res = "music/music_DL", priority = 0, change_time = 3, time = 0, fadein = 0 },
    })"},
            }};
}

void addFeedbackWindows(UIList& list) {
    list.add<PanelView>("Panel", UIRow{});
    // The four names share a class but are separate rows, so the queue tests can tell which item
    // opened.
    for (const char* name : {"Popup1", "Popup2", "Popup3", "Popup4"}) {
        list.add<PopupView>(name, UIRow{});
    }
}

size_t clickEffects(ClientFixture& t) {
    size_t n = 0;
    for (const auto& c : t.uiSystem().getRoot()->getChildren()) {
        // The cast gives null for children that are not effects, and the test of e keeps those
        // from being read. Effects placed deeper than the root's own children are not counted.
        auto* e = dynamic_cast<engine::EffectView*>(c.get());
        n += e && e->getEffectFile() == "ui/interface/common/ui_click.effect" ? 1 : 0;
    }
    return n;
}
