#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/ui/Widget.h"

namespace engine {

// Where the commands of a script come from: whole lines, as they arrive. `next` never waits.
class LineSource {
public:
    virtual ~LineSource() = default;
    // The next complete line, when one is there.
    virtual bool next(std::string& line) = 0;
    // No line will come any more.
    virtual bool ended() const = 0;

    // The lines of a text, all there at once.
    static std::unique_ptr<LineSource> fromText(std::string text);
    // The lines of a file read at once; null when it cannot be read.
    static std::unique_ptr<LineSource> fromFile(const std::string& path);
    // The lines of a descriptor (standard input), read without waiting as they arrive.
    static std::unique_ptr<LineSource> fromDescriptor(int fd);
};

// Scripted input for the desktop build: one command a line, run between frames, through the
// same path a platform's touches and keys take. The views are the system's; it hands them in.
//
//   tap VIEW WIDGET       a touch begun and ended at the centre of the visible widget (the first
//                         of that name); WIDGET#N names the N-th widget of that name in the view
//                         (from 1, in the order `shot` lists them). While another view covers the
//                         widget (a busy indicator), the tap waits for it to go, at most 10 seconds
//   type TEXT             text typed into the focused field
//   clear                 empties the focused field, one backspace per character
//   key NAME              a key (backspace, enter, escape, tab)
//   wait FRAMES           lets that many frames run
//   wait-open VIEW [S]    waits until the view is open, at most S seconds (default 10)
//   shot                  prints the open views and their visible widgets, one line each; a
//                         name that the view holds more than once is shown as NAME#N
//   quit                  ends the run
//
// Blank lines and lines starting with "#" are skipped. A command that cannot be done, or whose
// number does not read, prints an "error:" line naming what was missing or the value, and the
// script goes on.
class InputScript {
public:
    struct OpenView {
        std::string name;
        Widget::Ptr root;
    };
    // The open views, bottom first.
    using OpenViews = std::function<std::vector<OpenView>()>;

    // The UI system is the one the input reaches: taps are checked against what covers them,
    // and `clear` finds its field there.
    InputScript(InputSystem& input, UISystem& ui, Clock& clock, std::unique_ptr<LineSource> source, OpenViews views,
                std::ostream& out);

    // Runs commands until one waits or none is there; once per frame, before it.
    void step();
    bool quitRequested() const { return mQuit; }
    // The script has ended and nothing waits.
    bool finished() const { return mSource->ended() && mWaitFrames == 0 && !mPending; }

    // The keys `key` knows, by name; -1 for another name.
    static int keyCode(const std::string& name);
    // How long `wait-open` waits when no time is given, and a covered `tap` at most.
    static constexpr double kDefaultWaitSeconds = 10;
    // The most a `wait` and a `wait-open` take: more is a mistyped number.
    static constexpr int64_t kMaxWaitFrames = 1'000'000'000;
    static constexpr int64_t kMaxWaitSeconds = 1'000'000;

private:
    // A command that holds the ones after it until its view opens, or until the cover over
    // its widget goes; at most until its time.
    struct Pending {
        enum class Kind { Open, Tap } kind;
        std::string view;
        std::string widget;
        int64_t untilMicros;
    };
    enum class TapResult { Done, Covered };

    bool run(const std::string& line);
    Widget::Ptr findView(const std::string& name) const;
    // Taps at once, or answers Covered (with what covers it) and taps nothing. `last` turns a
    // cover into an error line.
    TapResult tap(const std::string& view, const std::string& widget, bool last);
    void clearField();
    void shot();
    // Runs the pending command again; true when it no longer holds the script.
    bool settlePending();

    InputSystem& mInput;
    UISystem& mUI;
    Clock& mClock;
    std::unique_ptr<LineSource> mSource;
    OpenViews mViews;
    std::ostream& mOut;
    bool mQuit = false;
    int64_t mWaitFrames = 0;
    std::unique_ptr<Pending> mPending;
};

} // namespace engine
