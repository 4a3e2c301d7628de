#include "core/global/FeatureRegistry.h"
#include "game/campQuestion/model/CampQuestionManager.h"

void registerCampQuestion(FeatureRegistry& r) { r.model<CampQuestionManager>(); }
