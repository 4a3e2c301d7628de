#include "Sweep.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "camp_land/CampLandOpen.h"
#include "core/framework/View.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/ui/UI.h"
#include "engine/Engine.h"
#include "engine/app/App.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Widget.h"
#include "game/campLand/view/CampLandView.h"
#include "game/campLand/view/map/CampLandMapView.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/SceneBaseVo.h"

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
} // namespace

Box Box::cut(const Box& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

Player::Player(engine::Size screen) {
    t.engine().app().setScreenSize(screen);
    if (!wire.connect()) {
        ADD_FAILURE() << "the client did not connect";
        return;
    }
    RoleBaseVo& base = t.module<RoleManager>().getRoleBaseVo();
    base.setID(kRoleId);
    base.setCareer(1);
    base.setLevel(40);
    base.setCampId(1);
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

std::vector<Finding> sweepView(Player& p, const std::string& name) {
    ClientFixture& t = p.t;
    engine::UISystem& ui = t.uiSystem();
    std::set<engine::Widget*> before;
    for (const engine::Widget::Ptr& c : ui.getRoot()->getChildren()) {
        before.insert(c.get());
    }
    if (name == CampLandView::kModuleName || name == CampLandMapView::kModuleName) {
        // The territory opens as the game opens it: the map, with its frame, chat strip and
        // mini map over it.
        camptest::openCampLand(t);
    } else {
        t.ui().open(name);
    }
    // Open animations run out, and what opens in the next frames opens.
    t.advance(1.0);
    std::vector<engine::Widget*> roots;
    for (const engine::Widget::Ptr& c : ui.getRoot()->getChildren()) {
        if (!before.count(c.get())) {
            roots.push_back(c.get());
        }
    }
    const engine::Size screen = ui.getScreenSize();
    std::vector<Finding> out;
    for (engine::Widget* w : widgetsUnder(roots)) {
        if (!pressable(*w)) {
            continue;
        }
        bool clipped = false;
        const Box box = visibleBox(*w, screen, &clipped);
        if (box.empty()) {
            if (!clipped) {
                out.push_back({Finding::Kind::OffScreen, name, ClientFixture::widgetPath(*w), "", screenBoxOf(*w)});
            }
            continue;
        }
        const engine::Vector2 centre{(box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2};
        const engine::Widget* taker = t.touchTakerAt(*w, centre);
        if (ClientFixture::takenByAnother(*w, taker)) {
            out.push_back({Finding::Kind::Covered, name, ClientFixture::widgetPath(*w), ClientFixture::widgetPath(*taker),
                           box});
        }
    }
    return out;
}

} // namespace reach
