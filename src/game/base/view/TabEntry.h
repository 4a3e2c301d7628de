#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/TabDescriptor.h"

// One sub-tab of a tab: its key within the tab, its page, its label and its place.
struct SubTabEntry {
    int64_t type = 0;
    // The registry name of its page.
    std::optional<std::string> viewName;
    // The label text of the sub-tab button.
    std::string viewTitle;
    // Sub-tabs show in ascending `sort`.
    double sort = 0;
};

// One tab of a tabbed window. Its `type` is unique within the window and names the tab's
// pictures; `subType` is read only without a `viewName`.
struct TabEntry {
    int64_t type = 0;
    std::optional<std::string> viewName;
    std::vector<SubTabEntry> subType;
    // The sound of a click on the tab; "ui_qiehuan" without one.
    std::optional<std::string> tabAudio;
    // The label text, or the name of a label picture (framed bases).
    std::string tabLabel;
};

// The tab entries of a list of tab descriptors, in its order: type and page only.
template <class Descriptors>
std::vector<TabEntry> tabEntriesOf(const Descriptors& descriptors) {
    std::vector<TabEntry> out;
    for (const TabDescriptor& d : descriptors) {
        TabEntry e;
        e.type = d.type;
        e.viewName = std::string(d.viewName);
        out.push_back(std::move(e));
    }
    return out;
}
