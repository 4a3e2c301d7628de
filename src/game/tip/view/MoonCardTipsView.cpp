/*
 * Keeps the opener's flag; setData accepts missing data too and then leaves the flag false.
 */
#include "game/tip/view/MoonCardTipsView.h"

void MoonCardTipsView::active(const ViewArgs& args) { TipsBaseView::active(args); }

bool MoonCardTipsView::deactive() { return TipsBaseView::deactive(); }

bool MoonCardTipsView::setData(const ViewArgs& args) {
    const Args* data = dataOf<Args>(args);
    mFlag = data && data->flag;
    return true;
}
