/*
 * Lends cells to windows and takes them back by moving their owning pointers between an idle and
 * an in-use list. A cell's address survives the move, so references and `list` pointers hold while
 * the pool lives. The counts per window hang on the cell's `mModule`, which `giveBack` clears and
 * `take` reads after attaching.
 */
#include "game/tip/PropsGridPool.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/common/ScriptError.h"
#include "core/global/ModulesDefine.h"

PropsGrid& PropsGridPool::take(const engine::Widget::Ptr& parent) {
    GAME_ASSERT(parent != nullptr, "PropsGrid::getItem needs a parent widget");
    std::unique_ptr<PropsGrid> grid;
    if (!mIdle.empty()) {
        grid = std::move(mIdle.front());
        // Taken from the front while returns join the back, so the cell idle longest goes out
        // first.
        mIdle.erase(mIdle.begin());
    } else {
        grid = std::make_unique<PropsGrid>(*this);
    }
    grid->attach(parent);
    if (grid->mModule) {
        auto& get = mModules[*grid->mModule].get;
        get = get.value_or(0) + 1;
    }
    mInUse.push_back(std::move(grid));
    return *mInUse.back();
}

void PropsGridPool::giveBack(PropsGrid& grid) {
    auto it = std::find_if(mInUse.begin(), mInUse.end(), [&](const auto& g) { return g.get() == &grid; });
    if (it == mInUse.end()) {
        return; // already idle
    }
    grid.mUI->removeFromParent();
    grid.mIconArea->removeParam("parentUIName");
    if (grid.mModule) {
        // Counted before the reset below, since the window's name is the key.
        auto& cache = mModules[*grid.mModule].cache;
        cache = cache.value_or(0) + 1;
        grid.mModule.reset();
    }
    // The pointer moves out before the erase, which would otherwise destroy the cell.
    mIdle.push_back(std::move(*it));
    mInUse.erase(it);
}

PropsGrid::List PropsGridPool::list() const {
    PropsGrid::List out;
    for (const auto& g : mIdle) {
        out.idle.push_back(g.get());
    }
    for (const auto& g : mInUse) {
        out.inUse.push_back(g.get());
    }
    out.modules = mModules;
    return out;
}

// The cells' ways into the context's pool.
PropsGrid& PropsGrid::getItem(AppContext& ctx, const engine::Widget::Ptr& parent) {
    return ctx.modules().get<PropsGridPool>().take(parent);
}

PropsGrid::List PropsGrid::getList(AppContext& ctx) { return ctx.modules().get<PropsGridPool>().list(); }
