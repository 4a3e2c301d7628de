#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/common/Lifetime.h"
#include "engine/math/Vector2.h"
#include "core/global/ModulesDefine.h"
#include "support/CoreFixture.h"

class FakeWebBackend;
class GlobalEventSet;
class UI;
class UIList;
namespace engine {
class Widget;
}

// How far a client fixture starts before the test.
enum class Start {
    No,        // the context only; the test calls start()
    Run,       // start-up run (the entry returned)
    Loaded,    // and its loading run to the end
    NoWindows, // and the windows start-up left open (the debug button) destroyed
};

// What the tests count to see that nothing is left behind.
struct LiveCounts {
    size_t views = 0;
    size_t timers = 0;
    size_t frameTimers = 0;
    size_t listeners = 0;
    bool operator==(const LiveCounts&) const = default;
};
std::ostream& operator<<(std::ostream& out, const LiveCounts& c);

// The whole client as the tests drive it: engine on a manual clock, a fresh context and data
// folder, over the shipped resources (or the given ones), started by the program's own entry.
// Every frame it runs polls the fake game server; the toasts and alert boxes shown are looked
// at around every frame and tap, and when asked.
class ClientFixture : public CoreFixture {
public:
    explicit ClientFixture(FixtureOptions options = {}, Start start = Start::Run);
    explicit ClientFixture(Start start) : ClientFixture(FixtureOptions{}, start) {}
    ~ClientFixture() override;

    // Runs the entry (hooks and start-up); answers whether start-up succeeded.
    bool start();
    // Loads the core and registers every feature folder, as start-up does before `Game`
    // exists, for a test that then makes and drives `Game` itself.
    void loadModules();
    // Runs frames until the loading window's steps have all run.
    void finishLoading();
    void resetContext() override;

    UI& ui();
    UIList& uiList();
    GlobalEventSet& bus();
    template <NamedModule T>
    T& module() {
        return ctx().modules().get<T>();
    }

    // Registers a StandInView under the name where no row exists yet (a screen of a later
    // feature); answers whether it did. Where the real screen is registered it stays.
    bool standInView(const std::string& name, int style = 0);

    // A touch that begins and ends at the screen point.
    void tap(double x, double y);
    // A tap in the middle of the widget; or only its beginning, or only its end. The tap and
    // the press fail the test when another widget takes the touch there before it or when the
    // shown widget's centre lies off the screen, and go on as a player's touch would.
    void tap(const engine::Widget& w);
    void press(const engine::Widget& w);
    void release(const engine::Widget& w);
    // The finger a press put down on the widget slid off it, straight up past its top edge
    // (down past its bottom where the top meets the screen's edge), and lifted there; fails the
    // test when no finger is down.
    void slideOff(const engine::Widget& w);
    // A finger put down at the point (or the widget's centre, failing the test when another
    // widget takes the touch there), moved by the distance in eight even steps within a frame
    // and lifted there: a drag, as a scroll view takes it.
    void drag(engine::Vector2 from, engine::Vector2 by);
    void drag(const engine::Widget& w, engine::Vector2 by);
    // Where a player sees the widget's centre: on a 3D canvas, where the stage draws it.
    engine::Vector2 centreOf(const engine::Widget& w);
    // A tap at the centre of a widget that another one covers there, for a test that shows
    // what the cover does; fails the test when nothing covers it.
    void tapCovered(const engine::Widget& w);
    // The widget a touch at the widget's centre reaches first of the widget, its ancestors,
    // what it holds and the widgets that swallow it; null when no widget takes it.
    const engine::Widget* touchTakerAt(const engine::Widget& w);
    // The same for a touch at a screen point.
    const engine::Widget* touchTakerAt(const engine::Widget& w, engine::Vector2 at);
    // Whether the taker is a widget other than `w`, its ancestors and what it holds.
    static bool takenByAnother(const engine::Widget& w, const engine::Widget* taker);
    // A point of `area` beside `inner`, which the area holds at its left: halfway from the
    // inner widget's right edge to the area's, at the inner widget's middle height. None where
    // that point lies outside the area or on the inner widget, or the area takes no touch there.
    std::optional<engine::Vector2> pointBeside(const engine::Widget& area, const engine::Widget& inner);
    // Fails the test, naming both, when another widget takes a touch at the widget's centre.
    void expectReachable(const engine::Widget& w);
    // The names from the layout root down to the widget, for messages.
    static std::string widgetPath(const engine::Widget& w);

    // The texts of the toasts shown so far, oldest first, without the colour and alignment the
    // toast window gives them; their markup as shown.
    std::vector<std::string> toasts();
    std::vector<std::string> toastMarkup();
    // The contents of the alert boxes shown so far, oldest first.
    std::vector<std::string> alerts();
    // The paths of the sounds played so far.
    std::vector<std::string> soundsPlayed();

    LiveCounts liveCounts();

    // The fake web backend, with the three backend bases and the voice-file server of the
    // running client pointed at it (again at each call, since start-up sets them).
    FakeWebBackend& web();

protected:
    void frame() override;

private:
    struct Watch;
    void look();
    // Moves the finger that is down by the distance in eight even steps within a frame;
    // answers where it ends.
    engine::Vector2 moveFinger(int finger, engine::Vector2 from, engine::Vector2 by);

    std::unique_ptr<Watch> mWatch;
};
