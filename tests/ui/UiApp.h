#pragma once
#include <string_view>
#include <memory>
#include <string>
#include <vector>

#include "core/framework/View.h"
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "core/ui/UIList.h"
#include "support/ResFolder.h"
#include "support/TestApp.h"

// What the probe views did, in order ("name.step"); one per client, published as "Journal".
struct Journal {
    static constexpr std::string_view kModuleName = "Journal";
    std::vector<std::string> lines;
    void clear() { lines.clear(); }
};

// A started client whose resources are the shipped ones plus the test layouts under
// "ui/test/", with its loading run to the end and no window left open.
class UiApp {
public:
    UiApp();
    TestApp& app() { return *mApp; }
    AppContext& ctx() { return mApp->ctx(); }
    UI& ui();
    UIList& list() { return ctx().uiList(); }
    Journal& journal() { return *mJournal; }
    GlobalEventSet& bus();
    // Runs a frame that starts the seconds after the start of the last one (every clock
    // moves together), then the further frames at the frame pace; at least one frame.
    void advance(double seconds, int frames = 1);
    // A touch that begins and ends at the screen point.
    void tap(double x, double y);
    // A tap in the middle of the widget.
    void tap(const engine::Widget& w);

private:
    ShippedResCopy mRes;
    std::unique_ptr<TestApp> mApp;
    Journal* mJournal = nullptr;
    int64_t mLastFrameStart = 0;
    void frame();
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
    void setMaskColor(engine::Color4F colour, bool enabled) override;

    ViewArgs lastArgs;
    bool maskEnabled = false;
    engine::Color4F maskColour;
};

// Records, in order, the UI manager's global events ("MAIN_HIDE", "OPEN_UI_LIST_CHANGE:A", ...).
struct BusRecorder : Lifetime {
    explicit BusRecorder(GlobalEventSet& bus);
    std::vector<std::string> events;
    void onMainHide() { events.push_back("MAIN_HIDE"); }
    void onMainShow() { events.push_back("MAIN_SHOW"); }
    void onFullOpen() { events.push_back("FULLSCREEN_OPEN"); }
    void onFullClose() { events.push_back("FULLSCREEN_CLOSE"); }
    void onListChange(const std::string& name) { events.push_back(std::string("OPEN_UI_LIST_CHANGE:").append(name)); }
    void onCloseGuide(const std::optional<bool>&) { events.push_back("CLOSE_GUIDE_VIEW"); }
    // Only the events of the given kind.
    std::vector<std::string> only(const std::string& prefix) const;
};

// Enters a row for ProbeView under the name.
UIRow& addProbe(UIList& list, const std::string& name, std::optional<int> style = std::nullopt,
                std::optional<int> order = std::nullopt);
