#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "Sweep.h"
#include "core/ui/UIList.h"

using reach::Finding;

namespace {

// The sweep runs in this many cases, a share of the views each, so that CTest spreads it.
constexpr int kShares = 16;
// The pass in play switches every hub through its pages: its cases take a smaller share each.
constexpr int kInPlayShares = 24;
// The reopening pass opens every view five times.
constexpr int kReopeningShares = 24;

// What is meant to lie under something else, or off the screen, and why. A finding matches
// when its view is the one named (or any, for "*"), its widget's path ends with `widget` or
// passes through it and, for a covered one, what took the touch does so with `taker`.
struct Exception {
    const char* view;
    const char* widget;
    const char* taker;
    const char* reason;
};

// Without unlock records (nothing loads them) a shown function not among the records takes the
// expanded menu's first slot; with records its buttons stand apart (mainui's HudIconLines).
constexpr const char* kExpandedMenuWithoutRecords =
    "without unlock records every feature button of the expanded menu takes its first slot";

constexpr const char* kCardsOverTheBackground =
    "the prison's cards stand over the middle of the background; beside them it takes the taps and hands "
    "them on to the floor's models";
constexpr const char* kCardsOffTheirStage =
    "opened alone, without its hub's stage, the page keeps its cards in its layout; in the hub they stand "
    "on the prison stage's canvases and take their taps there (the hub's own sweep)";

const Exception kExceptions[] = {
    {"BossView", "/imgFsBg", "bossItem2", kCardsOverTheBackground},
    {"BossView", "/imgFsBg", "bossItem3", kCardsOverTheBackground},
    {"BossView", "/imgFsBg", "bossItem4", kCardsOverTheBackground},
    {"SingleBossView", "/bossItem4", "/wtshowDrop", kCardsOffTheirStage},
    {"SingleBossView", "/bossItem5", "/wtshowDrop", kCardsOffTheirStage},
    {"SingleBossView", "/bossItem5/wtDown/wtAssist/btnAcc", "/btnQuick", kCardsOffTheirStage},
    {"*", "/imgModalBg", "", "a modal background lies under its own panel: a tap beside the panel reaches it"},
    {"CampChooseView", "/campItemTouchArea", "", "a swipe area under its items: a drag beside them turns the ring"},
    {"ColosseumView", "/bossItemTouchArea", "", "a swipe area under its items: a drag beside them turns the ring"},
    {"BagView", "/modelArea", "/zsArea/lvZs",
     "the avatar stage's drag area under the bag page's rebirth-level list: a drag beside the list turns the "
     "model"},
    {"LoginDetailView", "", "ui/reconnect.ui", "the busy indicator blocks every touch while the client connects"},
    {"LoginIntranetView", "/imgBg", "", "the background takes the taps beside the account list"},
    {"WeaponSpiritView", "/imgClick", "", "a tap-away area under the holes: a tap beside them closes the bag"},
    {"AsynOneVsOneBattleView", "/upArea/rightREventTarget", "", "the panel slides in from above as the fight starts"},
    {"AsynOneVsOneBattleView", "/upArea/rightPEventTarget", "", "the panel slides in from above as the fight starts"},
    {"AsynOneVsOneBattleView", "/leftArea/btnSkip", "", "the skip button slides in from the right as the fight starts"},
    {"CampMineSceneView", "/upArea/rightREventTarget", "", "the panel slides in from above as the fight starts"},
    {"CampMineSceneView", "/upArea/rightPEventTarget", "", "the panel slides in from above as the fight starts"},
    {"ColosseumCompleteView", "/conSuccess/wtSuccess", "/wtFail",
     "opened without a result both panels show: a result shows only one of them"},
    {"CampLandAtkDupCompleteView", "/conSuccess/wtSuccess", "/wtFail",
     "opened without a result both panels show: a result shows only one of them"},
    {"CampLandLvUpDupCompleteView", "/conSuccess/wtSuccess", "/wtFail",
     "opened without a result both panels show: a result shows only one of them"},
    {"ColosseumView", "/bossContent/bossItem/clickArea", "",
     "a later boss of the carousel: the chosen one moves to the centre"},
};

// What stands in the way only as a player far into the game meets the windows, and why.
const Exception kInPlayExceptions[] = {
    {"BossView", "/imgFsBg", "/modelArea",
     "the background hands its taps to the prison floor on the prison page alone; on the other pages "
     "the stage area over it takes them"},
    {"MainRightTopView", "/btnAuction", "/btnBag", kExpandedMenuWithoutRecords},
    {"MainRightTopView", "/btnPower", "/btnBag", kExpandedMenuWithoutRecords},
    {"MainRightTopView", "/btnBoss", "/btnBag", kExpandedMenuWithoutRecords},
    {"MainRightTopView", "/btnDaily", "/btnBag", kExpandedMenuWithoutRecords},
};

// What handles a press and takes no touch on purpose, and why.
const Exception kUntouchableExceptions[] = {
    {"MiniMapSceneInfoRadarView", "/showArea", "",
     "taps on the radar's map picture do nothing; the radar handles its own area"},
};

// A touchable child that keeps a tap from the press around it on purpose, and why. `widget` is
// the widget with the press, `taker` the child that swallows the tap.
const Exception kSwallowedExceptions[] = {
    {"MoonCardTipsView", "moonCardTips.ui", "/imgBg",
     "a tip's own panel: the root's press closes the tip for a touch beside the panel and lets one on it be"},
    {"BossDropShowView", "singlebossDropShow.ui", "/btndrop",
     "a toggle not yet wired for want of data: opened by name, without the controller's update with the "
     "prison's drops, the groups stand as the layout draws them; the update shows the groups that have drops "
     "and gives their more/less toggle its press"},
    {"BagMainTab", "bagMainTab.ui", "/gvBag",
     "opened alone, without its hub's model area, the page's root carries the avatar stage's drag; the bag grid "
     "over it scrolls and its cells take their own taps (in the hub the stage has an area of its own)"},
};

// What a window shows otherwise at its second opening on purpose, and why; none so far.
const std::vector<Exception> kSecondOpeningExceptions = {};

// What gathers on purpose as a window is opened again and again, and why; none so far. `view`
// names the window (or "*"), `widget` the start of what grew.
const std::vector<Exception> kGatheringExceptions = {};

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A path matches a pattern that ends it, or that it holds followed by a further step.
bool matches(const std::string& path, const std::string& pattern) {
    return endsWith(path, pattern) || path.find(pattern + "/") != std::string::npos;
}

template <class List>
bool exceptedBy(const Finding& f, const List& list) {
    for (const Exception& e : list) {
        if ((std::string(e.view) == "*" || f.view == e.view) && matches(f.widget, e.widget) &&
            ((f.kind != Finding::Kind::Covered && f.kind != Finding::Kind::Swallowed &&
              f.kind != Finding::Kind::Unreached) ||
             matches(f.taker, e.taker))) {
            return true;
        }
    }
    return false;
}

bool excepted(const Finding& f) {
    switch (f.kind) {
    case Finding::Kind::DeadTab:
        return false;
    case Finding::Kind::Untouchable:
        return exceptedBy(f, kUntouchableExceptions);
    case Finding::Kind::Swallowed:
        return exceptedBy(f, kSwallowedExceptions);
    case Finding::Kind::Unbound:
    case Finding::Kind::Unreached:
    case Finding::Kind::Gone:
        return exceptedBy(f, kSecondOpeningExceptions);
    default:
        return exceptedBy(f, kExceptions);
    }
}

bool exceptedInPlay(const Finding& f) {
    return excepted(f) || ((f.kind == Finding::Kind::Covered || f.kind == Finding::Kind::OffScreen) &&
                           exceptedBy(f, kInPlayExceptions));
}

std::string text(const Finding& f) {
    std::ostringstream o;
    o << f.view << ": " << f.widget;
    if (f.kind == Finding::Kind::Covered) {
        o << " is covered by " << f.taker;
    } else if (f.kind == Finding::Kind::DeadTab) {
        o << ": a tap on the tab does not switch the page";
        if (!f.taker.empty()) {
            o << " (" << f.taker << " takes it)";
        }
    } else if (f.kind == Finding::Kind::Untouchable) {
        o << " has a press handler and takes no touch";
    } else if (f.kind == Finding::Kind::Swallowed) {
        o << ": a tap on " << f.taker << " stops there, without a press of its own, and does not reach the press";
    } else if (f.kind == Finding::Kind::Unbound) {
        o << " had a press handler at the first opening and has none at the second (" << f.count << " of the path)";
    } else if (f.kind == Finding::Kind::Unreached) {
        o << " took a tap at the first opening and does not at the second (" << f.count << " of the path";
        if (!f.taker.empty()) {
            o << "; " << f.taker << " takes it";
        }
        o << ")";
    } else if (f.kind == Finding::Kind::Gone) {
        o << " had a press handler at the first opening and is not shown at the second (" << f.count << " of the path)";
    } else {
        o << " lies off the screen (" << f.box.x0 << "," << f.box.y0 << " to " << f.box.x1 << "," << f.box.y1 << ")";
    }
    return o.str();
}

bool exceptedGathering(const reach::Gathering& g) {
    for (const Exception& e : kGatheringExceptions) {
        if ((std::string(e.view) == "*" || g.view == e.view) && g.what.rfind(e.widget, 0) == 0) {
            return true;
        }
    }
    return false;
}

std::string text(const reach::Gathering& g) {
    std::ostringstream o;
    o << g.view << ": the " << g.what << " grow as the window is opened again:";
    for (size_t n : g.counts) {
        o << " " << n;
    }
    return o.str();
}

const std::vector<std::string>& viewNames() {
    static const std::vector<std::string> names = [] {
        ClientFixture t{Start::No};
        t.start();
        std::vector<std::string> out;
        for (const auto& [name, row] : t.uiList().rows()) {
            out.push_back(name);
        }
        return out;
    }();
    return names;
}

struct Sweep : ::testing::TestWithParam<std::tuple<engine::Size, int>> {};
struct SweepInPlay : ::testing::TestWithParam<std::tuple<engine::Size, int>> {};
struct SweepReopening : ::testing::TestWithParam<std::tuple<engine::Size, int>> {};
struct FieldHud : ::testing::TestWithParam<engine::Size> {};

} // namespace

namespace engine {
void PrintTo(const Size& s, std::ostream* out) { *out << s.width << "x" << s.height; }
} // namespace engine

// Every registered view, opened by name as a player meets it: each pressable widget it brings
// up takes a touch at the centre of its visible part, and none lies wholly off the screen
// outside a scrolling or clipping parent, but those listed with their reason.
TEST_P(Sweep, EveryPressableWidgetTakesATouch) {
    const auto [screen, share] = GetParam();
    const std::vector<std::string>& names = viewNames();
    ASSERT_GT(names.size(), 300u);
    for (size_t i = share; i < names.size(); i += kShares) {
        reach::Player p{screen};
        for (const Finding& f : reach::sweepView(p, names[i])) {
            if (!excepted(f)) {
                ADD_FAILURE() << text(f);
            }
        }
    }
}

// The same views as a player far into the game meets them: every function unlocked, the role
// high; every hub switched to each of its pages by a tap on its tab, which must switch it.
TEST_P(SweepInPlay, EveryPressableWidgetTakesATouchAndEveryTabSwitches) {
    const auto [screen, share] = GetParam();
    const std::vector<std::string>& names = viewNames();
    ASSERT_GT(names.size(), 300u);
    for (size_t i = share; i < names.size(); i += kInPlayShares) {
        reach::Player p{screen, reach::Stage::FarIn};
        for (const Finding& f : reach::sweepInPlay(p, names[i])) {
            if (!exceptedInPlay(f)) {
                ADD_FAILURE() << names[i] << ": " << text(f);
            }
        }
    }
}

// The same views as a player far into the game opens them again and again: opened, closed to
// the UI manager's cache and opened again, five times. Every shown widget that had a press
// handler at the first opening has it at the second, and where a tap reached it at the first it
// reaches it again. Nothing gathers: from the second opening on, neither the widgets nor, after
// each closing, the item cells in use, the timers, the bus's listeners or the running actions
// grow at every opening, and no widget event holds more handlers than at the first opening.
TEST_P(SweepReopening, EveryPressOfTheFirstOpeningWorksAgainAndNothingGathers) {
    constexpr int kOpenings = 5;
    const auto [screen, share] = GetParam();
    const std::vector<std::string>& names = viewNames();
    ASSERT_GT(names.size(), 300u);
    int presses = 0;
    int pressesAgain = 0;
    int reused = 0;
    for (size_t i = share; i < names.size(); i += kReopeningShares) {
        reach::Player p{screen, reach::Stage::FarIn};
        const reach::Openings openings = reach::sweepOpenings(p, names[i], kOpenings);
        const reach::SecondOpening& second = openings.second;
        presses += second.firstPresses;
        pressesAgain += second.secondPresses;
        reused += second.reused ? 1 : 0;
        for (const Finding& f : second.findings) {
            if (!exceptedInPlay(f)) {
                ADD_FAILURE() << names[i] << ": " << text(f);
            }
        }
        for (const reach::Gathering& g : openings.gatherings) {
            if (!exceptedGathering(g)) {
                ADD_FAILURE() << (g.view == names[i] ? "" : names[i] + ": ") << text(g);
            }
        }
    }
    // The share measured something: windows with presses, opened again from the cache.
    EXPECT_GT(presses, 0);
    EXPECT_GT(reused, 0);
    RecordProperty("presses_first_opening", presses);
    RecordProperty("presses_second_opening", pressesAgain);
}

// The HUD of a field scene, entered as the game enters it with every function unlocked: every
// view the entry opens is swept together.
TEST_P(FieldHud, EveryPressableWidgetTakesATouch) {
    reach::Player p{GetParam(), reach::Stage::FarIn};
    for (const Finding& f : reach::sweepFieldHud(p)) {
        if (!exceptedInPlay(f)) {
            ADD_FAILURE() << text(f);
        }
    }
}

std::string screenName(const ::testing::TestParamInfo<engine::Size>& info) {
    return std::to_string(int(info.param.width)) + "x" + std::to_string(int(info.param.height));
}

std::string shareName(const ::testing::TestParamInfo<Sweep::ParamType>& info) {
    const engine::Size screen = std::get<0>(info.param);
    return std::to_string(int(screen.width)) + "x" + std::to_string(int(screen.height)) + "_" +
           std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Screens, Sweep,
                         ::testing::Combine(::testing::Values(engine::Size{1280, 720}, engine::Size{1560, 720}),
                                            ::testing::Range(0, kShares)),
                         shareName);

INSTANTIATE_TEST_SUITE_P(Screens, SweepInPlay,
                         ::testing::Combine(::testing::Values(engine::Size{1280, 720}, engine::Size{1560, 720}),
                                            ::testing::Range(0, kInPlayShares)),
                         shareName);

INSTANTIATE_TEST_SUITE_P(Screens, SweepReopening,
                         ::testing::Combine(::testing::Values(engine::Size{1280, 720}, engine::Size{1560, 720}),
                                            ::testing::Range(0, kReopeningShares)),
                         shareName);

INSTANTIATE_TEST_SUITE_P(Screens, FieldHud, ::testing::Values(engine::Size{1280, 720}, engine::Size{1560, 720}),
                         screenName);
