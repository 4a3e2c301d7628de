/*
 * Turns a loosely typed open request into OpenEquipArgs, narrowing numbers to int and sorting the
 * dynamic parameter into a position, a jump record or nothing.
 */
#include "game/equip/OpenEquipArgs.h"

namespace {

std::optional<int64_t> wholeNumber(const DynValue& v) {
    if (v.isInt()) {
        return v.intValue();
    }
    if (v.isReal()) {
        // The cast drops the fraction: 2.7 gives 2 and -2.7 gives -2.
        return static_cast<int64_t>(v.realValue());
    }
    return std::nullopt;
}

std::optional<TabParam> paramOf(const DynValue& v) {
    if (std::optional<int64_t> n = wholeNumber(v)) {
        return TabParam(static_cast<int>(*n));
    }
    if (v.isTable() && v.tableValue()) {
        const DynTable& t = *v.tableValue();
        if (std::optional<int64_t> tid = wholeNumber(t.get("tid"))) {
            // A jumpNext that is not a boolean counts as false.
            const DynValue& next = t.get("jumpNext");
            return TabParam(EquipJumpParam{*tid, next.isBool() && next.boolValue()});
        }
    }
    return std::nullopt;
}

} // namespace

OpenEquipArgs OpenEquipArgs::of(const std::optional<TabRequest>& request) {
    OpenEquipArgs args;
    if (!request) {
        return args;
    }
    if (request->tabType) {
        args.tabType = static_cast<int>(*request->tabType);
        args.tabParam = paramOf(request->tabParam);
    }
    // Unlike the parameter, the sub-tab is kept even when no tab is named.
    if (request->subTab) {
        args.subTab = static_cast<int>(*request->subTab);
    }
    return args;
}
