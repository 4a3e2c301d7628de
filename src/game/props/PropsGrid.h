#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Forward.h"
#include "engine/ui/Widget.h"

class PropsGridPool;

// The pooled item-icon cell, in its least form so far: a cell widget holding the icon area,
// taken from the pool onto a parent widget and given back. A cell taken inside a window marks
// its icon area with the window's name ("parentUIName"), and the pool counts per window how
// many cells were taken and given back. It shows no item yet.
class PropsGrid {
public:
    // What a window did with the pool; a count nothing has made yet is absent.
    struct UseCounts {
        std::optional<int64_t> get;
        std::optional<int64_t> cache;
        // Cells the pool took back by itself (`auto`).
        std::optional<int64_t> autoCache;
    };
    struct List {
        std::vector<const PropsGrid*> idle;
        std::vector<const PropsGrid*> inUse;
        std::map<std::string, UseCounts> modules;
    };

    explicit PropsGrid(PropsGridPool& pool);
    PropsGrid(const PropsGrid&) = delete;
    PropsGrid& operator=(const PropsGrid&) = delete;

    // A cell of the context's pool, put on the parent: an idle one first, else a new one.
    static PropsGrid& getItem(AppContext& ctx, const engine::Widget::Ptr& parent);
    // The context's pool: its idle cells, its cells in use and the counts per window.
    static List getList(AppContext& ctx);

    // Back to the pool, off its parent.
    void cache();

    const engine::Widget::Ptr& getUI() const { return mUI; }
    const engine::Widget::Ptr& getIconArea() const { return mIconArea; }

private:
    friend class PropsGridPool;
    void attach(const engine::Widget::Ptr& parent);

    PropsGridPool& mPool;
    engine::Widget::Ptr mUI;
    engine::Widget::Ptr mIconArea;
    // The window the cell was taken in, while it is in use.
    std::optional<std::string> mModule;
};
