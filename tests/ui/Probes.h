#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "core/ui/UI.h"
#include "core/ui/UIList.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"

// The resources of the UI tests: the shipped ones plus the test layouts under "ui/test/". A
// test's client starts on them with `Start::NoWindows`.
FixtureOptions uiTestRes();

// What the probe views did, in order ("name.step"); one per client, published as "Journal"
// when the first probe's row is entered or the journal is first asked for.
struct Journal {
    static constexpr std::string_view kModuleName = "Journal";
    std::vector<std::string> lines;
    void clear() { lines.clear(); }
    static Journal& of(AppContext& ctx);
};
inline Journal& journal(ClientFixture& t) { return Journal::of(t.ctx()); }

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

// The UI manager's global events, in order ("MAIN_HIDE", "OPEN_UI_LIST_CHANGE \"A\"", ...).
struct UIEvents : BusRecorder {
    explicit UIEvents(GlobalEventSet& bus);
};

// Enters a row for ProbeView under the name.
UIRow& addProbe(UIList& list, const std::string& name, std::optional<int> style = std::nullopt,
                std::optional<int> order = std::nullopt);
