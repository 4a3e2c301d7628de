/*
 * Supplies the recording views and helpers that the UI tests share. addProbe makes sure the client
 * has a journal and then enters a row for a probe view; from then on the view's life-cycle calls
 * add "name.step" lines to that journal, which tests read and clear.
 */
#include "Probes.h"

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "game/event/Event.h"

FixtureOptions uiTestRes() { return {.folders = {{"ui/test", CLIENT_TESTS_DIR "/ui/layouts"}}}; }

Journal& Journal::of(AppContext& ctx) {
    if (Journal* j = ctx.modules().find<Journal>()) {
        return *j;
    }
    return ctx.modules().publish(std::make_unique<Journal>());
}

UIEvents::UIEvents(GlobalEventSet& bus)
    : BusRecorder(bus, Event::MAIN_HIDE, Event::MAIN_SHOW, Event::FULLSCREEN_OPEN, Event::FULLSCREEN_CLOSE,
                  Event::OPEN_UI_LIST_CHANGE, Event::CLOSE_GUIDE_VIEW) {}

namespace {
// Looks the journal up without creating it, so a view in a client that has none records nothing.
void note(const View& v, const std::string& what) {
    if (Journal* j = AppContext::current().modules().find<Journal>()) {
        std::string line = v.getName();
        line += ".";
        line += what;
        j->lines.push_back(std::move(line));
    }
}
} // namespace

void ProbeView::configUI() { note(*this, "configUI"); }
void ProbeView::ctor() {
    View::ctor();
    note(*this, "ctor");
}
// Noted before the base class tears the view down, whereas the other steps that call the base are
// noted after it.
void ProbeView::dtor() {
    note(*this, "dtor");
    View::dtor();
}
void ProbeView::active(const ViewArgs& args) {
    View::active(args);
    lastArgs = args;
    note(*this, "active");
}
bool ProbeView::deactive() {
    bool was = View::deactive();
    note(*this, "deactive");
    return was;
}
void ProbeView::onShow(const ViewArgs& args) {
    View::onShow(args);
    note(*this, "onShow");
}
void ProbeView::onHide() {
    View::onHide();
    note(*this, "onHide");
}
// Only stores the values for a test to read; the base class is not called.
void ProbeView::setMaskColor(engine::Color4F colour, bool enabled) {
    maskColour = colour;
    maskEnabled = enabled;
}

UIRow& addProbe(UIList& list, const std::string& name, std::optional<int> style, std::optional<int> order) {
    // Must come first, since the views find the journal but don't create it.
    Journal::of(AppContext::current());
    list.add<ProbeView>(name, UIRow::of("", style, order));
    return *list.find(name);
}
