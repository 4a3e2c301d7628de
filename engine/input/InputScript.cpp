/*
 * Plays a text script of user input against the running interface. `step` pulls lines from a
 * `LineSource`, which may be a text or a descriptor still being written to, and `run` turns each
 * into input notices, a wait or a printed listing of the open views. It carries on within one step
 * until a wait, an unsettled command, `quit` or a lack of lines stops it. A covered tap and
 * `wait-open` are kept in `mPending`, which `settlePending` retries on each step until it succeeds
 * or its deadline passes. Problems are written to the output stream, and the script continues.
 */
#include "engine/input/InputScript.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/app/Clock.h"
#include "engine/input/InputNotice.h"
#include "engine/input/InputSystem.h"
#include "engine/text/NumberLiteral.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

class TextLines final : public LineSource {
public:
    explicit TextLines(std::string text) : mIn(std::move(text)) {}
    bool next(std::string& line) override { return static_cast<bool>(std::getline(mIn, line)); }
    // Text that ends in a newline reports its end only after one more `next` has failed, because
    // the stream notices the end by reading past it.
    bool ended() const override { return mIn.eof() || mIn.fail(); }

private:
    std::istringstream mIn;
};

// Reads what has arrived on the descriptor and hands out its complete lines; the last line
// counts once the other side has closed.
class DescriptorLines final : public LineSource {
public:
    explicit DescriptorLines(int fd) : mFd(fd) {}
    // With "tap a b\nqu" in the buffer it returns "tap a b" and keeps "qu" until the rest of that
    // line arrives. False means no complete line yet, or none left; `ended` tells the two apart.
    bool next(std::string& line) override {
        fill();
        size_t end = mBuffer.find('\n');
        if (end == std::string::npos) {
            if (!mClosed || mBuffer.empty()) {
                return false;
            }
            // The other side has closed, so what remains is a last line without a newline.
            end = mBuffer.size();
        }
        line = mBuffer.substr(0, end);
        // Removes the newline along with the line, if there is one.
        mBuffer.erase(0, end < mBuffer.size() ? end + 1 : end);
        return true;
    }
    bool ended() const override { return mClosed && mBuffer.empty(); }

private:
    // Takes in what is there already. The zero time-out makes `poll` return at once, so a quiet
    // descriptor does not hold up the frame.
    void fill() {
        while (!mClosed) {
            pollfd p{.fd = mFd, .events = POLLIN, .revents = 0};
            if (::poll(&p, 1, 0) <= 0 || (p.revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
                return;
            }
            char chunk[4096];
            const ssize_t n = ::read(mFd, chunk, sizeof chunk);
            // End of input and a read error are treated alike: what is buffered can still be
            // handed out, but nothing more is read.
            if (n <= 0) {
                mClosed = true;
                return;
            }
            mBuffer.append(chunk, static_cast<size_t>(n));
        }
    }

    int mFd;
    std::string mBuffer;
    bool mClosed = false;
};

// Splits at any run of white space, so view and widget names in a command cannot contain blanks.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) {
        out.push_back(w);
    }
    return out;
}

// What a widget shows as text, if anything.
const std::string* shownText(const Widget& w) {
    if (const auto* l = dynamic_cast<const Label*>(&w)) {
        return &l->getText();
    }
    if (const auto* b = dynamic_cast<const Button*>(&w)) {
        return &b->getTitleText();
    }
    if (const auto* e = dynamic_cast<const EditBox*>(&w)) {
        return &e->getText();
    }
    if (const auto* r = dynamic_cast<const RichLabel*>(&w)) {
        return &r->getText();
    }
    return nullptr;
}

Vector2 centreOf(const Widget& w) { return w.convertToScreen({w.getSize().width / 2, w.getSize().height / 2}); }

// Rounds to the nearest pixel, halves away from zero: 10.5 gives 11.
int pixel(double v) { return static_cast<int>(std::lround(v)); }

// Every widget of the tree in the order a search by name meets them: a widget, its master
// layout, then its children. The N-th of a name counts in this order.
void scriptTreeOrder(const Widget::Ptr& w, std::vector<Widget::Ptr>& out) {
    out.push_back(w);
    if (Widget::Ptr master = w->masterUI()) {
        scriptTreeOrder(master, out);
    }
    for (const Widget::Ptr& c : w->getChildren()) {
        scriptTreeOrder(c, out);
    }
}

// A widget named in a command: NAME, or NAME#N for the N-th of that name (from 1).
struct ScriptWidgetName {
    std::string name;
    size_t nth = 1;
    // Tells NAME#1 from a plain NAME; `tap` checks the number against the count only when one was
    // written.
    bool numbered = false;
};

// "item#3" gives the name "item" and the number 3, and "a#b#2" splits at the last hash. "item#",
// "#3" and "item#x" are taken whole as names. A number too large to hold becomes the largest
// possible value and then fails the range check in `tap`.
ScriptWidgetName scriptWidgetName(const std::string& text) {
    const size_t hash = text.rfind('#');
    if (hash == std::string::npos || hash == 0 || hash + 1 == text.size() ||
        text.find_first_not_of("0123456789", hash + 1) != std::string::npos) {
        return {.name = text};
    }
    return {.name = text.substr(0, hash),
            .nth = static_cast<size_t>(std::strtoull(text.c_str() + hash + 1, nullptr, 10)),
            .numbered = true};
}

} // namespace

std::unique_ptr<LineSource> LineSource::fromText(std::string text) {
    return std::make_unique<TextLines>(std::move(text));
}

// Null when the file cannot be opened. The whole file is read at once, so later changes to it have
// no effect on the script.
std::unique_ptr<LineSource> LineSource::fromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return nullptr;
    }
    std::ostringstream all;
    all << in.rdbuf();
    return fromText(all.str());
}

std::unique_ptr<LineSource> LineSource::fromDescriptor(int fd) { return std::make_unique<DescriptorLines>(fd); }

// Input system, interface, clock and output are kept by reference and must outlive the script.
InputScript::InputScript(InputSystem& input, UISystem& ui, Clock& clock, std::unique_ptr<LineSource> source,
                         OpenViews views, std::ostream& out)
    : mInput(input), mUI(ui), mClock(clock), mSource(std::move(source)), mViews(std::move(views)), mOut(out) {}

int InputScript::keyCode(const std::string& name) {
    if (name == "backspace") {
        return Key::Backspace;
    }
    if (name == "enter") {
        return Key::Enter;
    }
    if (name == "escape") {
        return Key::Escape;
    }
    if (name == "tab") {
        return Key::Tab;
    }
    return -1;
}

// Waits are counted in calls of this method: after "wait 2" the next two calls only count down,
// and the third runs the following line.
void InputScript::step() {
    if (mWaitFrames > 0) {
        --mWaitFrames;
        return;
    }
    std::string line;
    for (;;) {
        // A command still pending holds back the lines after it, which keeps the script in order.
        if (mPending && !settlePending()) {
            return;
        }
        // No line may only mean that none has arrived yet; the next step asks again.
        if (mQuit || mWaitFrames > 0 || !mSource->next(line)) {
            return;
        }
        // The result is not used: a bad line is reported and the script goes on.
        run(line);
    }
}

// Retries the pending command and returns true once it is settled, whether by success or by a
// reported error. At the deadline `last` makes `tap` report a covering view instead of returning
// `Covered`, so a tap is always settled by then.
bool InputScript::settlePending() {
    const bool last = mClock.uptimeMicros() >= mPending->untilMicros;
    if (mPending->kind == Pending::Kind::Tap) {
        if (tap(mPending->view, mPending->widget, last) == TapResult::Covered) {
            return false;
        }
    } else if (!findView(mPending->view)) {
        // The view is looked up before the deadline counts, so "wait-open NAME 0" still makes one
        // check.
        if (!last) {
            return false;
        }
        mOut << "error: wait-open: the view " << mPending->view << " did not open" << std::endl;
    }
    mPending.reset();
    return true;
}

// Runs one line. False means the line itself was wrong, such as an unknown command or a bad
// number; a tap or clear that fails is reported but still returns true. Blank lines and those
// starting with # do nothing.
bool InputScript::run(const std::string& line) {
    const std::vector<std::string> w = words(line);
    if (w.empty() || w[0][0] == '#') {
        return true;
    }
    const std::string& cmd = w[0];
    const int64_t now = mClock.uptimeMicros();
    if (cmd == "tap" && w.size() == 3) {
        // Only a covered widget is worth waiting for, since the cover may go away. A missing or
        // hidden one is reported at once.
        if (tap(w[1], w[2], false) == TapResult::Covered) {
            mPending = std::make_unique<Pending>(
                Pending{.kind = Pending::Kind::Tap,
                        .view = w[1],
                        .widget = w[2],
                        .untilMicros = now + static_cast<int64_t>(kDefaultWaitSeconds * 1e6)});
        }
    } else if (cmd == "type" && w.size() >= 2) {
        // The text is the rest of the line after one blank, blanks inside kept.
        const size_t at = line.find("type") + 5;
        // The search meets the command word first, and 5 is its four letters plus one blank: "type
        // a b" sends " a b", the second blank included.
        mInput.textInput(at < line.size() ? line.substr(at) : std::string());
    } else if (cmd == "clear" && w.size() == 1) {
        clearField();
    } else if (cmd == "key" && w.size() == 2) {
        const int code = keyCode(w[1]);
        if (code < 0) {
            mOut << "error: key: no key named " << w[1] << std::endl;
            return false;
        }
        mInput.keyDown(code);
        mInput.keyUp(code);
    } else if (cmd == "wait" && w.size() == 2) {
        const text::WholeNumber frames = text::readWholeNumber(w[1], 0, kMaxWaitFrames);
        if (!frames.value) {
            mOut << "error: wait: " << frames.wrong << std::endl;
            return false;
        }
        mWaitFrames = *frames.value;
    } else if (cmd == "wait-open" && (w.size() == 2 || w.size() == 3)) {
        double seconds = kDefaultWaitSeconds;
        if (w.size() == 3) {
            const std::optional<double> given = text::readNumber(w[2], {.plusSign = true, .bareFraction = true});
            if (!given) {
                mOut << "error: wait-open: not a number: " << w[2] << std::endl;
                return false;
            }
            if (*given < 0 || *given > kMaxWaitSeconds) {
                mOut << "error: wait-open: out of range 0-" << kMaxWaitSeconds << ": " << w[2] << std::endl;
                return false;
            }
            seconds = *given;
        }
        // Nothing is checked here. The loop in `step` settles it straight away, so a view that is
        // already open costs no frame.
        mPending = std::make_unique<Pending>(Pending{.kind = Pending::Kind::Open,
                                                     .view = w[1],
                                                     .widget = {},
                                                     .untilMicros = now + static_cast<int64_t>(seconds * 1e6)});
    } else if (cmd == "shot" && w.size() == 1) {
        shot();
    } else if (cmd == "quit" && w.size() == 1) {
        mQuit = true;
    } else {
        mOut << "error: not a command: " << line << std::endl;
        return false;
    }
    return true;
}

// Null also for a view that is listed without a root, which `wait-open` therefore treats as not
// open.
Widget::Ptr InputScript::findView(const std::string& name) const {
    for (const OpenView& v : mViews()) {
        if (v.name == name) {
            return v.root;
        }
    }
    return nullptr;
}

// `Done` means the command is over, with the touch sent or an error written. `Covered` means that
// nothing was sent or written and the tap should be tried again; it is returned only while `last`
// is false.
InputScript::TapResult InputScript::tap(const std::string& view, const std::string& widget, bool last) {
    const std::vector<OpenView> views = mViews();
    auto open = std::find_if(views.begin(), views.end(), [&](const OpenView& v) { return v.name == view; });
    if (open == views.end() || !open->root) {
        // A misspelt name reads like a view not open yet: the names that are open tell them apart.
        mOut << "error: tap: the view " << view << " is not open (widget " << widget << "); ";
        if (views.empty()) {
            mOut << "no view is open";
        } else {
            mOut << "open:";
            for (const OpenView& v : views) {
                mOut << " " << v.name;
            }
        }
        mOut << std::endl;
        return TapResult::Done;
    }
    const ScriptWidgetName wanted = scriptWidgetName(widget);
    std::vector<Widget::Ptr> all;
    scriptTreeOrder(open->root, all);
    // Leaves the widgets of that name in tree order, so the N-th is at index N - 1.
    std::erase_if(all, [&](const Widget::Ptr& w) { return w->getName() != wanted.name; });
    // Must come before the indexing below: it rejects "item#0", and "item#3" where there are only
    // two. Without a number `nth` is 1, and an empty list is handled by the next check.
    if (wanted.numbered && (wanted.nth == 0 || wanted.nth > all.size())) {
        mOut << "error: tap: the widget " << widget << " of the view " << view << " does not exist (the view has "
             << all.size() << " named " << wanted.name << ", counted from 1)" << std::endl;
        return TapResult::Done;
    }
    Widget::Ptr target = all.empty() ? nullptr : all[wanted.nth - 1];
    if (!target || !target->isShownOnScreen()) {
        mOut << "error: tap: the widget " << widget << " of the view " << view
             << (target ? " is not visible" : " does not exist") << std::endl;
        return TapResult::Done;
    }
    // The hit test gets the same rounded pixel as the touch, so the check for covers and the real
    // touch see the same point.
    const Vector2 centre = centreOf(*target);
    const int x = pixel(centre.x);
    const int y = pixel(centre.y);
    // The touch goes down through the takers, top first, until one swallows it. One of
    // another view that swallows it before the widget is reached covers the widget; one of
    // this view, or of none, is where a person's touch would land too.
    for (const Widget::Ptr& w : mUI.hitTest({static_cast<double>(x), static_cast<double>(y)})) {
        // The widget or something inside it has been reached with no other view in the way.
        if (w == target || target->isAncestorOf(w.get())) {
            break;
        }
        // A taker that does not swallow lets the touch through to those below, so it covers
        // nothing.
        if (!w->isSwallowTouches()) {
            continue;
        }
        // Searched from the end of the list, so if several roots contain the taker, the last
        // listed view is named.
        auto holder = std::find_if(views.rbegin(), views.rend(),
                                   [&](const OpenView& v) { return v.root && v.root->isAncestorOf(w.get()); });
        if (holder == views.rend() || holder->name == view) {
            break;
        }
        // Before the deadline the caller may retry, so nothing is written yet.
        if (!last) {
            return TapResult::Covered;
        }
        mOut << "error: tap: " << holder->name << " covers " << view << " (widget " << widget << ")" << std::endl;
        return TapResult::Done;
    }
    // The touch goes through the input system at that point instead of to the widget directly, so
    // it is routed like any other.
    mInput.touchBegan(1, x, y);
    mInput.touchEnded(1, x, y);
    return TapResult::Done;
}

void InputScript::clearField() {
    std::shared_ptr<EditBox> field = mUI.getFocus();
    if (!field) {
        mOut << "error: clear: no field has the focus" << std::endl;
        return;
    }
    // The count is taken once, so the loop ends even if the field does not shrink. Each character
    // gets its own backspace, as typed by hand.
    for (size_t n = field->getCharCount(); n > 0; --n) {
        mInput.keyDown(Key::Backspace);
        mInput.keyUp(Key::Backspace);
    }
}

// Lists the open views with their visible widgets, indented by depth. Numbers follow
// `scriptTreeOrder`, the order `tap` counts in, so a printed "ok#2" can be used in a command as it
// stands. That order includes hidden widgets and master layouts, while the listing follows visible
// children only, so printed numbers may have gaps.
void InputScript::shot() {
    struct Walk {
        std::ostream& out;
        // The widgets whose name the view holds more than once, with their number.
        std::map<const Widget*, size_t> numbers;
        void widget(const Widget& w, int depth) {
            // A hidden widget takes its whole subtree out of the listing.
            if (!w.isVisible()) {
                return;
            }
            const Vector2 at = w.convertToScreen({0, 0});
            // At depth 1, the second widget named "ok" prints two blanks, its kind and "ok#2 at
            // 10,20 size 80x30", then its text in quotes if it has one.
            out << std::string(static_cast<size_t>(depth) * 2, ' ') << w.kind() << " "
                << (w.getName().empty() ? "-" : w.getName());
            if (auto n = numbers.find(&w); n != numbers.end()) {
                out << "#" << n->second;
            }
            out << " at " << pixel(at.x) << "," << pixel(at.y) << " size " << pixel(w.getSize().width) << "x"
                << pixel(w.getSize().height);
            if (const std::string* text = shownText(w); text && !text->empty()) {
                out << " \"" << *text << "\"";
            }
            out << "\n";
            for (const Widget::Ptr& c : w.getChildren()) {
                widget(*c, depth + 1);
            }
        }
    };
    for (const OpenView& v : mViews()) {
        mOut << "view " << v.name << "\n";
        if (v.root && v.root->isShownOnScreen()) {
            Walk walk{mOut, {}};
            std::vector<Widget::Ptr> all;
            scriptTreeOrder(v.root, all);
            std::map<std::string, std::vector<const Widget*>> byName;
            for (const Widget::Ptr& w : all) {
                // Unnamed widgets are printed as "-" and get no number.
                if (!w->getName().empty()) {
                    byName[w->getName()].push_back(w.get());
                }
            }
            for (const auto& [name, list] : byName) {
                // A name that occurs once stays without a number.
                for (size_t i = 0; list.size() > 1 && i < list.size(); ++i) {
                    walk.numbers[list[i]] = i + 1;
                }
            }
            walk.widget(*v.root, 1);
        }
    }
    // Marks where the listing ends for a reader of the stream, and flushes it.
    mOut << "end of shot" << std::endl;
}

} // namespace engine
