#include "core/global/FeatureRegistry.h"
#include "game/chat/model/ChatManager.h"

void registerChat(FeatureRegistry& r) { r.model<ChatManager>(); }
