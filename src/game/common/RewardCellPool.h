#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Widget.h"
#include "game/props/model/RewardList.h"

namespace engine {
class ListView;
}
class PropsGrid;

// Reward cells of a tab: copies of a template widget, each holding one pooled item cell of
// `PropsGrid` on its holder child. A copy is made only when no spare one is left; a cell given
// back returns its item cell to the item pool exactly once and waits for the next fill. The
// cell's own widgets draw what the item cell does not: `imgShadow`, the quality glow
// `imgGlow`, the taken overlay `getArea` and the privilege mark `imgMark` (each optional).
class RewardCellPool {
public:
    // The cells of one list (an area or a grid row).
    using Group = std::vector<engine::Widget::Ptr>;
    struct Look {
        double scale = 0.7;
        bool glow = true;
        bool taken = false;
        // The reward that carries the privilege mark; 0 for none.
        int64_t markTid = 0;
    };
    static constexpr const char* kHolderName = "conItem";

    // The template is hidden; its copies are shown.
    void setTemplate(engine::Widget::Ptr templateCell);
    bool hasTemplate() const { return mTemplate != nullptr; }

    // A spare cell, or a new copy, appended to the list and its item cell taken.
    engine::Widget::Ptr give(engine::ListView& list);
    // Back to the spares: its item cell to the item pool, the cell off its list.
    void takeBack(const engine::Widget::Ptr& cell);
    void takeBack(Group& group);
    // Gives the group's cells back, empties the list and fills it with one cell per reward.
    void fill(Group& group, engine::ListView& list, const std::vector<RewardItem>& rewards, const Look& look);
    // The spare copies go (the view's clearCache).
    void clearCache();

    size_t spareCount() const { return mSpare.size(); }
    size_t lentCount() const { return mLent; }
    size_t madeCount() const { return mMade; }
    // The item cell a reward cell holds, or null.
    static PropsGrid* itemOf(const engine::Widget& cell);

private:
    engine::Widget::Ptr mTemplate;
    std::vector<engine::Widget::Ptr> mSpare;
    size_t mLent = 0;
    size_t mMade = 0;
};
