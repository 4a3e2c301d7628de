#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Sweep.h"
#include "core/common/AppContext.h"
#include "core/common/Lifetime.h"
#include "core/common/Timer.h"
#include "core/framework/View.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/ui/UI.h"
#include "core/ui/UIList.h"
#include "engine/actions/Actions.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetEvent.h"
#include "game/tip/PropsGrid.h"

// Small windows that each gather one thing as they are opened again and again, the way a
// window of the game can by mistake, and one that gathers nothing: the sweep's repeated
// openings name what grew, and only that.
namespace reopening {

constexpr const char* kLayout = "ui/test/gather.ui";

FixtureOptions layouts() { return {.folders = {{"ui/test", CLIENT_TESTS_DIR "/reach/layouts"}}}; }

// Binds its button at each activation, fills the cell its place holds and gives it back at
// closing, and runs an action it stops at closing.
struct Tidy : View {
    GAME_VIEW(Tidy, View);
    static constexpr const char* UI_FILENAME = kLayout;
    using View::View;
    void active(const ViewArgs& args) override {
        View::active(args);
        PropsGrid::getItem(getWidget("conCell")).setDataByPropsBaseVo(nullptr, 1);
        getWidget("conRows")->runAction(engine::act::repeatForever(engine::act::delay(1)));
    }
    bool deactive() override {
        if (PropsGrid* cell = PropsGrid::findItem(*getWidget("conCell"))) {
            cell->cache();
        }
        getWidget("conRows")->stopAllActions();
        return View::deactive();
    }
    void bindAllEvents() override {
        View::bindAllEvents();
        bindEvent(getWidget("btnOk"), engine::WidgetEvents::Clicked, [](const engine::WidgetEvent&) {});
    }
};

// A window that does one thing at every activation and never undoes it; `kept` holds what it
// must keep alive.
using Step = void (*)(View& view, std::vector<std::shared_ptr<void>>& kept);
template <Step S>
struct Gathers : View {
    GAME_VIEW(Gathers, View);
    static constexpr const char* UI_FILENAME = kLayout;
    using View::View;
    void active(const ViewArgs& args) override {
        View::active(args);
        S(*this, mKept);
    }
    bool deactive() override { return View::deactive(); }
    std::vector<std::shared_ptr<void>> mKept;
};

struct Ear : Lifetime {
    explicit Ear(GlobalEventSet& bus) { bus.addEventListener<&Ear::onMainHide>(Event::MAIN_HIDE, this); }
    void onMainHide() {}
};

// A row added, the old ones kept.
void addRow(View& v, std::vector<std::shared_ptr<void>>&) {
    v.getWidget("conRows")->addChild(engine::Widget::create("row"));
}
// A pooled cell put on its place, never given back.
void takeCell(View& v, std::vector<std::shared_ptr<void>>&) { PropsGrid::getItem(app(), v.getWidget("conCell")); }
// A repeating timer, never stopped.
void startTimer(View& v, std::vector<std::shared_ptr<void>>&) { app().game().timer().addTimer(10, [] {}, &v); }
// A helper that listens to the bus, all of them kept.
void addListener(View&, std::vector<std::shared_ptr<void>>& kept) {
    kept.push_back(std::make_shared<Ear>(app().globalEvents()));
}
// An endless action, never stopped.
void runAction(View& v, std::vector<std::shared_ptr<void>>&) {
    v.getWidget("conRows")->runAction(engine::act::repeatForever(engine::act::delay(1)));
}

// Its button bound as it is built, at the first activation, for the instance, and bound again
// by another handler at every activation once it exists.
struct BindsTwice : View {
    GAME_VIEW(BindsTwice, View);
    static constexpr const char* UI_FILENAME = kLayout;
    using View::View;
    void active(const ViewArgs& args) override {
        View::active(args);
        if (!mBuilt) {
            mBuilt = getWidget("btnOk");
            bindEvent(mBuilt, engine::WidgetEvents::Clicked, [](const engine::WidgetEvent&) {});
        }
    }
    bool deactive() override { return View::deactive(); }
    void bindAllEvents() override {
        View::bindAllEvents();
        if (mBuilt) {
            bindEvent(mBuilt, engine::WidgetEvents::Clicked, [](const engine::WidgetEvent&) {});
        }
    }
    engine::Widget::Ptr mBuilt;
};

} // namespace reopening

TEST(Reopening, TheRepeatedOpeningsNameWhatGathers) {
    using namespace reopening;
    struct Case {
        const char* name;
        std::function<void(UIList&, const std::string&)> add;
        std::vector<std::string> grows; // what the sweep names
    };
    const auto row = [](auto view) {
        return [](UIList& l, const std::string& n) { l.add<typename decltype(view)::type>(n, UIRow{}); };
    };
    const Case cases[] = {
        {"Tidy", row(std::type_identity<Tidy>{}), {}},
        {"AddsRows", row(std::type_identity<Gathers<addRow>>{}), {"widgets under its roots"}},
        // The cells lie in the tree, under the new ones.
        {"TakesCells", row(std::type_identity<Gathers<takeCell>>{}),
         {"widgets under its roots", "item cells in use after closing"}},
        {"StartsTimers", row(std::type_identity<Gathers<startTimer>>{}), {"timers after closing"}},
        {"AddsListeners", row(std::type_identity<Gathers<addListener>>{}), {"bus listeners after closing"}},
        {"RunsActions", row(std::type_identity<Gathers<runAction>>{}), {"running actions after closing"}},
        {"BindsTwice", row(std::type_identity<BindsTwice>{}), {"Clicked handlers of ui/test/gather.ui/btnOk"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reach::Player p{{1280, 720}, reach::Stage::FarIn, layouts()};
        c.add(p.t.uiList(), c.name);
        const reach::Openings openings = reach::sweepOpenings(p, c.name, 4);
        EXPECT_TRUE(openings.second.reused) << "opened again from the cache";
        std::vector<std::string> grew;
        for (const reach::Gathering& g : openings.gatherings) {
            EXPECT_EQ(g.view, c.name);
            EXPECT_EQ(g.counts.size(), 4u) << g.what;
            grew.push_back(g.what);
        }
        EXPECT_EQ(grew, c.grows);
    }
}
