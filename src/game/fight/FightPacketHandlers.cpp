/*
 * Turns the server's fight messages into what the client stores, shows and plays. Once registerAll
 * has bound the handlers, a message goes to its handler, which looks up the actors it needs in the
 * scene, fills a record where one is needed and passes it on to players, managers or global
 * events. Refused casts end in useSkillBack, which logs them. The one state kept between messages
 * belongs to the lightning bolts: an end part hung under another actor is noted in mAdopted, and a
 * frame timer runs checkAdopted until no such part is left.
 */
#include "game/fight/FightPacketHandlers.h"

#include <algorithm>
#include <string>

#include "FightProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/framework/Controller.h"
#include "core/global/ModulesDefine.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "engine/scene/Node.h"
#include "game/audio/model/AudioManager.h"
#include "game/cool/CoolManager.h"
#include "game/debug/model/DebugManager.h"
#include "game/effect/FightEffect.h"
#include "game/effect/FightEffectManager.h"
#include "game/fight/FightEvents.h"
#include "game/fight/consts/FightConsts.h"
#include "game/fight/model/FightManager.h"
#include "game/fight/model/vo/FightResultVo.h"
#include "game/fight/players/FightPlayerUtil.h"
#include "game/fight/players/UIFlyTextUtil.h"
#include "game/message/Message.h"
#include "game/pool/ObjectPool.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneManager.h"
#include "game/scene/ThingInteractiveManager.h"
#include "game/scene/URLManager.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/skill/SkillConst.h"
#include "game/skill/model/SkillManager.h"

namespace {

using LivethingConst::LivethingType;

// A bare cast without a range check: whatever kind number the packet carries goes on to the scene
// lookups, whose null result the callers test.
LivethingType kindOf(int32_t type) { return static_cast<LivethingType>(type); }

// The packet's 0 is no main target.
std::optional<int64_t> idOrNone(int64_t id) { return id != 0 ? std::optional<int64_t>(id) : std::nullopt; }

} // namespace

// Stores the two references and registers nothing; no message arrives before registerAll is
// called. Both referred objects must outlive this one.
FightPacketHandlers::FightPacketHandlers(AppContext& ctx, Controller& controller)
    : mCtx(ctx), mController(controller) {}

// Defaulted here and not in the header, because the header merely forward-declares FightEffect and
// engine::Node, while this file includes their full types.
FightPacketHandlers::~FightPacketHandlers() = default;

// Binds this very object as the receiver of each handler, so it has to stay at its address while
// the listeners live; the deleted copy operations help to keep that. A new handler needs its line
// here as well as its declaration.
void FightPacketHandlers::registerAll() {
    Controller& c = mController;
    c.registerMsgListener<&FightPacketHandlers::onUseSkillBackHandler>(this);
    c.registerMsgListener<&FightPacketHandlers::onSeeSkillHandler>(this);
    c.registerMsgListener<&FightPacketHandlers::onSeeOutScreenHurtHandler>(this);
    c.registerMsgListener<&FightPacketHandlers::onSkillHurtHandler>(this);
    c.registerMsgListener<&FightPacketHandlers::onPassiveSkillHurtHandler>(this);
    c.registerMsgListener<&FightPacketHandlers::onFightSingHandler>(this);
    c.registerMsgListener<&FightPacketHandlers::onFightWarnStrHandler>(this);
    c.registerMsgListener<&FightPacketHandlers::onFightWarnAudioHandler>(this);
    c.registerMsgListener<&FightPacketHandlers::onRespUseArmorSkillHandler>(this);
    c.registerMsgListener<&FightPacketHandlers::onRespUseShieldSkillHandler>(this);
    c.registerMsgListener<&FightPacketHandlers::onRespUseSummonSKillHandler>(this);
    c.registerMsgListener<&FightPacketHandlers::onRespLightingTargetHandler>(this);
    c.registerMsgListener<&FightPacketHandlers::onRespUILayerFlyWorldHandler>(this);
}

// ---- refused casts

std::string_view FightPacketHandlers::errorText(int result) {
    // The views point at string literals, so they stay valid for the whole run and the caller owns
    // nothing. A code without a case, such as 15000, gives an empty view and not an error.
    switch (result) {
    case 14000: return "技能消耗不足(需要扣能量的技能)";
    case 14001: return "玩家死亡";
    case 14002: return "玩家不可战斗";
    case 14003: return "技能不存在";
    case 14004: return "技能CD中";
    case 14005: return "处于持续施法技能期间";
    case 14006: return "普攻与拿的武器不对应或没拿武器放职业技能";
    case 14007: return "战士连续两次普攻相同";
    case 14008: return "变身后技能改变使用职业技能";
    case 223: return "技能还没有激活";
    default: return {};
    }
}

// Result 0 means the cast was accepted and ends here without a trace. The armor, shield and summon
// answers test for 0 themselves and come here just with a refusal, while the plain skill answer
// passes every result through.
void FightPacketHandlers::useSkillBack(int result, int64_t /*skillId*/) {
    if (result == 0) {
        return;
    }
    log_error(std::string("ErrorCode:") + std::string(errorText(result)));
}

void FightPacketHandlers::onUseSkillBackHandler(const FightProtocol::SC_FIGHT_USE_SKILL& msg) {
    useSkillBack(msg.result(), msg.skill_id());
}

// ---- seen casts

std::vector<FightHurtVo> FightPacketHandlers::hurtListOf(
    const google::protobuf::RepeatedPtrField<pt::pt_fight_hurt>& list) {
    std::vector<FightHurtVo> out;
    // Sized once for the whole list, so the records are not moved about by regrowth while they are
    // added.
    out.reserve(static_cast<size_t>(list.size()));
    for (const pt::pt_fight_hurt& h : list) {
        FightHurtVo vo;
        vo.id = h.id();
        vo.type = kindOf(h.type());
        vo.hp = h.hp();
        vo.move_type = h.move_type();
        vo.pos_x = h.pos_x();
        vo.pos_y = h.pos_y();
        for (const pt::pt_hurt_result& r : h.hurt_result_list()) {
            // Each result is a shared object of its own, which the struck actor's list then owns;
            // an actor with three results gets three entries in packet order, none of them merged.
            auto result = std::make_shared<HurtResultVo>();
            result->type = r.type();
            result->value = static_cast<double>(r.value());
            result->index = r.index();
            vo.hurt_result_list.push_back(std::move(result));
        }
        out.push_back(std::move(vo));
    }
    return out;
}

std::shared_ptr<FightResultVo> FightPacketHandlers::fillSeeSkill(const FightProtocol::SC_FIGHT_SEE_SKILL& msg) const {
    // castRecordOf fills the fields that a pet's cast has too; the weapons, the hurt list and the
    // main target are added here.
    auto record = castRecordOf(msg);
    record->weaponModelId = msg.weapon_model_id();
    record->hurtList = hurtListOf(msg.hurt_list());
    record->targetID = idOrNone(msg.target_id());
    // The type is set just when there is a target id, so the two optionals are filled or empty
    // together. onSeeSkillHandler relies on this when it tests targetID alone and then
    // dereferences targetType.
    if (record->targetID) {
        record->targetType = kindOf(msg.target_type());
    }
    // The caster's weapons as it shows them now; a caster off the client keeps the packet's.
    if (const Livething* caster =
            mCtx.modules().get<SceneManager>().getLivethingByID(msg.attack_id(), kindOf(msg.attack_type()))) {
        // This overwrites the packet's weapon model set above. The right and left models have no
        // packet value here, so without a caster in the scene they keep the record's defaults.
        const LivethingVo& vo = caster->getVo();
        record->weaponModelId = vo.getWeaponModeId();
        record->rightWeaponModelId = vo.getShowRightWeaponModelId();
        record->leftWeaponModelId = vo.getShowLeftWeaponModelId();
    }
    return record;
}

// Splits on who cast: the own role's cast is confirmed and reported, another actor's attack is
// played. The hits are played in both cases, from the same record.
void FightPacketHandlers::onSeeSkillHandler(const FightProtocol::SC_FIGHT_SEE_SKILL& msg) {
    std::shared_ptr<FightResultVo> record = fillSeeSkill(msg);
    SceneManager& scene = mCtx.modules().get<SceneManager>();
    const int64_t skillId = msg.skill_id();
    Livething* caster = scene.getLivethingByID(msg.attack_id(), kindOf(msg.attack_type()));
    if (record->getAttackIsRole(mCtx)) {
        // The own attack was shown when the request went out.
        mCtx.modules().get<FightManager>().useSkillSuccess(skillId);
        // Just a normal skill begins its cooldown on this confirmation; for any other skill this
        // handler leaves CoolManager alone.
        if (mCtx.modules().get<SkillManager>().isNormalSkill(skillId)) {
            mCtx.modules().get<CoolManager>().coolSkill(skillId);
        }
        // Without a main target the event carries id 0 and the kind Player. The kind is a mere
        // filler then, so a listener has to go by the id.
        mController.dispatchGlobalEvent(Event::ROLE_ATT_TARGET, skillId, record->targetID.value_or(0),
                                        record->targetType.value_or(LivethingConst::Player));
        if (DebugManager* debug = DebugManager::find(mCtx)) {
            debug->skillRecord(skillId);
        }
    } else if (caster && caster->isActived()) {
        // Dereferencing targetType is covered by fillSeeSkill, which sets it along with targetID.
        // A null target is passed on to playAttack, so an attack without a main target is still
        // played.
        Livething* target = record->targetID ? scene.getLivethingByID(*record->targetID, *record->targetType) : nullptr;
        mCtx.modules().get<FightPlayerUtil>().playAttack(caster, target, *record);
    }
    // The caster may have left meanwhile; the hits are played whatever it is.
    caster = scene.getLivethingByID(msg.attack_id(), kindOf(msg.attack_type()));
    mCtx.modules().get<FightPlayerUtil>().playHit(caster, record);
}

// ---- results outside a cast

ExMoveVo FightPacketHandlers::fillSkillResult(const FightProtocol::SC_FIGHT_SKILL_RESULT& msg) {
    // The place and the move type come from the packet, and the move time is set to 0 here because
    // none is read from the message.
    ExMoveVo move;
    move.type = msg.move_type();
    move.posX = msg.x();
    move.posZ = msg.z();
    move.moveTime = 0;
    return move;
}

// Brings the stored data up to date first and moves the visible actor afterwards. The two are
// looked up separately, so data without an actor in the scene still gets its new hp and position.
void FightPacketHandlers::onSeeOutScreenHurtHandler(const FightProtocol::SC_FIGHT_SKILL_RESULT& msg) {
    SceneManager& scene = mCtx.modules().get<SceneManager>();
    LivethingVo* vo = scene.getLivethingVoByID(msg.id(), kindOf(msg.type()));
    // Without data for this id and kind there is nothing to update, and the message is dropped.
    if (!vo) {
        return;
    }
    vo->setHp(msg.hp());
    vo->setPosX(msg.x());
    vo->setPosZ(msg.z());
    if (Livething* actor = scene.getLivethingByID(msg.id(), kindOf(msg.type()))) {
        actor->executeExMove(fillSkillResult(msg));
    }
}

// Makes one amount for each packet entry, in order; entries of the same type stay separate, so two
// of 50 remain two and do not become one of 100.
std::vector<HitPlayer_Hurt::Amount> FightPacketHandlers::fillHurt(const FightProtocol::SC_FIGHT_HURT& msg) {
    std::vector<HitPlayer_Hurt::Amount> amounts;
    amounts.reserve(static_cast<size_t>(msg.hurt_list_size()));
    for (const pt::pt_hurt_value& v : msg.hurt_list()) {
        amounts.push_back({v.type(), static_cast<double>(v.value())});
    }
    return amounts;
}

void FightPacketHandlers::onSkillHurtHandler(const FightProtocol::SC_FIGHT_HURT& msg) {
    // Borrowed from the pool by reference and not kept after showHit. No scene lookup is made
    // here: showHit gets bare ids and kinds, so coping with an absent actor is left to it.
    HitPlayer_Hurt& player = mCtx.modules().get<ObjectPool>().getObject<HitPlayer_Hurt>();
    // The source first, then the struck actor.
    player.showHit(msg.attack_id(), kindOf(msg.attack_type()), msg.id(), kindOf(msg.type()), msg.hp(), fillHurt(msg),
                   msg.effect_id());
}

void FightPacketHandlers::onPassiveSkillHurtHandler(const FightProtocol::SC_FIGHT_SKILL_PASSIVE& /*msg*/) {}

// ---- sing, warnings, special-skill answers

void FightPacketHandlers::onFightSingHandler(const FightProtocol::SC_FIGHT_SING& msg) {
    // Handles both ends of a sing with one message: a positive sing_time begins it, anything else
    // ends it.
    SceneManager& scene = mCtx.modules().get<SceneManager>();
    const LivethingType casterType = kindOf(msg.attack_type());
    Livething* caster = scene.getLivethingByID(msg.attack_id(), casterType);
    LivethingVo* vo = scene.getLivethingVoByID(msg.attack_id(), casterType);
    // Both the actor and its data are needed. If either is missing, neither a start nor a stop has
    // any effect.
    if (!caster || !vo) {
        return;
    }
    const int64_t skillId = msg.skill_id();
    if (msg.sing_time() > 0) {
        // The data is written before playSing runs, so the sing is already recorded when its
        // presentation begins. The current game timer goes along with the duration.
        vo->setSingSkillId(skillId, msg.sing_time(), msg.target_id(), kindOf(msg.target_type()),
                           mCtx.game().getTimer());
        mCtx.modules().get<FightPlayerUtil>().playSing(skillId, msg.attack_id(), casterType, msg.target_id(),
                                                       kindOf(msg.target_type()));
        return;
    }
    // Clearing applies to any caster; the steps after the next test concern the own role alone.
    vo->clearSingSkill(msg.stop_type());
    // checkIsRole gets just an id, so the kind is tested first: a monster that happens to bear the
    // same number must not reset the role's fight state.
    if (casterType != LivethingConst::Player || !mCtx.modules().get<RoleManager>().checkIsRole(msg.attack_id())) {
        return;
    }
    mCtx.modules().get<FightManager>().setSkillId(0);
    // A whirlwind ends without dropping the selected target and without a notice, since both steps
    // come after this return.
    if (skillId == SkillConst::WHIRLWIND_SKILLID || skillId == SkillConst::WHIRLWIND_SKILLID_1 ||
        skillId == SkillConst::WHIRLWIND_SKILLID_2) {
        return;
    }
    mCtx.modules().get<ThingInteractiveManager>().setSelectTarget(nullptr);
    // Just stop type 1 tells the player about it: text 259 when the skill is TREASURE_MAP, text
    // 258 for other skills that get this far.
    if (msg.stop_type() == 1) {
        mCtx.modules().get<Message>().show(LanguageUtil::getLanguage(skillId == SkillConst::TREASURE_MAP ? 259 : 258));
    }
}

void FightPacketHandlers::onFightWarnStrHandler(const FightProtocol::SC_FIGHT_WARN_STR& msg) {
    // A language id without a row shows the language table's fallback text.
    mController.dispatchGlobalEvent(Event::SHOW_FIGHT_WARN, LanguageUtil::getLanguage(msg.lang_id()),
                                    static_cast<int64_t>(msg.time()));
}

void FightPacketHandlers::onFightWarnAudioHandler(const FightProtocol::SC_FIGHT_WARN_AUDIO& msg) {
    // A server id without a row plays nothing: it must not reach the audio table's assertion.
    if (msg.audio_id() == 0 || !mCtx.modules().get<AudioManager>().getAudio(msg.audio_id())) {
        log_warn("fight warning sound without an audio row:", msg.audio_id());
        return;
    }
    mCtx.game().audio().playEffect(URLManager::getAudioURL(msg.audio_id()), 1, 1);
}

// Begins the cooldown with the length the server sent, unlike the normal skill in
// onSeeSkillHandler, which passes no time. A refusal is logged and leaves the cooldown as it was.
void FightPacketHandlers::onRespUseArmorSkillHandler(const FightProtocol::SC_FIGHT_USE_ARMOR_SKILL& msg) {
    if (msg.result() == 0) {
        mCtx.modules().get<CoolManager>().coolSkill(SkillConst::SKILL_ID_GOD_ARMOR_TAKE, msg.cd_time());
    } else {
        useSkillBack(msg.result(), SkillConst::SKILL_ID_GOD_ARMOR_TAKE);
    }
}

// Works as the armor answer does; the skill id is the constant for this handler and is not read
// from the message.
void FightPacketHandlers::onRespUseShieldSkillHandler(const FightProtocol::SC_FIGHT_USE_SHIELD_SKILL& msg) {
    if (msg.result() == 0) {
        mCtx.modules().get<CoolManager>().coolSkill(SkillConst::SKILL_ID_GOD_SHIELD, msg.cd_time());
    } else {
        useSkillBack(msg.result(), SkillConst::SKILL_ID_GOD_SHIELD);
    }
}

// The third answer of this pattern, for SKILL_ID_CALL_BOSS: a cooldown on 0, a log entry on
// anything else.
void FightPacketHandlers::onRespUseSummonSKillHandler(const FightProtocol::SC_FIGHT_USE_SUMMON_SKILL& msg) {
    if (msg.result() == 0) {
        mCtx.modules().get<CoolManager>().coolSkill(SkillConst::SKILL_ID_CALL_BOSS, msg.cd_time());
    } else {
        useSkillBack(msg.result(), SkillConst::SKILL_ID_CALL_BOSS);
    }
}

// ---- lightning chains

std::vector<int64_t> FightPacketHandlers::fillLightningChain(
    const FightProtocol::SC_FIGHT_LIGHTNING_TARGET& msg) const {
    SceneManager& scene = mCtx.modules().get<SceneManager>();
    std::vector<int64_t> chain;
    // One place more than the links, for the main target that goes in front of them.
    chain.reserve(static_cast<size_t>(msg.target_list_size()) + 1);
    if (const Livething* main = scene.getLivethingByID(msg.target_id(), kindOf(msg.target_type()))) {
        chain.push_back(main->getClientID());
    }
    for (const pt::pt_lightning_target& link : msg.target_list()) {
        // A link unknown to the scene is left out and its neighbours close up: with targets A, B,
        // C and B missing the chain is A, C, which later gives one bolt from A to C.
        if (const Livething* a = scene.getLivethingByID(link.target_id(), kindOf(link.target_type()))) {
            chain.push_back(a->getClientID());
        }
    }
    return chain;
}

void FightPacketHandlers::onRespLightingTargetHandler(const FightProtocol::SC_FIGHT_LIGHTNING_TARGET& msg) {
    const std::vector<int64_t> chain = fillLightningChain(msg);
    // A bolt needs two ends, so a chain of one or none draws nothing.
    if (chain.size() < 2) {
        return;
    }
    SceneManager& scene = mCtx.modules().get<SceneManager>();
    FightEffectManager& effects = mCtx.modules().get<FightEffectManager>();
    // Writing i + 1 < size avoids subtracting from an unsigned size. Four ids give three bolts: 0
    // to 1, 1 to 2 and 2 to 3.
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
        Livething* from = scene.getLivethingByClientID(chain[i]);
        Livething* to = scene.getLivethingByClientID(chain[i + 1]);
        // An end that can't be found costs this one bolt; the remaining pairs are still tried.
        if (!from || !to) {
            continue;
        }
        const std::shared_ptr<engine::Node>& fromNode = from->getBosomNode();
        // Made at once, so that its end part is there to be moved.
        EffectHandle<FightEffect> bolt = effects.playNormalEffect(nullptr, kLightningEffectId, fromNode, false);
        // The hit effect on the starting actor does not depend on the bolt, so it is played before
        // the handle is tested.
        effects.playNormalEffect(nullptr, FightConsts::ThunderHitEffectId, fromNode);
        if (!bolt) {
            continue;
        }
        std::shared_ptr<engine::Node> part = bolt.getChild(kLightningEndPart);
        const std::shared_ptr<engine::Node>& toNode = to->getBosomNode();
        // The end part is moved just when it and a node to hang it on both exist. Otherwise the
        // bolt keeps its own shape and the far actor gets no hit effect from this pair.
        if (part && toNode) {
            adopt(bolt, part, toNode);
            effects.playNormalEffect(nullptr, FightConsts::ThunderHitEffectId, toNode);
        }
    }
}

void FightPacketHandlers::adopt(const EffectHandle<FightEffect>& effect, const std::shared_ptr<engine::Node>& part,
                                const std::shared_ptr<engine::Node>& hangOn) {
    Adopted a;
    a.effect = effect;
    a.part = part;
    // The parent has to be read before addChild below, which replaces it; afterwards the way back
    // to the effect would be lost. The nodes are noted as weak pointers, so the record keeps none
    // of them alive.
    a.home = part->getParentPtr();
    a.hangOn = hangOn;
    // Zeroes the offset the part had inside its effect, so that it sits at the origin of its new
    // parent.
    part->setPosition({0, 0, 0});
    hangOn->addChild(part);
    mAdopted.push_back(std::move(a));
    // One frame timer serves all the adopted parts: the first entry starts it and later ones find
    // it running.
    if (!mAdoptTimer) {
        mAdoptTimer = TimerHandle(mCtx.game().timer(),
                                  mCtx.game().timer().addFrameTimer<&FightPacketHandlers::checkAdopted>(this));
    }
}

void FightPacketHandlers::checkAdopted(double /*frameTime*/) {
    // Returning true drops the record and false keeps watching the part. The tests go from the
    // part to its effect and then to the node it hangs on, since each one needs the former to
    // hold.
    std::erase_if(mAdopted, [](const Adopted& a) {
        std::shared_ptr<engine::Node> part = a.part.lock();
        if (!part) {
            return true;
        }
        if (!a.effect) {
            // The effect was taken back: its part goes with it.
            part->removeFromParent();
            return true;
        }
        std::shared_ptr<engine::Node> hangOn = a.hangOn.lock();
        // The part is left alone while its new parent lives, is in the scene and is still its
        // parent. If something else has moved the part, it is fetched back as well.
        if (hangOn && hangOn->isInScene() && part->getParent() == hangOn.get()) {
            return false;
        }
        // The node it hung on went away: back under its effect, or dropped when that has no
        // place for it any more.
        if (std::shared_ptr<engine::Node> home = a.home.lock()) {
            home->addChild(part);
        } else {
            part->removeFromParent();
        }
        return true;
    });
    // Nothing is left to watch, so the frame timer ends; the empty handle lets the next adopt
    // start a new one.
    if (mAdopted.empty()) {
        mAdoptTimer.reset();
    }
}

// ---- UI-layer combat texts

bool FightPacketHandlers::knownHurtType(int type) {
    using namespace FightConsts;
    // The four outcomes named singly are accepted besides the members of HpType::All; a type in
    // neither group is unknown.
    return std::find(HpType::All.begin(), HpType::All.end(), type) != HpType::All.end() || type == HurtType::MISS ||
           type == HurtType::DODGE || type == HurtType::IMMUNE || type == HurtType::RESIST;
}

void FightPacketHandlers::onRespUILayerFlyWorldHandler(const FightProtocol::SC_FIGHT_FLYWORLD_UI& msg) {
    UIFlyTextUtil& texts = mCtx.modules().get<UIFlyTextUtil>();
    // Types are handled one by one, so an unknown one costs just its own text, and a type listed
    // twice flies twice.
    for (int type : msg.hurt_type_list()) {
        if (!knownHurtType(type)) {
            log_warn("fight text of an unknown hurt type skipped:", type);
            continue;
        }
        texts.fly(type);
    }
}
