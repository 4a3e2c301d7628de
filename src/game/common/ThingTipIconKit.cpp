/*
 * Moves badges between widgets and a pool, so that new ones are built only when none is free. show
 * finds the parent's badge or takes one, then places and numbers it; hide sends it back to the
 * pool. A badge is owned by the active map, under its id, or by the pool, and changes hands as a
 * unique_ptr.
 */
#include "game/common/ThingTipIconKit.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

// The badge's module functions live beside the state they move.
namespace {
ThingTipIconKit& kit() { return AppContext::current().modules().get<ThingTipIconKit>(); }
} // namespace

void ThingTipIcon::show(const std::shared_ptr<engine::Widget>& parent, double x, double y, const BadgeValue& num) {
    ThingTipIconKit& k = kit();
    ThingTipIcon* badge = k.badgeOf(parent);
    if (!badge) {
        badge = &k.take(parent);
    }
    badge->mIconArea->setPosition({x, y});
    badge->setNum(num);
}

void ThingTipIcon::hide(const std::shared_ptr<engine::Widget>& parent) {
    ThingTipIconKit& k = kit();
    if (ThingTipIcon* badge = k.badgeOf(parent)) {
        k.release(*badge);
    }
}

ThingTipIcon* ThingTipIconKit::badgeOf(const std::shared_ptr<engine::Widget>& parent) {
    engine::Widget::Ptr area = parent->getChildByName(ThingTipIcon::kAreaName);
    if (!area) {
        return nullptr;
    }
    auto it = mActive.find(area->getParamInt(ThingTipIcon::kIdParam));
    // The id alone is not enough: a copied area can carry the same id, so the area object and the
    // parent have to match too.
    if (it != mActive.end() && it->second->getIconArea() == area && it->second->getParent() == parent) {
        return it->second.get();
    }
    area->removeFromParent();
    return nullptr;
}

ThingTipIcon& ThingTipIconKit::take(const std::shared_ptr<engine::Widget>& parent) {
    // Active badges are searched for lost parents only when the pool has run dry, before a new
    // badge is built.
    if (mPool.empty()) {
        reclaim();
    }
    std::unique_ptr<ThingTipIcon> badge;
    if (mPool.empty()) {
        badge = std::make_unique<ThingTipIcon>(parent, mNextId++);
    } else {
        badge = std::move(mPool.back());
        mPool.pop_back();
        badge->updateIconArea(parent);
    }
    badge->getIconArea()->setOrder(ThingTipIcon::kAreaOrder);
    // Taken before the move empties the pointer; the badge itself stays where it is, so the
    // reference holds.
    ThingTipIcon& ref = *badge;
    mActive[ref.getId()] = std::move(badge);
    return ref;
}

void ThingTipIconKit::release(ThingTipIcon& badge) {
    auto it = mActive.find(badge.getId());
    if (it == mActive.end()) {
        return;
    }
    // Has to come before the move, which leaves the map entry empty.
    it->second->detach();
    mPool.push_back(std::move(it->second));
    mActive.erase(it);
}

void ThingTipIconKit::reclaim() {
    for (auto it = mActive.begin(); it != mActive.end();) {
        if (it->second->parentGone()) {
            it->second->detach();
            mPool.push_back(std::move(it->second));
            // erase returns the next entry, so the iterator advances by hand only in the other
            // branch.
            it = mActive.erase(it);
        } else {
            ++it;
        }
    }
}
