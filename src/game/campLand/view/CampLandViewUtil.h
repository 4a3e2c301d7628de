#pragma once
#include <cstdint>

class AppContext;
class CampLandInformationManager;
class CampLandManager;
class View;

// What the territory's companion windows share.
namespace CampLandViewUtil {

CampLandManager& land();
// Null while the client shuts down: the published services leave before the windows.
CampLandManager* liveLand();
CampLandInformationManager* liveInfo();
// The own faction's number, 1 while its information is absent.
int64_t ownCampOrFirst();
// A faction's badge on the view's `imgcampBg`, `imgCampIcon` and `imgCampName`.
void showCampBadge(View& view, int64_t camp);
// The own faction's badge and its level followed by "级" on `labLev`; nothing before the
// faction's information has arrived.
void showOwnCampHeader(View& view);

} // namespace CampLandViewUtil
