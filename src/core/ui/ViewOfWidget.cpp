/*
 * Finds the view that holds a widget by climbing from the widget itself to the nearest ancestor
 * with the view-name parameter, then looking that name up in the UI manager.
 */
#include "core/ui/ViewOfWidget.h"

#include "core/global/Game.h"
#include "core/common/AppContext.h"
#include "core/ui/UI.h"
#include "engine/ui/Widget.h"

View* viewOfWidget(const engine::Widget& widget) {
    for (const engine::Widget* w = &widget; w; w = w->getParent()) {
        if (w->hasParam(kViewNameParam)) {
            return AppContext::current().game().ui().getUIObj(w->getParamString(kViewNameParam));
        }
    }
    return nullptr;
}
