/*
 * Builds the started client that UI tests run against, and the probes that record what happens in
 * it. The constructor prepares the resources, starts the app, runs frames until loading ends and
 * then publishes a journal. From then on each probe view looks the journal up through the current
 * app context and appends a line per recorded call, while BusRecorder collects global events in a
 * list of its own.
 */
#include "UiApp.h"

#include <algorithm>
#include <filesystem>

#include "core/global/Game.h"
#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "engine/Engine.h"
#include "game/loading/LoadingController.h"
#include "core/global/ModulesDefine.h"
#include "game/event/Event.h"

UiApp::UiApp() {
    // Has to come before the app is created, which starts on this folder and finds the test
    // layouts beside the shipped files.
    std::filesystem::copy(CLIENT_TESTS_DIR "/ui/layouts", mRes.dir.file("ui/test"),
                          std::filesystem::copy_options::recursive);
    mApp = std::make_unique<TestApp>(TestApp::Options{.resDir = mRes.dir.path()});
    mApp->start();
    // The limit of 200 frames keeps a loading that never ends from hanging the run.
    for (int i = 0; i < 200 && ctx().modules().get<LoadingController>().isLoading(); ++i) {
        frame();
    }
    // The debug button of the last loading step goes: each test starts with no window.
    if (View* button = ui().getUIObj("DebugBtnView")) {
        button->destroy();
        frame();
    }
    auto journal = std::make_unique<Journal>();
    // The plain pointer is taken before the module list becomes the owner, and it is valid as long
    // as that list keeps the journal.
    mJournal = journal.get();
    ctx().modules().publish("Journal", std::move(journal));
}

UI& UiApp::ui() { return mApp->game().ui(); }

GlobalEventSet& UiApp::bus() { return ctx().globalEvents(); }

void UiApp::frame() {
    mLastFrameStart = mApp->clock().uptimeMicros();
    mApp->frames(1);
}

void UiApp::advance(double seconds, int frames) {
    // Measured from the start of the last frame, not from now: if that frame began at 1.000 s and
    // the clock shows 1.016 s, advance(1.1) moves it by 1.084 s. A target already passed leaves
    // the clock alone.
    const int64_t target = mLastFrameStart + static_cast<int64_t>(seconds * 1e6);
    const int64_t now = mApp->clock().uptimeMicros();
    if (target > now) {
        mApp->clock().advanceMicros(target - now);
    }
    for (int i = 0; i < std::max(frames, 1); ++i) {
        frame();
    }
}

void UiApp::tap(double x, double y) {
    engine::UISystem& sys = mApp->engine().uiSystem();
    sys.touchBegan(1, {x, y});
    sys.touchEnded(1, {x, y});
}

void UiApp::tap(const engine::Widget& w) {
    engine::Vector2 p = w.convertToScreen({w.getSize().width / 2, w.getSize().height / 2});
    tap(p.x, p.y);
}

BusRecorder::BusRecorder(GlobalEventSet& bus) {
    bus.addEventListener<&BusRecorder::onMainHide>(Event::MAIN_HIDE, this);
    bus.addEventListener<&BusRecorder::onMainShow>(Event::MAIN_SHOW, this);
    bus.addEventListener<&BusRecorder::onFullOpen>(Event::FULLSCREEN_OPEN, this);
    bus.addEventListener<&BusRecorder::onFullClose>(Event::FULLSCREEN_CLOSE, this);
    bus.addEventListener<&BusRecorder::onListChange>(Event::OPEN_UI_LIST_CHANGE, this);
    bus.addEventListener<&BusRecorder::onCloseGuide>(Event::CLOSE_GUIDE_VIEW, this);
}

std::vector<std::string> BusRecorder::only(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& e : events) {
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        if (e.rfind(prefix, 0) == 0) {
            out.push_back(e);
        }
    }
    return out;
}

namespace {
void note(const View& v, const std::string& what) {
    // Views that run before the journal is published, such as those of the loading, leave no line.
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
void ProbeView::dtor() {
    note(*this, "dtor");
    View::dtor();
}
void ProbeView::active(const ViewArgs& args) {
    View::active(args);
    lastArgs = args;
    note(*this, "active");
}
// The line is written after the base call and also when the base answers false, so a repeated call
// shows in the journal too.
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
// Only stores the values; the base is not called.
void ProbeView::setMaskColor(engine::Color4F colour, bool enabled) {
    maskColour = colour;
    maskEnabled = enabled;
}

// The row returned is the one in the list, so a change made through it counts for later openings.
UIRow& addProbe(UIList& list, const std::string& name, std::optional<int> style, std::optional<int> order) {
    list.add<ProbeView>(name, UIRow::of("", style, order));
    return *list.find(name);
}
