#include "game/mainui/view/MainUIView.h"

#include "game/fightUp/FightUpConst.h"

void MainUIView::configUI() { mFlyIconArea = getWidget("flyIconArea"); }

std::optional<int> MainUIView::getFightUpType() { return static_cast<int>(FightUpConst::Type::Normal); }
