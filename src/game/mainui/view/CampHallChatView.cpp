/*
 * Narrows the strip before the base set-up, which then starts from the narrowed strip.
 */
#include "game/mainui/view/CampHallChatView.h"

void CampHallChatView::configUI() {
    narrowToStrip();
    MainChatView::configUI();
}
