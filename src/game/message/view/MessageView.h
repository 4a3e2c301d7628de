#pragma once
#include <string_view>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/common/Timer.h"
#include "core/framework/View.h"
#include "game/tip/PropsGrid.h"

namespace engine {
class RichLabel;
class ScrollView;
} // namespace engine

// The toast window: a resident layer in which each toast fades in while rising 80, holds,
// and fades out, while the earlier toasts slide up to make room. It also holds the layer on
// which other features play UI effects, and the developer panel of the item-cell pool.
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
    static constexpr double kPropsLabRefresh = 1;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;

    // Shows one toast at once.
    void showMessage(const std::string& text, const std::string& colour);
    // The empty layer on which other features play UI effects.
    engine::Widget::Ptr getEffectArea() const;

    // The developer panel: the statistics of the item-cell pool, refreshed every second while
    // shown.
    void setIsShowPropsLab(bool on);
    bool getIsShowPropsLab() const { return mIsShowPropsLab; }
    // The panel's rich text for the pool's idle cells, cells in use and counts per window.
    static std::string getPropsLabText(const PropsGrid::List& pool);

    // The toasts whose animation runs, oldest first.
    const std::vector<engine::Widget::Ptr>& liveToasts() const { return mCacheItem; }
    size_t pooledToasts() const { return mCacheLabel.size(); }
    // Toasts shown by this window so far.
    size_t shownCount() const { return mShownCount; }

protected:
    void dtor() override;
    // Run by every activation: resets the draw order and reads the start y.
    virtual void init();
    engine::Widget::Ptr getShowArea() const { return mShowArea; }

private:
    void flyMessage(const engine::Widget::Ptr& item);
    void finish(const engine::Widget::Ptr& item);
    void refreshPropsLab();

    engine::Widget::Ptr mShowArea;
    std::shared_ptr<engine::ScrollView> mSvPg;
    std::shared_ptr<engine::RichLabel> mLabPropsGrid;
    TimerHandle mTimer;
    bool mIsShowPropsLab = false;
    int mOrder = -1;
    double mAreaY = 0;
    size_t mShownCount = 0;
    std::vector<engine::Widget::Ptr> mCacheItem;
    std::deque<engine::Widget::Ptr> mCacheLabel;
    // Every toast widget made, kept alive as long as the window.
    std::vector<engine::Widget::Ptr> mMade;
};
