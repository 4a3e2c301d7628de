#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/scene/Geometry.h"
#include "support/client/ClientFixture.h"
#include "support/client/ServerWire.h"

class Livething;
class View;

namespace reach {

// A rectangle on the screen, in pixels; empty when x0 >= x1 or y0 >= y1.
struct Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    Box cut(const Box& o) const;
};

// What the sweep found of one pressable widget of an opened view.
struct Finding {
    // A tab whose tap does not switch its hub to its page is a dead tab; a shown widget with a
    // press handler that takes no touch never runs it. A swallowed one holds a touchable child
    // without a press of its own that keeps a tap on it from the handler.
    //
    // At a window's second opening (its cached instance shown again), of a widget whose press
    // a tap reached at the first: unbound, shown without its press handler; unreached, the
    // handler is there and a tap at its centre does not reach it (`taker` names what takes
    // it, if anything); gone, not shown at all.
    enum class Kind { Covered, OffScreen, DeadTab, Untouchable, Swallowed, Unbound, Unreached, Gone };
    Kind kind;
    std::string view;    // the view whose layout holds the widget
    std::string widget;  // the path from the layout root
    std::string taker;   // the widget that took the touch (covered, swallowed, a dead tab)
    Box box;             // its rectangle on screen
    int count = 1;       // at a second opening, how many widgets of the path
};

// How far into the game the player is.
enum class Stage {
    FirstMeeting, // a role of level 40, every function locked
    FarIn,        // level 150, rebirth 6, VIP 10, every function unlocked by the login's list
};

// A started client connected to the fake game server, its role of faction 1 standing in a
// field scene, as a player meets the windows.
struct Player {
    explicit Player(engine::Size screen, Stage stage = Stage::FirstMeeting, FixtureOptions options = {});
    ClientFixture t;
    ServerWire wire{t};
    Livething* role = nullptr;
};

// The widgets of the layout roots that hang under the UI system's root, the master layouts
// and the content of scroll views included, in drawing order.
std::vector<engine::Widget*> widgetsUnder(const std::vector<engine::Widget*>& roots);
// The rectangle of the widget on screen, cut to the screen and to every ancestor that clips
// what it holds; `clipped` tells whether such an ancestor is there.
Box visibleBox(const engine::Widget& w, engine::Size screen, bool* clipped);
// Whether a player presses it: shown, taking touches and handled.
bool pressable(const engine::Widget& w);
// Whether it is shown and handles a press (Clicked, TouchBegan or TouchEnded) yet takes no
// touch, so that the handler never runs.
bool deaf(const engine::Widget& w);
// Whether it has a handler for an event that a tap on it raises (a press, a check box's or
// radio button's change, a rich label's link), or begins input on its own as a text field
// does: a tap on it does something of its own.
bool answersTap(const engine::Widget& w);
// Opens the view by name as the sweep does (with its data where it shows more with it) and
// answers the findings of every pressable widget it brought up.
std::vector<Finding> sweepView(Player& p, const std::string& name);
// The same as a player far into the game meets the view: opened, and where it is a hub of
// tabs, switched to each of its pages (and sub-pages) by a tap on its tab through the screen,
// every page swept with its hub.
std::vector<Finding> sweepInPlay(Player& p, const std::string& name);
// A view's second opening (its cached instance shown again) against its first: the findings of
// the widgets that had a press handler at the first opening and have none at the second, are
// not shown, or whose press a tap reached at the first and does not at the second. Widgets of
// one path (the rows of a list) compare by their numbers; one scrolled out of sight counts as
// reached.
struct SecondOpening {
    std::vector<Finding> findings;
    int firstPresses = 0;  // presses a tap reached at the first opening
    int secondPresses = 0; // of them, those it reaches at the second
    bool reused = false;   // the second opening showed the instance of the first
};
// Something that gathers as the view is opened again and again: counted at each opening (or
// after each closing), from the first.
struct Gathering {
    std::string view;
    std::string what; // what grew: the widgets, a count of the client's, or a widget's handlers
    std::vector<size_t> counts;
};
// The view opened by name `times` times as the player meets it (at least two), closed to the UI
// manager's cache after each opening: the second opening compared with the first as above,
// and what gathers. From the second opening on, the widgets under the view's roots, and after
// each closing the item pool's cells in use, the timers, the bus's listeners or the running
// actions, grow at every opening; or an event of a widget of the view holds more handlers
// than at the first opening (widgets of one path by the most that one of them holds).
struct Openings {
    SecondOpening second;
    std::vector<Gathering> gatherings;
};
Openings sweepOpenings(Player& p, const std::string& name, int times);
// The HUD of a field scene entered as the game enters it, every view the entry opens swept
// together.
std::vector<Finding> sweepFieldHud(Player& p);

} // namespace reach
