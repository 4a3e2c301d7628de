#include "support/client/ClientFixture.h"

#include <gtest/gtest.h>

#include "Entry.h"
#include "StartupPolicy.h"
#include "core/common/Timer.h"
#include "core/framework/View.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "core/ui/UIList.h"
#include "engine/ui/RichLabel.h"
#include "game/loading/LoadingController.h"
#include "game/message/view/MessageView.h"
#include "game/tip/Alert.h"
#include "support/FakeWebBackend.h"
#include "support/client/StandInView.h"

namespace {
// The text inside the colour and alignment the toast window wraps it in.
std::string toastText(const std::string& markup) {
    const std::string head = "<font color='";
    const std::string align = "'><text align = center>";
    const std::string tail = "</text></font>";
    size_t start = markup.find(align);
    if (!markup.starts_with(head) || start == std::string::npos || !markup.ends_with(tail)) {
        return markup;
    }
    start += align.size();
    return markup.substr(start, markup.size() - tail.size() - start);
}
} // namespace

std::ostream& operator<<(std::ostream& out, const LiveCounts& c) {
    return out << "{views " << c.views << ", timers " << c.timers << ", frame timers " << c.frameTimers
               << ", listeners " << c.listeners << "}";
}

// What the fixture has seen of the toast window and the alert box. Both count what they
// showed, so a look finds what is new since the last one; a box opened between two frames is
// looked at as its window opens.
struct ClientFixture::Watch : Lifetime {
    ClientFixture* fixture = nullptr;
    GlobalEventSet* bus = nullptr;

    LifetimeToken toastView;
    size_t toastsSeen = 0;
    size_t toastsLost = 0;
    std::vector<std::string> toastTexts;
    std::vector<std::string> toastMarkup;

    int alertsSeen = 0;
    int alertsLost = 0;
    std::vector<std::string> alerts;

    void onListChange(const std::string& name) {
        if (name == "AlertView") {
            fixture->look();
        }
    }
};

ClientFixture::ClientFixture(FixtureOptions options, Start start)
    : CoreFixture(std::move(options)), mWatch(std::make_unique<Watch>()) {
    mWatch->fixture = this;
    if (start == Start::No) {
        return;
    }
    if (!this->start()) {
        ADD_FAILURE() << "start-up failed";
        return;
    }
    if (start == Start::Run) {
        return;
    }
    finishLoading();
    if (start == Start::NoWindows) {
        // Even those that outlive the closing of every window.
        for (View* v : std::vector<View*>(ui().topUIList())) {
            v->destroy();
        }
        frame();
    }
}

ClientFixture::~ClientFixture() = default;

bool ClientFixture::start() {
    bool ok = Entry::load(ctx());
    look();
    return ok;
}

void ClientFixture::loadModules() {
    StartupPolicy::loadCore(ctx());
    StartupPolicy::loadFeatures(ctx());
}

void ClientFixture::finishLoading() {
    auto& loading = module<LoadingController>();
    for (int i = 0; i < 200 && loading.isLoading(); ++i) {
        frame();
    }
    if (loading.isLoading()) {
        ADD_FAILURE() << "the loading steps did not end";
    }
}

void ClientFixture::resetContext() {
    mWatch = std::make_unique<Watch>();
    mWatch->fixture = this;
    CoreFixture::resetContext();
}

UI& ClientFixture::ui() { return game().ui(); }
UIList& ClientFixture::uiList() { return ctx().uiList(); }
GlobalEventSet& ClientFixture::bus() { return ctx().globalEvents(); }

void ClientFixture::frame() {
    look();
    CoreFixture::frame();
    look();
}

bool ClientFixture::standInView(const std::string& name, int style) {
    if (uiList().has(name)) {
        return false;
    }
    uiList().add<StandInView>(name, UIRow::of("", style, std::nullopt));
    return true;
}

void ClientFixture::tap(double x, double y) {
    look();
    uiSystem().touchBegan(1, {x, y});
    uiSystem().touchEnded(1, {x, y});
    look();
}

engine::Vector2 ClientFixture::centreOf(const engine::Widget& w) {
    // A widget on a 3D canvas is drawn where its stage's camera shows it.
    const engine::Vector2 middle{w.getSize().width / 2, w.getSize().height / 2};
    return uiSystem().screenPointOf(w, middle).value_or(w.convertToScreen(middle));
}

engine::Vector2 ClientFixture::moveFinger(int finger, engine::Vector2 from, engine::Vector2 by) {
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i) {
        uiSystem().touchMoved(finger, {from.x + by.x * i / kSteps, from.y + by.y * i / kSteps});
    }
    return {from.x + by.x, from.y + by.y};
}

void ClientFixture::drag(engine::Vector2 from, engine::Vector2 by) {
    look();
    // One finger: the first touch, id 0, as the mouse stands for it; the stages that turn
    // under a drag follow that touch alone.
    constexpr int kFinger = 0;
    uiSystem().touchBegan(kFinger, from);
    uiSystem().touchEnded(kFinger, moveFinger(kFinger, from, by));
    look();
}

void ClientFixture::drag(const engine::Widget& w, engine::Vector2 by) {
    expectReachable(w);
    drag(centreOf(w), by);
}

std::string ClientFixture::widgetPath(const engine::Widget& w) {
    std::string path = w.getName().empty() ? std::string(w.kind()) : w.getName();
    for (const engine::Widget* p = w.getParent(); p && p->getParent(); p = p->getParent()) {
        path = (p->getName().empty() ? std::string(p->kind()) : p->getName()) + "/" + path;
    }
    return path;
}

const engine::Widget* ClientFixture::touchTakerAt(const engine::Widget& w) { return touchTakerAt(w, centreOf(w)); }

bool ClientFixture::takenByAnother(const engine::Widget& w, const engine::Widget* taker) {
    return taker && taker != &w && !taker->isAncestorOf(&w) && !w.isAncestorOf(taker);
}

std::optional<engine::Vector2> ClientFixture::pointBeside(const engine::Widget& area, const engine::Widget& inner) {
    const engine::Size size = inner.getSize();
    const engine::Vector2 right = area.convertFromScreen(inner.convertToScreen({size.width, size.height / 2}));
    const engine::Vector2 at = area.convertToScreen({(right.x + area.getSize().width) / 2, right.y});
    if (!area.containsScreenPoint(at) || inner.containsScreenPoint(at) || touchTakerAt(area, at) != &area) {
        return std::nullopt;
    }
    return at;
}

const engine::Widget* ClientFixture::touchTakerAt(const engine::Widget& w, engine::Vector2 at) {
    // The touch is delivered down the list until a widget swallows it; the widget, or one
    // above or below it in its own line that handles the touches of what it holds, must be
    // met before that.
    for (const engine::Widget::Ptr& c : uiSystem().hitTest(at)) {
        if (c.get() == &w || c->isAncestorOf(&w) || w.isAncestorOf(c.get()) || c->isSwallowTouches()) {
            return c.get();
        }
    }
    return nullptr;
}

void ClientFixture::expectReachable(const engine::Widget& w) {
    // A hidden widget, or one of no area, is not there to be pressed; a tap on it goes where
    // a player's would.
    if (!w.isShownOnScreen() || !uiSystem().isInTouchOrder(w) || w.getSize().width <= 0 || w.getSize().height <= 0) {
        return;
    }
    // A widget that takes no touch lets it through to what lies below; only what lies above
    // it covers it, which a touch that it took would show.
    auto& self = const_cast<engine::Widget&>(w);
    const bool touchable = w.isTouchEnabled();
    self.setTouchEnabled(true);
    const engine::Widget* taker = touchTakerAt(w);
    self.setTouchEnabled(touchable);
    if (takenByAnother(w, taker)) {
        ADD_FAILURE() << "a touch at the centre of " << widgetPath(w) << " is taken by " << widgetPath(*taker);
    }
}

void ClientFixture::tapCovered(const engine::Widget& w) {
    const engine::Widget* taker = touchTakerAt(w);
    if (!takenByAnother(w, taker)) {
        ADD_FAILURE() << "nothing covers " << widgetPath(w);
    }
    engine::Vector2 at = centreOf(w);
    tap(at.x, at.y);
}

namespace {
// The hit test finds a widget beyond the screen's edge too; a finger does not.
void expectCentreOnScreen(const engine::Widget& w, engine::Vector2 at, engine::Size screen) {
    if (w.isShownOnScreen() && (at.x < 0 || at.y < 0 || at.x > screen.width || at.y > screen.height)) {
        ADD_FAILURE() << "the centre of " << ClientFixture::widgetPath(w) << " lies off the screen at (" << at.x << ", "
                      << at.y << ")";
    }
}
} // namespace

void ClientFixture::tap(const engine::Widget& w) {
    expectReachable(w);
    engine::Vector2 at = centreOf(w);
    expectCentreOnScreen(w, at, uiSystem().getScreenSize());
    tap(at.x, at.y);
}

void ClientFixture::press(const engine::Widget& w) {
    expectReachable(w);
    expectCentreOnScreen(w, centreOf(w), uiSystem().getScreenSize());
    look();
    uiSystem().touchBegan(1, centreOf(w));
    look();
}

void ClientFixture::release(const engine::Widget& w) {
    look();
    uiSystem().touchEnded(1, centreOf(w));
    look();
}

void ClientFixture::slideOff(const engine::Widget& w) {
    if (!uiSystem().isTouchCaptured(1)) {
        ADD_FAILURE() << "no finger is down to slide off " << widgetPath(w);
        return;
    }
    // Where the widget's own point lies on the screen, as its centre is found.
    auto pointOf = [&](engine::Vector2 local) {
        return uiSystem().screenPointOf(w, local).value_or(w.convertToScreen(local));
    };
    const engine::Size size = w.getSize();
    constexpr double kPast = 10;
    engine::Vector2 to = pointOf({size.width / 2, -kPast});
    if (to.y < 0) {
        to = pointOf({size.width / 2, size.height + kPast});
    }
    const engine::Vector2 from = centreOf(w);
    look();
    uiSystem().touchEnded(1, moveFinger(1, from, {to.x - from.x, to.y - from.y}));
    look();
}

void ClientFixture::look() {
    Watch& w = *mWatch;
    if (!w.bus && ctx().globalEventSetOrNull()) {
        w.bus = ctx().globalEventSetOrNull();
        w.bus->addEventListener<&Watch::onListChange>(Event::OPEN_UI_LIST_CHANGE, &w);
    }
    UI* ui = ctx().hasGame() ? game().uiOrNull() : nullptr;
    if (auto* view = ui ? ui->getView<MessageView>("MessageView") : nullptr) {
        LifetimeToken token = view->lifetimeToken();
        if (token.serial() != w.toastView.serial()) {
            w.toastView = token;
            w.toastsSeen = 0;
        }
        // The newest toasts are the last live ones.
        const auto& live = view->liveToasts();
        size_t fresh = view->shownCount() - w.toastsSeen;
        if (fresh > live.size()) {
            w.toastsLost += fresh - live.size();
            fresh = live.size();
        }
        for (size_t i = live.size() - fresh; i < live.size(); ++i) {
            auto label = live[i]->seek<engine::RichLabel>("labContent");
            w.toastMarkup.push_back(label ? label->getText() : "");
            w.toastTexts.push_back(toastText(w.toastMarkup.back()));
        }
        w.toastsSeen = view->shownCount();
    }
    ModulesDefine* modules = ctx().modulesOrNull();
    if (Alert* alert = modules ? modules->find<Alert>() : nullptr) {
        int fresh = alert->shownCount() - w.alertsSeen;
        if (fresh > 0) {
            // Only the box shown last is still to be seen.
            w.alertsLost += alert->shown() ? fresh - 1 : fresh;
            if (alert->shown()) {
                w.alerts.push_back(alert->shown()->content);
            }
            w.alertsSeen = alert->shownCount();
        }
    }
}

std::vector<std::string> ClientFixture::toasts() {
    look();
    EXPECT_EQ(mWatch->toastsLost, 0u) << "toasts shown and gone between two looks";
    return mWatch->toastTexts;
}

std::vector<std::string> ClientFixture::toastMarkup() {
    look();
    EXPECT_EQ(mWatch->toastsLost, 0u) << "toasts shown and gone between two looks";
    return mWatch->toastMarkup;
}

std::vector<std::string> ClientFixture::alerts() {
    look();
    EXPECT_EQ(mWatch->alertsLost, 0) << "alert boxes shown and replaced between two looks";
    return mWatch->alerts;
}

std::vector<std::string> ClientFixture::soundsPlayed() {
    std::vector<std::string> out;
    for (const auto& r : engine().audio().history()) {
        out.push_back(r.path);
    }
    return out;
}

LiveCounts ClientFixture::liveCounts() {
    Timer& timer = game().timer();
    return LiveCounts{ui().liveViewCount(), timer.intervalTimerCount(), timer.frameTimerCount(), bus().listenerCount()};
}

FakeWebBackend& ClientFixture::web() {
    FakeWebBackend& backend = webBackend();
    GameConfig& cfg = ctx().config();
    cfg.SdkWebUrl = cfg.MgrWebUrl = cfg.GmsWebUrl = backend.baseUrl();
    cfg.ChatVoiceServer = backend.baseUrl();
    return backend;
}
