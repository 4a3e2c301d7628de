#pragma once
#include <span>
#include <string>
#include <vector>

#include "core/ui/TabDescriptor.h"
#include "game/base/view/TabEntry.h"

// A window's tab buttons from its fixed tab list: type and page name, nothing else set.
inline std::vector<TabEntry> tabEntriesOf(std::span<const TabDescriptor> tabs) {
    std::vector<TabEntry> out;
    for (const TabDescriptor& d : tabs) {
        TabEntry& e = out.emplace_back();
        e.type = d.type;
        e.viewName = std::string(d.viewName);
    }
    return out;
}
