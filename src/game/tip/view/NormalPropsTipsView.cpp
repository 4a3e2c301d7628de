/*
 * Turns the opener's data into an item through `itemOf` for the inherited `showItem`, which gets
 * an empty request without data.
 */
#include "game/tip/view/NormalPropsTipsView.h"

void NormalPropsTipsView::active(const ViewArgs& args) { PropsTipsView::active(args); }

bool NormalPropsTipsView::deactive() { return PropsTipsView::deactive(); }

bool NormalPropsTipsView::setData(const ViewArgs& args) {
    const Args* data = dataOf<Args>(args);
    if (!data) {
        return showItem({});
    }
    return showItem({itemOf(*data), data->tipsSource, data->isShowAccessBtn});
}
