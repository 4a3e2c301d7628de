#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/framework/View.h"
#include "core/ui/UI.h"
#include "core/utils/DynTable.h"
#include "support/ResFolder.h"
#include "support/TestApp.h"

// A started client, loading run to the end, over the shipped resources plus:
// - the window "Panel" (layout "ui/test/panel.ui") whose buttons carry the feedback
//   parameters, and "Popup1".."Popup4" (layout "ui/test/popup.ui"), plain windows;
// - effect files that play for 0.5 s (the click effect, "fx_once") and 2 s ("fx_long");
// - UI effects 5001 (once), 5002 (looping), 5003 (a skeletal animation, once) and scene
//   effect 7001 (once);
// - the sound "ui_qiehuan".
class FeedbackApp {
public:
    static constexpr double kEffectSeconds = 0.5;

    FeedbackApp();
    TestApp& app() { return *mApp; }
    AppContext& ctx() { return mApp->ctx(); }
    engine::Engine& engine() { return mApp->engine(); }
    UI& ui();

    // Moves the clock on by the seconds and runs one frame.
    void advance(double seconds);
    // Runs frames of 1/50 s until the seconds have passed on the clock.
    void runFor(double seconds);
    // A touch on the centre of the widget: began, then ended there.
    void press(const engine::Widget& w);
    void release(const engine::Widget& w);
    void tap(const engine::Widget& w);

    // Paths of the sounds played so far.
    std::vector<std::string> soundsPlayed() const;
    // The click effects now on the UI root.
    size_t clickEffects();

private:
    engine::Vector2 centre(const engine::Widget& w) const;

    ShippedResCopy mRes;
    std::unique_ptr<TestApp> mApp;
};

// A plain window; `Panel` is one whose `btnClose` closes it.
class PopupView : public View {
public:
    GAME_VIEW(PopupView, View);
    static constexpr const char* UI_FILENAME = "ui/test/popup.ui";

    using View::View;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }

    // The update a queue item names.
    void showGain(const DynValue& params) { gains.push_back(params); }
    std::vector<DynValue> gains;
};

class PanelView : public View {
public:
    GAME_VIEW(PanelView, View);
    static constexpr const char* UI_FILENAME = "ui/test/panel.ui";

    using View::View;
    void active(const ViewArgs& args) override;
    bool deactive() override { return View::deactive(); }
};
