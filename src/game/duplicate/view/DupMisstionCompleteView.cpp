/*
 * Shows one of two settlement panels and hides the other, using the panels that configUI looked
 * up. Failure also reloads the three button pictures, while success ends by running the
 * successAmimationFinish hook.
 */
#include "game/duplicate/view/DupMisstionCompleteView.h"

#include <string>

#include "engine/ui/Picture.h"
#include "game/scene/URLManager.h"

void DupMisstionCompleteView::configUI() {
    mSuccessPanel = getWidget("successPanel");
    mFailPanel = getWidget("failPanel");
}

void DupMisstionCompleteView::active(const ViewArgs& args) { View::active(args); }

bool DupMisstionCompleteView::deactive() { return View::deactive(); }

void DupMisstionCompleteView::showFail() {
    mFailPanel->setVisible(true);
    mSuccessPanel->setVisible(false);
    // The index names both widget and icon, so btn2 gets icon 2.
    for (int i = 1; i <= 3; ++i) {
        auto btn = getWidget<engine::Picture>("btn" + std::to_string(i));
        btn->loadTexture(URLManager::getFailBtnIcon(std::to_string(i)));
    }
}

void DupMisstionCompleteView::showSuccess() {
    mFailPanel->setVisible(false);
    mSuccessPanel->setVisible(true);
    successAmimationFinish();
}
