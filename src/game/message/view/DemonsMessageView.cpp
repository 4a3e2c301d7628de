/*
 * Hides the toast template's background and moves the template before the base init reads its y.
 */
#include "game/message/view/DemonsMessageView.h"

void DemonsMessageView::configUI() {
    MessageView::configUI();
    getShowArea()->seekByName("imgBg")->setVisible(false);
}

void DemonsMessageView::init() {
    getShowArea()->setPosition(kStartX, kStartY);
    MessageView::init();
}
