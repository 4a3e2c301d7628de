#pragma once
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/framework/View.h"

// How one window of the fly-text family animates its entries. Times in seconds, distances in
// layout units (y grows downwards, so a rise decreases y).
struct FlyTextLook {
    double fadeIn = 0.3;
    double rise = 80;
    double hold = 0.6;
    double fadeOut = 0.3;
    // The earlier entries rest `rise` + (n - i) * `gap` above the start.
    double gap = 48;
    // At the finish the draw-order counter steps down by one instead of returning to 0 for
    // the newest entry.
    bool stepDownOrder = false;
};

// The base of the resident fly-text windows: entries cloned from the hidden template
// "showArea" and pooled, each fading in while rising, holding and fading out while the earlier
// entries slide up to make room.
class FlyTextQueueView : public View {
public:
    GAME_VIEW_BASE(FlyTextQueueView, View);
    static constexpr double kSlideTime = 0.1;

    FlyTextQueueView(const ViewInit& init, FlyTextLook look) : View(init), mLook(look) {}
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;

    // The entries whose animation runs, oldest first.
    const std::vector<engine::Widget::Ptr>& liveEntries() const { return mCacheItem; }
    size_t pooledEntries() const { return mCacheLabel.size(); }
    double areaY() const { return mAreaY; }
    int order() const { return mOrder; }

protected:
    void dtor() override;
    // The next entry, visible at alpha 1, with the draw-order counter moved on.
    engine::Widget::Ptr takeEntry();
    // Places the filled entry at the start, hidden, and runs its animation.
    void flyEntry(const engine::Widget::Ptr& item);

private:
    void finish(const engine::Widget::Ptr& item);

    FlyTextLook mLook;
    engine::Widget::Ptr mShowArea;
    int mOrder = -1;
    double mAreaY = 0;
    std::vector<engine::Widget::Ptr> mCacheItem;
    std::deque<engine::Widget::Ptr> mCacheLabel;
    // The move (rise or slide) of each live entry.
    std::unordered_map<const engine::Widget*, engine::ActionId> mMoves;
    // Every entry made, kept alive as long as the window.
    std::vector<engine::Widget::Ptr> mMade;
};
