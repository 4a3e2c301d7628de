#pragma once
#include <string>

#include "core/Forward.h"
#include "core/common/Lifetime.h"
#include "core/framework/ViewArgs.h"

class ITabPage;
class UI;
class View;

// The tab page a window shows, held while the page lives.
class TabPageSlot {
public:
    View* get() const { return mView && !mToken.expired() ? mView : nullptr; }
    // Opens the page under its window and holds it; the page's tab side, or null when it did
    // not open or is no tab page.
    ITabPage* open(UI& ui, View& owner, const std::string& name, const ViewArgs& args);
    void close(UI& ui);

private:
    View* mView = nullptr;
    LifetimeToken mToken;
};
