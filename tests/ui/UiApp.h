#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/framework/View.h"
#include "core/ui/UI.h"
#include "core/ui/UIList.h"
#include "support/ResFolder.h"
#include "support/TestApp.h"

// What the probe views did, in order ("name.step"); one per client, published as "Journal".
struct Journal {
    std::vector<std::string> lines;
    void clear() { lines.clear(); }
};

// A started client whose resources are the shipped ones plus the test layouts under
// "ui/test/", with its loading run to the end.
class UiApp {
public:
    UiApp();
    TestApp& app() { return *mApp; }
    AppContext& ctx() { return mApp->ctx(); }
    UI& ui();
    UIList& list() { return ctx().uiList(); }
    Journal& journal() { return *mJournal; }
    GlobalEventSet& bus();
    // Moves every clock on by the seconds, then runs the frames (at least one).
    void advance(double seconds, int frames = 1);
    // A touch that begins and ends at the screen point.
    void tap(double x, double y);

private:
    ShippedResCopy mRes;
    std::unique_ptr<TestApp> mApp;
    Journal* mJournal = nullptr;
};

// A view that records what is called on it into the client's journal.
class ProbeView : public View {
public:
    GAME_VIEW(ProbeView, View);
    static constexpr const char* UI_FILENAME = "ui/test/plain.ui";

    using View::View;
    void configUI() override;
    void ctor() override;
    void dtor() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void onShow(const ViewArgs& args) override;
    void onHide() override;
    void setMaskColor(engine::Rgba colour, bool enabled) override;

    ViewArgs lastArgs;
    bool maskEnabled = false;
    engine::Rgba maskColour;
};

// Enters a row for ProbeView under the name.
UIRow& addProbe(UIList& list, const std::string& name, std::optional<int> style = std::nullopt,
                std::optional<int> order = std::nullopt);
