/*
 * Applies a setter chosen at run time, trying the monster's own table first and the base record
 * only when that gives false.
 */
#include "game/scene/vo/MonsterLivethingVo.h"

#include "game/scene/AttSetterTable.h"

namespace {
constexpr std::array kMonsterLivethingVoSetters{
    attEntry<MonsterLivethingVo, AttSetter::setModelScale, &MonsterLivethingVo::setModelScale>(),
};
} // namespace

bool MonsterLivethingVo::applyAtt(AttSetter setter, const AttArg& arg) {
    return applyAttFrom(kMonsterLivethingVoSetters, *this, setter, arg) || LivethingVo::applyAtt(setter, arg);
}
