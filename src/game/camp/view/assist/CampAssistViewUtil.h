#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "game/camp/view/CampMineViewUtil.h"

class CampAssistManager;
class PlayerShowBaseVo;

// What the faction's assist and task windows share: the services they reach, the way a
// player's head and career are drawn, the resource check and the faction window they close.
namespace CampAssistViewUtil {

CampAssistManager& assist();
int64_t ownId();

// The head picture of a player's head icon.
std::string headUrl(const PlayerShowBaseVo& player);
std::string careerUrl(const PlayerShowBaseVo& player);
// The player's name, or empty.
std::string nameOf(const PlayerShowBaseVo& player);
// Whether the scene's resources are on the device; otherwise the download window opens.
bool checkSceneRes(int64_t sceneTid);
// The faction windows that close when the player leaves for a play: `CampMainView` if open.
void closeCampMain();

} // namespace CampAssistViewUtil
