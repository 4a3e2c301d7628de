/*
 * Adds the skill model to the registry that the caller passes in.
 */
#include "core/global/FeatureRegistry.h"
#include "game/skill/model/SkillManager.h"

void registerSkill(FeatureRegistry& r) { r.model<SkillManager>(); }
