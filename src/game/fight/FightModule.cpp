#include "core/global/FeatureRegistry.h"
#include "game/fight/consts/PlayerDefine.h"
#include "game/fight/model/FightManager.h"
#include "game/fight/model/FlyEffectManager.h"
#include "game/fight/model/HurtIdSource.h"
#include "game/fight/model/WatchBattleManager.h"
#include "game/fight/utils/DamageCounter.h"
#include "game/fight/utils/FightHurtTypeUtil.h"
#include "game/fight/utils/FightPlayerClassRegistry.h"
#include "game/fight/utils/FightPlayerClassUtil.h"

void registerFight(FeatureRegistry& r) {
    r.publish(std::make_unique<HurtIdSource>());
    r.model<FightManager>();
    r.model<FlyEffectManager>();
    r.model<WatchBattleManager>();
    r.publish(std::make_unique<PlayerDefine>());
    r.publish(std::make_unique<FightPlayerClassRegistry>());
    r.publish(std::make_unique<FightPlayerClassUtil>(r.ctx()));
    r.publish(std::make_unique<DamageCounter>(r.ctx()));
    r.publish(std::make_unique<FightHurtTypeUtil>());
}
