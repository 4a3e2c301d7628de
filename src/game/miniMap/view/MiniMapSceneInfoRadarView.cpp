/*
 * Hides `mLivethingArea` last, so nothing in the base's activation turns it back on.
 */
#include "game/miniMap/view/MiniMapSceneInfoRadarView.h"

void MiniMapSceneInfoRadarView::active(const ViewArgs& args) {
    MiniMapSceneInfoBaseView::active(args);
    mLivethingArea->setVisible(false);
}
