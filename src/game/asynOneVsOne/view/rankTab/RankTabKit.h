#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/common/Lifetime.h"
#include "core/common/Timer.h"
#include "engine/ui/Widget.h"

namespace engine {
class ListView;
class RichLabel;
} // namespace engine

// What the three pages of the rank window share.
namespace RankTabKit {

inline constexpr double kTweenTime = 0.2;
inline constexpr double kTweenStep = 0.05;

// The medal of places 1 to 3.
std::string medalOf(int64_t rank);
// The row slides in from half its width and fades in, each row 0.05 s after the one before
// (`position` from 0).
void entryTween(const engine::Widget::Ptr& row, size_t position);
// The time left in green, then the page's text in grey.
std::string countdownText(int64_t left, int64_t textId);
// Scrolls the list so that its item at the position stands at the top, as far as it can.
void scrollToItem(engine::ListView& list, size_t position, bool animated);

// A one-second countdown to a server time; past it the timer stops and the label keeps its
// text.
class Countdown : public Lifetime {
public:
    void start(std::shared_ptr<engine::RichLabel> label, int64_t target, int64_t textId);
    void stop() { mTimer.reset(); }
    bool running() const { return static_cast<bool>(mTimer); }

private:
    void update();

    std::shared_ptr<engine::RichLabel> mLabel;
    int64_t mTarget = 0;
    int64_t mTextId = 0;
    TimerHandle mTimer;
};

// Rows cloned from a hidden template, reused across showings.
class RowPool {
public:
    void setTemplate(engine::Widget::Ptr row);
    engine::Widget::Ptr take();
    // Every row shown off its list, its tweens stopped, back to the spares.
    void giveBackAll();
    void clear();
    const std::vector<engine::Widget::Ptr>& shown() const { return mShown; }

private:
    engine::Widget::Ptr mTemplate;
    std::vector<engine::Widget::Ptr> mShown;
    std::vector<engine::Widget::Ptr> mSpare;
};

} // namespace RankTabKit
