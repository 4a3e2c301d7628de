#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "core/framework/View.h"
#include "core/ui/UI.h"
#include "core/ui/UIList.h"
#include "core/utils/DynTable.h"
#include "support/client/ClientFixture.h"

// The resources of the feedback tests: the shipped ones plus
// - the layouts "ui/test/panel.ui", whose buttons carry the feedback parameters, and
//   "ui/test/popup.ui", a plain window;
// - effect files that play for 0.5 s (the click effect, "fx_once") and 2 s ("fx_long");
// - UI effects 5001 (once), 5002 (looping), 5003 (a skeletal animation, once) and scene
//   effect 7001 (once);
// - the sound "ui_qiehuan".
FixtureOptions feedbackRes();
// Enters the windows "Panel" and "Popup1".."Popup4".
void addFeedbackWindows(UIList& list);
// The click effects now on the UI root.
size_t clickEffects(ClientFixture& t);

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
