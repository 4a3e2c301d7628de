/*
 * Builds an item cell's widgets once and lets the cell travel between parents through
 * PropsGridPool, which the static calls reach through the context's modules. Attaching hangs the
 * cell under a parent and records the window it was taken in.
 */
#include "game/props/PropsGrid.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/props/PropsGridPool.h"

namespace {

// The registry name of the window a widget lies in: the nearest "View" parameter upwards.
std::optional<std::string> windowOf(const engine::Widget* w) {
    // The search starts at the widget itself, so a parent that carries "View" names the window; a
    // null widget gives none.
    for (; w != nullptr; w = w->getParent()) {
        if (w->hasParam("View")) {
            return w->getParamString("View");
        }
    }
    return std::nullopt;
}

} // namespace

PropsGrid::PropsGrid(PropsGridPool& pool)
    : mPool(pool), mUI(engine::Widget::create("propsGrid")), mIconArea(engine::Widget::create("iconArea")) {
    mUI->addChild(mIconArea);
}

PropsGrid& PropsGrid::getItem(AppContext& ctx, const engine::Widget::Ptr& parent) {
    return ctx.modules().get<PropsGridPool>().take(parent);
}

PropsGrid::List PropsGrid::getList(AppContext& ctx) { return ctx.modules().get<PropsGridPool>().list(); }

void PropsGrid::cache() { mPool.giveBack(*this); }

void PropsGrid::attach(const engine::Widget::Ptr& parent) {
    parent->addChild(mUI);
    mModule = windowOf(parent.get());
    if (mModule) {
        mIconArea->setParam("parentUIName", *mModule);
    }
}
