#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Forward.h"
#include "game/common/ThingTipIcon.h"

// The state of the red-point badges, one instance published as "ThingTipIcon": the badges on
// a parent by id, the pool of the others (last in, first out) and the next id.
class ThingTipIconKit {
public:
    static constexpr std::string_view kModuleName = "ThingTipIcon";

    // The widget's badge: the registry's badge under its area's id, when that badge sits on
    // this widget. An area the registry does not place there (a copied widget's) is taken off.
    ThingTipIcon* badgeOf(const std::shared_ptr<engine::Widget>& parent);
    // A badge for a widget without one: from the pool, else a new one; on the registry.
    ThingTipIcon& take(const std::shared_ptr<engine::Widget>& parent);
    // The badge goes to the pool.
    void release(ThingTipIcon& badge);

    size_t activeCount() const { return mActive.size(); }
    size_t pooledCount() const { return mPool.size(); }
    int64_t nextId() const { return mNextId; }

private:
    // Badges whose parent went without `hide` return to the pool.
    void reclaim();

    std::map<int64_t, std::unique_ptr<ThingTipIcon>> mActive;
    std::vector<std::unique_ptr<ThingTipIcon>> mPool;
    int64_t mNextId = 0;
};
