/*
 * Pairs a raw page pointer with its lifetime token, so a page that ended elsewhere reads as none.
 * One that is no ITabPage is still held and can be closed.
 */
#include "game/base/view/TabPageSlot.h"

#include "core/framework/View.h"
#include "core/ui/UI.h"
#include "game/base/view/ITabPage.h"

ITabPage* TabPageSlot::open(UI& ui, View& owner, const std::string& name, const ViewArgs& args) {
    View* page = ui.openWith(name, &owner, args);
    mView = page;
    mToken = page ? page->lifetimeToken() : LifetimeToken();
    return dynamic_cast<ITabPage*>(page);
}

void TabPageSlot::close(UI& ui) {
    if (View* page = get()) {
        ui.close(page->getName());
    }
    mView = nullptr;
}
