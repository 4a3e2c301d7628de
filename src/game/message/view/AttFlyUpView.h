#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "core/common/Timer.h"
#include "core/framework/View.h"
#include "game/att/AttKeyValue.h"

// The HUD's attribute fly-up: one line per raised attribute, rising into place one below the
// other in a quick cascade, holding a second and rising on while fading out. The window closes
// itself when the last line of the latest list has faded; a new list replaces the lines at once.
class AttFlyUpView : public View {
public:
    GAME_VIEW(AttFlyUpView, View);
    static constexpr std::string_view kModuleName = "AttFlyUpView";
    static constexpr const char* UI_FILENAME = "ui/main/attFlyUp.ui";
    static constexpr double kLineGap = 28;
    static constexpr double kStartBelow = 90;
    static constexpr double kStagger = 0.08;
    static constexpr double kFadeInTime = 0.32;
    static constexpr double kHoldTime = 1;
    static constexpr double kRiseOut = 30;
    static constexpr double kFadeOutTime = 0.15;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;

    void flyList(const std::vector<AttKeyValue>& list);
    // Stops every line on screen and puts it into the pool.
    void cacheList();

    // The lines on screen, in the order they were started; each one's text label is `labAtt`.
    std::vector<engine::Widget::Ptr> lines() const;
    size_t pooledLines() const { return mCachePool.size(); }

protected:
    void dtor() override;

private:
    struct Line {
        engine::Widget::Ptr item;
        // The start delay, then the hold.
        TimerHandle timer;
    };

    void fadeIn(Line& line, double restY, bool last);
    void fadeOut(Line& line, double restY, bool last);

    engine::Widget::Ptr mTemplateItem;
    std::vector<std::unique_ptr<Line>> mList;
    std::vector<std::unique_ptr<Line>> mCachePool;
};
