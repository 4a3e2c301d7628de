#pragma once
#include <string_view>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/framework/View.h"

// The toast window: a resident layer in which each toast fades in while rising 80, holds,
// and fades out, while the earlier toasts slide up to make room.
class MessageView : public View {
public:
    GAME_VIEW(MessageView, View);
    static constexpr std::string_view kModuleName = "MessageView";
    static constexpr const char* UI_FILENAME = "ui/message.ui";
    static constexpr double kRise = 80;
    static constexpr double kGap = 48;
    static constexpr double kFadeTime = 0.3;
    static constexpr double kHoldTime = 1.0;
    static constexpr double kSlideTime = 0.1;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;

    // Shows one toast at once.
    void showMessage(const std::string& text, const std::string& colour);
    // The empty layer on which other features play UI effects.
    engine::Widget::Ptr getEffectArea() const;

    // The toasts whose animation runs, oldest first.
    const std::vector<engine::Widget::Ptr>& liveToasts() const { return mCacheItem; }
    size_t pooledToasts() const { return mCacheLabel.size(); }
    // Toasts shown by this window so far.
    size_t shownCount() const { return mShownCount; }

protected:
    void dtor() override;

private:
    void init();
    void flyMessage(const engine::Widget::Ptr& item);
    void finish(const engine::Widget::Ptr& item);

    engine::Widget::Ptr mShowArea;
    int mOrder = -1;
    double mAreaY = 0;
    size_t mShownCount = 0;
    std::vector<engine::Widget::Ptr> mCacheItem;
    std::deque<engine::Widget::Ptr> mCacheLabel;
    // Every toast widget made, kept alive as long as the window.
    std::vector<engine::Widget::Ptr> mMade;
};
