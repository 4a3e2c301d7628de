#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/framework/ViewArgs.h"

// What a tab page may answer to the window that opened it; a page that is no ITabPage answers
// nothing. Every member does nothing by default.
class ITabPage {
public:
    virtual ~ITabPage() = default;
    // The opener's arguments.
    virtual void setParam(const ViewArgs&) {}
    virtual void setShowType(int64_t) {}
    virtual void setShowSubType(std::optional<int64_t>) {}
    // The window title while the page is open; none keeps the window's default.
    virtual std::optional<std::string> getViewTitle() { return std::nullopt; }
    // Called before the page closes by a tab change or the window's close button.
    virtual void clearSelectData() {}
};
