#pragma once
#include "engine/math/Color4F.h"

class AppContext;
namespace engine {
class Avatar;
}

// Highlights on scene models.
namespace SceneEffectUtil {

// A rim-colour highlight on the avatar for that many seconds; a highlight of another colour
// set meanwhile is not ended by it, and an avatar gone by then is left alone.
void setTimeRimColor(AppContext& ctx, engine::Avatar& avatar, double seconds, engine::Color4F colour);

} // namespace SceneEffectUtil
