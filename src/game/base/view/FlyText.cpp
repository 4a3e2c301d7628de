/*
 * Recycles floating labels through the two lists of the context's pool module. An item moves from
 * `free` to `inUse` when it is handed out and back when it is returned, and returning it takes its
 * label off the parent.
 */
#include "game/base/view/FlyText.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/Label.h"

FlyText::FlyText(const std::shared_ptr<engine::Widget>& parent) : mParent(parent) { configUI(); }

void FlyText::configUI() {
    mLabel = engine::Label::create();
    if (auto parent = mParent.lock()) {
        parent->addChild(mLabel);
    }
}

std::shared_ptr<FlyText> FlyText::getItem(const std::shared_ptr<engine::Widget>& parent) {
    FlyTextPool& pool = AppContext::current().modules().get<FlyTextPool>();
    std::shared_ptr<FlyText> item;
    if (pool.free.empty()) {
        item = std::make_shared<FlyText>(parent);
    } else {
        // Reuse attaches only the label to the new parent; `mParent` still refers to the one the
        // item was made for.
        item = std::move(pool.free.back());
        pool.free.pop_back();
        if (parent) {
            parent->addChild(item->mLabel);
        }
    }
    pool.inUse.push_back(item);
    return item;
}

void FlyText::cache(const std::shared_ptr<FlyText>& item) {
    if (!item) {
        return;
    }
    FlyTextPool& pool = AppContext::current().modules().get<FlyTextPool>();
    auto it = std::find_if(pool.inUse.begin(), pool.inUse.end(),
                           [&](const std::shared_ptr<FlyText>& e) { return e->mLabel == item->mLabel; });
    if (it == pool.inUse.end()) {
        return;
    }
    // Moved out before the erase, so the item outlives its list slot while its label is detached.
    std::shared_ptr<FlyText> entry = std::move(*it);
    pool.inUse.erase(it);
    entry->mLabel->removeFromParent();
    entry->reset();
    pool.free.push_back(std::move(entry));
}
