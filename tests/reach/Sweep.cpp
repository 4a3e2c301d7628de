#include "Sweep.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

#include "camp_land/CampLandOpen.h"
#include "core/common/Timer.h"
#include "core/framework/View.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/GameManager.h"
#include "core/ui/UI.h"
#include "engine/Engine.h"
#include "engine/app/App.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetEvent.h"
#include "game/campLand/view/CampLandView.h"
#include "game/campLand/view/map/CampLandMapView.h"
#include "game/base/view/BaseFullScreenViewT.h"
#include "game/base/view/TabButtons.h"
#include "game/base/view/TabWindowBase.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/SceneBaseVo.h"
#include "game/tip/PropsGrid.h"

namespace reach {

namespace {
constexpr int64_t kNow = 1767225600;
constexpr int64_t kFieldScene = 1001;
constexpr int64_t kRoleId = 7001;

void collect(engine::Widget* w, std::vector<engine::Widget*>& out) {
    out.push_back(w);
    if (const engine::Widget::Ptr& m = w->masterUI()) {
        collect(m.get(), out);
    }
    for (const engine::Widget::Ptr& c : w->getChildren()) {
        collect(c.get(), out);
    }
}

Box screenBoxOf(const engine::Widget& w) {
    const engine::Size s = w.getSize();
    Box b{1e300, 1e300, -1e300, -1e300};
    for (engine::Vector2 corner : {engine::Vector2{0, 0}, engine::Vector2{s.width, 0}, engine::Vector2{0, s.height},
                                   engine::Vector2{s.width, s.height}}) {
        const engine::Vector2 p = w.convertToScreen(corner);
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

// The view whose layout holds the widget: the nearest root marked with a view's name.
std::string ownerOf(const engine::Widget& w) {
    for (const engine::Widget* p = &w; p; p = p->getParent()) {
        if (p->hasParam("View")) {
            return p->getParamString("View");
        }
    }
    return "";
}

std::set<engine::Widget*> rootsNow(engine::UISystem& ui) {
    std::set<engine::Widget*> out;
    for (const engine::Widget::Ptr& c : ui.getRoot()->getChildren()) {
        out.insert(c.get());
    }
    return out;
}

std::vector<engine::Widget*> rootsSince(engine::UISystem& ui, const std::set<engine::Widget*>& before) {
    std::vector<engine::Widget*> roots;
    for (const engine::Widget::Ptr& c : ui.getRoot()->getChildren()) {
        if (!before.count(c.get())) {
            roots.push_back(c.get());
        }
    }
    return roots;
}

// Opens the view by name as a player meets it; open animations run out, and what opens in
// the next frames opens.
void openAsPlayer(ClientFixture& t, const std::string& name) {
    if (name == CampLandView::kModuleName || name == CampLandMapView::kModuleName) {
        // The territory opens as the game opens it: the map, with its frame, chat strip and
        // mini map over it.
        camptest::openCampLand(t);
    } else {
        t.ui().open(name);
    }
    t.advance(1.0);
}

bool hasPressHandler(const engine::Widget& w) {
    for (const char* press :
         {engine::WidgetEvents::Clicked, engine::WidgetEvents::TouchBegan, engine::WidgetEvents::TouchEnded}) {
        if (w.hasHandlers(press)) {
            return true;
        }
    }
    return false;
}

// The nearest shown ancestor that takes touches and handles a press.
const engine::Widget* pressedAncestorOf(const engine::Widget& w) {
    for (const engine::Widget* p = w.getParent(); p; p = p->getParent()) {
        if (p->isShownOnScreen() && p->isTouchEnabled() && hasPressHandler(*p)) {
            return p;
        }
    }
    return nullptr;
}

// A touch goes to the widgets under it top-down until one swallows it, children before their
// parent. A shown, touchable, swallowing child that answers no tap of its own, tapped where it
// lies over the nearest ancestor with a press, keeps the touch from that ancestor when the
// delivery stops inside the ancestor before reaching it, at a widget that does nothing of its
// own with a tap.
void addSwallowed(ClientFixture& t, const std::vector<engine::Widget*>& widgets, std::vector<Finding>& out) {
    const engine::Size screen = t.uiSystem().getScreenSize();
    std::set<std::pair<const engine::Widget*, const engine::Widget*>> seen;
    for (const engine::Widget* child : widgets) {
        if (!child->isShownOnScreen() || !child->isTouchEnabled() || !child->isSwallowTouches() || answersTap(*child) ||
            child->getSize().width <= 0 || child->getSize().height <= 0) {
            continue;
        }
        const engine::Widget* handler = pressedAncestorOf(*child);
        if (!handler) {
            continue;
        }
        const Box box = visibleBox(*child, screen, nullptr).cut(visibleBox(*handler, screen, nullptr));
        if (box.empty()) {
            continue;
        }
        const engine::Vector2 centre{(box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2};
        const std::vector<engine::Widget::Ptr> hits = t.uiSystem().hitTest(centre);
        // A touch there that would not find the handler without the child is not the child's.
        if (std::none_of(hits.begin(), hits.end(), [&](const engine::Widget::Ptr& w) { return w.get() == handler; })) {
            continue;
        }
        for (const engine::Widget::Ptr& w : hits) {
            if (w.get() == handler) {
                break;
            }
            if (!w->isSwallowTouches()) {
                continue;
            }
            if (handler->isAncestorOf(w.get()) && !answersTap(*w) && seen.insert({handler, w.get()}).second) {
                out.push_back({Finding::Kind::Swallowed, ownerOf(*handler), ClientFixture::widgetPath(*handler),
                               ClientFixture::widgetPath(*w), box});
            }
            break;
        }
    }
}

// What a tap at the centre of a pressable widget's visible part meets, as the sweep judges it:
// the widget; nothing, as it lies out of sight in a scrolling or clipping parent (a scroll
// brings it back) or off the screen; another widget; or no widget at all.
enum class Tap { Reached, ScrolledAway, OffScreen, Covered, Untaken };
struct TapOn {
    Tap tap;
    const engine::Widget* taker = nullptr;
    Box box; // the visible part
};
TapOn tapOn(ClientFixture& t, const engine::Widget& w) {
    bool clipped = false;
    const Box box = visibleBox(w, t.uiSystem().getScreenSize(), &clipped);
    if (box.empty()) {
        return {clipped ? Tap::ScrolledAway : Tap::OffScreen, nullptr, box};
    }
    const engine::Widget* taker = t.touchTakerAt(w, {(box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2});
    if (!taker) {
        return {Tap::Untaken, nullptr, box};
    }
    return {ClientFixture::takenByAnother(w, taker) ? Tap::Covered : Tap::Reached, taker, box};
}

// The widgets of one path of one view at an opening. The rows of a list share their paths and
// may come back in another order, so the openings compare them by their counts.
struct PathCount {
    int shown = 0;
    int handled = 0;   // with a press handler
    int reached = 0;   // whose press a tap reaches, or that a scroll would bring into sight
    std::string taker; // what took the tap of one that missed, if anything
    Box box;           // where one of them stands
};

std::map<std::pair<std::string, std::string>, PathCount> countByPath(ClientFixture& t,
                                                                     const std::vector<engine::Widget*>& roots) {
    std::map<std::pair<std::string, std::string>, PathCount> out;
    for (engine::Widget* w : widgetsUnder(roots)) {
        if (!w->isShownOnScreen()) {
            continue;
        }
        PathCount& c = out[{ownerOf(*w), ClientFixture::widgetPath(*w)}];
        ++c.shown;
        if (!hasPressHandler(*w)) {
            continue;
        }
        ++c.handled;
        c.box = screenBoxOf(*w);
        if (!pressable(*w)) {
            continue;
        }
        const TapOn on = tapOn(t, *w);
        if (on.tap == Tap::Reached || on.tap == Tap::ScrolledAway) {
            ++c.reached;
        } else if (on.taker && c.taker.empty()) {
            c.taker = ClientFixture::widgetPath(*on.taker);
        }
    }
    return out;
}

// The findings of every pressable widget under the roots.
std::vector<Finding> sweepRoots(ClientFixture& t, const std::vector<engine::Widget*>& roots) {
    std::vector<Finding> out;
    const std::vector<engine::Widget*> widgets = widgetsUnder(roots);
    addSwallowed(t, widgets, out);
    for (engine::Widget* w : widgets) {
        if (deaf(*w)) {
            out.push_back(
                {Finding::Kind::Untouchable, ownerOf(*w), ClientFixture::widgetPath(*w), "", screenBoxOf(*w)});
            continue;
        }
        if (!pressable(*w)) {
            continue;
        }
        const TapOn on = tapOn(t, *w);
        if (on.tap == Tap::OffScreen) {
            out.push_back({Finding::Kind::OffScreen, ownerOf(*w), ClientFixture::widgetPath(*w), "", screenBoxOf(*w)});
        } else if (on.tap == Tap::Covered) {
            out.push_back({Finding::Kind::Covered, ownerOf(*w), ClientFixture::widgetPath(*w),
                           ClientFixture::widgetPath(*on.taker), on.box});
        }
    }
    return out;
}

void addNew(std::vector<Finding>& out, std::set<std::string>& seen, const std::vector<Finding>& found) {
    for (const Finding& f : found) {
        if (seen.insert(f.view + "\n" + f.widget + "\n" + f.taker).second) {
            out.push_back(f);
        }
    }
}

// A tap on the tab through the screen, which must reach it and switch the hub to its page:
// false, with the finding, where it does not.
bool switchByTap(ClientFixture& t, const std::shared_ptr<engine::Button>& button,
                 const std::function<std::optional<int64_t>()>& now, std::vector<Finding>& out) {
    const engine::Button& tab = *button;
    const engine::Widget* taker = t.touchTakerAt(tab);
    const std::optional<int64_t> type = TabButtons::typeOf(button);
    if (ClientFixture::takenByAnother(tab, taker)) {
        out.push_back({Finding::Kind::DeadTab, ownerOf(tab), ClientFixture::widgetPath(tab),
                       ClientFixture::widgetPath(*taker), screenBoxOf(tab)});
        return false;
    }
    t.tap(tab);
    t.advance(1.0);
    if (now() != type) {
        out.push_back({Finding::Kind::DeadTab, ownerOf(tab), ClientFixture::widgetPath(tab), "", screenBoxOf(tab)});
        return false;
    }
    return true;
}
} // namespace

Box Box::cut(const Box& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

Player::Player(engine::Size screen, Stage stage, FixtureOptions options) : t(std::move(options), Start::NoWindows) {
    t.engine().app().setScreenSize(screen);
    if (!wire.connect()) {
        ADD_FAILURE() << "the client did not connect";
        return;
    }
    RoleBaseVo& base = t.module<RoleManager>().getRoleBaseVo();
    base.setID(kRoleId);
    base.setCareer(1);
    base.setLevel(stage == Stage::FarIn ? 150 : 40);
    base.setCampId(1);
    if (stage == Stage::FarIn) {
        base.setZhuanShengLevel(6);
        base.setVipLv(10);
        // Every function unlocked, by the whole list as the server sends it after login.
        std::vector<int64_t> all;
        for (const ModuleOpenConst::FunctionIdEntry& e : ModuleOpenConst::kFunctionIdTable) {
            all.push_back(e.id);
        }
        t.module<ModuleOpenManager>().setModuleOpenList(all);
    }
    t.module<RoleManager>().getRoleVo().setCampId(1);
    role = &t.module<SceneManager>().addThing(std::make_shared<Livething>(t.module<RoleManager>().getRoleBaseVoPtr()));
    t.module<SceneManager>().setCurSceneBaseVo({kFieldScene, SceneConst::SceneType::Normal, false});
    t.ctx().gameManager().setServerTime(kNow);
    t.advance(1.0);
}

std::vector<engine::Widget*> widgetsUnder(const std::vector<engine::Widget*>& roots) {
    std::vector<engine::Widget*> out;
    for (engine::Widget* r : roots) {
        collect(r, out);
    }
    return out;
}

Box visibleBox(const engine::Widget& w, engine::Size screen, bool* clipped) {
    Box b = screenBoxOf(w).cut({0, 0, screen.width, screen.height});
    bool clips = false;
    for (const engine::Widget* p = w.getParent(); p; p = p->getParent()) {
        if (p->clipsChildren()) {
            clips = true;
            b = b.cut(screenBoxOf(*p));
        }
    }
    if (clipped) {
        *clipped = clips;
    }
    return b;
}

bool pressable(const engine::Widget& w) {
    return w.isShownOnScreen() && w.isTouchEnabled() && w.hasAnyHandlers() && w.getSize().width > 0 &&
           w.getSize().height > 0;
}

bool deaf(const engine::Widget& w) { return !w.isTouchEnabled() && w.isShownOnScreen() && hasPressHandler(w); }

bool answersTap(const engine::Widget& w) {
    for (const char* tap :
         {engine::WidgetEvents::Clicked, engine::WidgetEvents::TouchBegan, engine::WidgetEvents::TouchEnded,
          engine::WidgetEvents::SelectedChanged, engine::WidgetEvents::LinkTouched}) {
        if (w.hasHandlers(tap)) {
            return true;
        }
    }
    return w.kind() == "EditBox";
}

std::vector<Finding> sweepView(Player& p, const std::string& name) {
    engine::UISystem& ui = p.t.uiSystem();
    const std::set<engine::Widget*> before = rootsNow(ui);
    openAsPlayer(p.t, name);
    return sweepRoots(p.t, rootsSince(ui, before));
}

std::vector<Finding> sweepInPlay(Player& p, const std::string& name) {
    ClientFixture& t = p.t;
    engine::UISystem& ui = t.uiSystem();
    const std::set<engine::Widget*> before = rootsNow(ui);
    openAsPlayer(t, name);
    std::vector<Finding> out;
    std::set<std::string> seen;
    addNew(out, seen, sweepRoots(t, rootsSince(ui, before)));
    auto* hub = dynamic_cast<TabWindowBase*>(t.ui().getOpenedUI(name));
    if (!hub) {
        return out;
    }
    auto* full = dynamic_cast<BaseFullScreenViewT*>(hub);
    // The buttons as the hub shows them; a switch may rebuild the sub-tabs.
    const std::vector<std::shared_ptr<engine::Button>> tabs = hub->getTabButtons();
    for (const std::shared_ptr<engine::Button>& tab : tabs) {
        if (!tab->isShownOnScreen() || !t.ui().isOpened(name)) {
            continue;
        }
        if (!switchByTap(t, tab, [hub] { return hub->getNowTabType(); }, out)) {
            continue;
        }
        addNew(out, seen, sweepRoots(t, rootsSince(ui, before)));
        if (!full) {
            continue;
        }
        const std::vector<std::shared_ptr<engine::Button>> subTabs = full->getSubTabButtons();
        for (const std::shared_ptr<engine::Button>& sub : subTabs) {
            if (!sub->isShownOnScreen() || !t.ui().isOpened(name)) {
                continue;
            }
            if (switchByTap(t, sub, [full] { return full->getNowSubTabType(); }, out)) {
                addNew(out, seen, sweepRoots(t, rootsSince(ui, before)));
            }
        }
    }
    return out;
}

Openings sweepOpenings(Player& p, const std::string& name, int times) {
    ClientFixture& t = p.t;
    engine::UISystem& ui = t.uiSystem();
    const std::set<engine::Widget*> before = rootsNow(ui);
    Openings out;
    // Counts only: the widgets of one opening may go with its closing.
    std::vector<std::map<std::pair<std::string, std::string>, PathCount>> byPath;
    std::vector<size_t> widgets;
    std::map<std::tuple<std::string, std::string, std::string>, std::vector<size_t>> handlers;
    struct Left {
        const char* what;
        std::vector<size_t> counts;
    };
    Left left[] = {{"item cells in use after closing", {}},
                   {"timers after closing", {}},
                   {"bus listeners after closing", {}},
                   {"running actions after closing", {}}};
    for (int opening = 0; opening < std::max(times, 2); ++opening) {
        openAsPlayer(t, name);
        if (opening == 0 && !t.ui().isOpened(name)) {
            return out;
        }
        const std::vector<engine::Widget*> roots = rootsSince(ui, before);
        if (opening < 2) {
            byPath.push_back(countByPath(t, roots));
        }
        const std::vector<engine::Widget*> all = widgetsUnder(roots);
        widgets.push_back(all.size());
        // The most handlers one widget of the path holds for each event, at this opening.
        std::map<std::tuple<std::string, std::string, std::string>, size_t> most;
        for (const engine::Widget* w : all) {
            for (const auto& [event, count] : w->handlerCounts()) {
                size_t& m = most[{ownerOf(*w), ClientFixture::widgetPath(*w), std::string(event)}];
                m = std::max(m, count);
            }
        }
        for (const auto& [key, count] : most) {
            const auto it = opening == 0 ? handlers.try_emplace(key).first : handlers.find(key);
            if (it == handlers.end()) {
                continue; // not there at the first opening
            }
            it->second.resize(size_t(opening), 0);
            it->second.push_back(count);
        }
        t.ui().close(name);
        t.advance(1.0);
        if (opening == 0) {
            out.second.reused = t.ui().isCached(name);
        }
        Timer& timer = t.game().timer();
        left[0].counts.push_back(PropsGrid::getList(t.ctx()).inUse.size());
        left[1].counts.push_back(timer.intervalTimerCount() + timer.frameTimerCount());
        left[2].counts.push_back(t.bus().listenerCount());
        left[3].counts.push_back(t.actions().size());
    }

    const auto& first = byPath[0];
    const auto& second = byPath[1];
    for (const auto& [key, was] : first) {
        if (was.handled == 0) {
            continue;
        }
        out.second.firstPresses += was.reached;
        const auto it = second.find(key);
        const PathCount now = it == second.end() ? PathCount{} : it->second;
        out.second.secondPresses += std::min(now.reached, was.reached);
        const auto& [view, path] = key;
        if (now.shown < was.handled) {
            out.second.findings.push_back({Finding::Kind::Gone, view, path, "", was.box, was.handled - now.shown});
        } else if (now.handled < was.handled) {
            out.second.findings.push_back({Finding::Kind::Unbound, view, path, "", now.box, was.handled - now.handled});
        } else if (now.reached < was.reached) {
            out.second.findings.push_back(
                {Finding::Kind::Unreached, view, path, now.taker, now.box, was.reached - now.reached});
        }
    }

    // From the second opening on, more at every opening than at the one before.
    const auto growsEveryTime = [](const std::vector<size_t>& c) {
        if (c.size() < 3) {
            return false;
        }
        for (size_t i = 2; i < c.size(); ++i) {
            if (c[i] <= c[i - 1]) {
                return false;
            }
        }
        return true;
    };
    if (growsEveryTime(widgets)) {
        out.gatherings.push_back({name, "widgets under its roots", widgets});
    }
    for (const Left& l : left) {
        if (growsEveryTime(l.counts)) {
            out.gatherings.push_back({name, l.what, l.counts});
        }
    }
    for (const auto& [key, series] : handlers) {
        if (std::any_of(series.begin() + 1, series.end(), [&](size_t n) { return n > series.front(); })) {
            const auto& [view, path, event] = key;
            out.gatherings.push_back({view, event + " handlers of " + path, series});
        }
    }
    return out;
}

std::vector<Finding> sweepFieldHud(Player& p) {
    ClientFixture& t = p.t;
    engine::UISystem& ui = t.uiSystem();
    const std::set<engine::Widget*> before = rootsNow(ui);
    t.ctx().gameManager().setGameState(GameState::ENTER_SCENE_SUCCESS);
    t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    t.advance(1.0);
    return sweepRoots(t, rootsSince(ui, before));
}

} // namespace reach
