#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Widget.h"

class PropsVo;
class View;

// A tip's row of item cells: the slots "<prefix>1" to "<prefix>n" of its layout, each showing
// one item of a list in a pooled cell (a slot past the list is hidden).
class TipsCells {
public:
    void bind(const View& view, const std::string& prefix, int count);
    void show(const std::vector<std::shared_ptr<const PropsVo>>& items);
    // The cells back to the pool.
    void giveBack();
    // The slots shown.
    size_t shownCount() const;
    const std::vector<engine::Widget::Ptr>& getSlots() const { return mSlots; }

private:
    std::vector<engine::Widget::Ptr> mSlots;
};
