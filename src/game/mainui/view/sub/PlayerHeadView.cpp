#include "game/mainui/view/sub/PlayerHeadView.h"

void PlayerHeadView::configUI() { getWidget("btnWatchBoss")->setVisible(false); }

void PlayerHeadView::showOrHideWatchBossBornIcon(bool /*show*/) { getWidget("btnWatchBoss")->setVisible(false); }
