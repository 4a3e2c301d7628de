#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>

#include "core/framework/View.h"
#include "game/chat/model/vo/ChatVo.h"

// The system-notice marquee: system messages meant for the notice bar scroll one after another
// through a clipped strip, which hides when nothing waits.
class MainNoticeView : public View {
public:
    GAME_VIEW(MainNoticeView, View);
    static constexpr std::string_view kModuleName = "MainNoticeView";
    static constexpr const char* UI_FILENAME = "ui/main/mainNotice.ui";
    static constexpr double kSpeed = 90;
    static constexpr double kTail = 30;

    // A label of width w scrolls from x = w / 2 to x = -t, t = w / 2 + clip + 30, in t / 90 s.
    struct Scroll {
        double startX = 0;
        double endX = 0;
        double seconds = 0;
    };
    static Scroll scrollOf(double labelWidth, double clipWidth);

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;

    size_t waitingCount() const { return mQueue.size(); }
    bool isScrolling() const { return mScrolling; }

private:
    void onNewMessage(const std::shared_ptr<const ChatVo>& record, const int64_t& channel);
    void showNext();

    engine::Widget::Ptr mNoticeArea;
    engine::Widget::Ptr mClipArea;
    engine::Widget::Ptr mLabel;
    std::deque<std::shared_ptr<const ChatVo>> mQueue;
    bool mScrolling = false;
};
