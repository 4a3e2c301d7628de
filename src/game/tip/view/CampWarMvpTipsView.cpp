/*
 * Clones a hidden template row for each MVP kind in the data and sizes the panel to the stack. The
 * rows are dropped both on closing and at the start of setData, so filling the view again never
 * piles new rows onto old ones. Missing data or an empty list makes setData return false.
 */
#include "game/tip/view/CampWarMvpTipsView.h"

#include <string>

#include "engine/ui/Picture.h"

std::string CampWarMvpTipsView::badgeOf(int64_t kind) { return "campWar.Mvp" + std::to_string(kind) + ".png"; }

void CampWarMvpTipsView::configUI() {
    TipsBaseView::configUI();
    mTemplateMvp = getWidget("templateMvp");
    mTemplateMvp->setVisible(false);
}

void CampWarMvpTipsView::active(const ViewArgs& args) { TipsBaseView::active(args); }

bool CampWarMvpTipsView::deactive() {
    const bool was = TipsBaseView::deactive();
    clearRows();
    return was;
}

void CampWarMvpTipsView::clearRows() {
    for (const auto& row : mRows) {
        row->removeFromParent();
    }
    mRows.clear();
}

bool CampWarMvpTipsView::setData(const ViewArgs& args) {
    clearRows();
    const Args* data = dataOf<Args>(args);
    if (!data || data->mvpList.empty()) {
        return false;
    }
    const double top = mTemplateMvp->getPositionY();
    for (int64_t kind : data->mvpList) {
        auto row = mTemplateMvp->clone();
        row->setVisible(true);
        // `mRows.size()` is still the number of rows already placed here: with top 10 the third
        // row lands at 10 + 44 * 2 = 98.
        row->setPosition(row->getPositionX(), top + kRowHeight * static_cast<double>(mRows.size()));
        row->seek<engine::Picture>("imgMvp")->loadTexture(badgeOf(kind));
        mPanel->addChild(row);
        mRows.push_back(std::move(row));
    }
    // As tall as its rows.
    mPanel->setSize({mPanel->getSize().width, top * 2 + kRowHeight * static_cast<double>(mRows.size())});
    return true;
}
