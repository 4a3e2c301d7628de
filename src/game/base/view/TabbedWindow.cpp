/*
 * Finds or opens a window by name; one of another kind stays open although null is returned.
 */
#include "game/base/view/TabbedWindow.h"

#include "core/ui/UI.h"
#include "game/base/view/BaseViewT101.h"

namespace TabbedWindow {

BaseViewT101* openOrTake(UI& ui, std::string_view name) {
    View* view = ui.getOpenedUI(name);
    if (!view) {
        view = ui.open(name);
    }
    return dynamic_cast<BaseViewT101*>(view);
}

} // namespace TabbedWindow
