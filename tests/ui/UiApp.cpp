#include "UiApp.h"

#include <filesystem>

#include "Game.h"
#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "engine/Engine.h"
#include "game/loading/LoadingController.h"
#include "core/global/ModulesDefine.h"

UiApp::UiApp() {
    std::filesystem::copy(CLIENT_TESTS_DIR "/ui/layouts", mRes.dir.file("ui/test"),
                          std::filesystem::copy_options::recursive);
    mApp = std::make_unique<TestApp>(TestApp::Options{.resDir = mRes.dir.path()});
    mApp->start();
    for (int i = 0; i < 200 && ctx().modules().get<LoadingController>("LoadingController").isLoading(); ++i) {
        mApp->frames(1);
    }
    auto journal = std::make_unique<Journal>();
    mJournal = journal.get();
    ctx().modules().publish("Journal", std::move(journal));
}

UI& UiApp::ui() { return mApp->game().ui(); }

GlobalEventSet& UiApp::bus() { return ctx().globalEvents(); }

void UiApp::advance(double seconds, int frames) {
    mApp->clock().advanceMicros(static_cast<int64_t>(seconds * 1e6));
    mApp->frames(frames < 1 ? 1 : frames);
}

void UiApp::tap(double x, double y) {
    engine::UISystem& sys = mApp->engine().uiSystem();
    sys.touchBegan(1, {x, y});
    sys.touchEnded(1, {x, y});
}

namespace {
void note(const View& v, const std::string& what) {
    if (Journal* j = AppContext::current().modules().find<Journal>("Journal")) {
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
void ProbeView::setMaskColor(engine::Rgba colour, bool enabled) {
    maskColour = colour;
    maskEnabled = enabled;
}

UIRow& addProbe(UIList& list, const std::string& name, std::optional<int> style, std::optional<int> order) {
    UIRow row;
    row.style = style;
    row.order = order;
    list.add<ProbeView>(name, std::move(row));
    return *list.find(name);
}
