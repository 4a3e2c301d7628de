/*
 * Sets up a loaded client in which tests play skills, and turns what happens there into one
 * ordered trace of timed text lines. The stage options first become resource tables for the base
 * fixture; the constructor then hangs observers on the effect layer, the fight pools, the draw
 * function and each actor, and these feed note(). Sounds have no observer: they are read from the
 * audio history before each noted line and around each frame, so that they fall in their place
 * among the others. A test adds actors and skill records, builds a cast result from them, runs
 * frames and reads the trace. Actors, weapons and positions must be set before the result is
 * built, because the builder reads them at that moment.
 */
#include "support/client/FightPlayerStage.h"

#include <algorithm>
#include <ostream>
#include <stdexcept>

#include "core/global/Game.h"
#include "core/utils/NumberText.h"
#include "engine/Engine.h"
#include "engine/audio/AudioController.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Terrain.h"
#include "game/base/FlyTextUtil.h"
#include "game/effect/FightEffectManager.h"
#include "game/effect/vo/SkillEffectRequestVo.h"
#include "game/fight/model/FightManager.h"
#include "game/role/RoleProxy.h"
#include "game/scene/components/MakeUpMacheComponent.h"
#include "game/fight/players/FightPlayer.h"
#include "game/role/model/RoleManager.h"
#include "game/role/model/vo/RoleBaseVo.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/scene/vo/MonsterLivethingVo.h"
#include "game/scene/vo/PlayerLivethingVo.h"
#include "game/skill/model/SkillManager.h"

namespace {

// Writes the table as source text. Each pass adds one row to each family, so i = 3 gives 1003
// (once), 2003 (looping) and 3003 (dirtype 2). The extra rows go in unchanged just before the
// closing brace, so they must bring their own commas between rows.
std::string effectTable(const std::string& extraRows) {
    std::string rows;
    for (int i = 1; i <= 9; ++i) {
        rows += "[" + std::to_string(1000 + i) + "] = { resource = \"stage/fx_once\", dirtype = 1, loop = 0 },\n";
        rows += "[" + std::to_string(2000 + i) + "] = { resource = \"stage/fx_loop\", dirtype = 1, loop = 1 },\n";
        rows += "[" + std::to_string(3000 + i) + "] = { resource = \"stage/fx_ball\", dirtype = 2, loop = 1 },\n";
    }
    for (int id : {10013, 10014, 10016, 10017, 10018}) {
        rows += "[" + std::to_string(id) + "] = { resource = \"stage/fx_beam\", dirtype = 1, loop = 1 },\n";
    }
    return "return {\n" + rows + extraRows + "\n}";
}

// The separator goes before every id but the first, so {5, 7} gives "{5, 7}" and an empty list
// gives "{}".
std::string idList(const std::vector<int64_t>& ids) {
    std::string out = "{";
    for (size_t i = 0; i < ids.size(); ++i) {
        out += (i ? ", " : "") + std::to_string(ids[i]);
    }
    return out + "}";
}

// The sound lists are put between quotes without escaping, so a name holding a quote or a
// backslash would change the table's syntax.
std::string weaponTable(const std::vector<WeaponRow>& rows) {
    std::string out = "return {\n";
    for (const WeaponRow& w : rows) {
        out += "[" + std::to_string(w.id) + "] = { res = \"weapon/" + std::to_string(w.id) +
               "\", atk_effect = " + idList(w.atkEffects) + ", ride_atk_effect = " + idList(w.rideAtkEffects) +
               ", hit_effect = " + std::to_string(w.hitEffect) + ", fly_effect = " + std::to_string(w.flyEffect) +
               ", atk_audio = \"" + w.atkAudio + "\", ride_atk_audio = \"" + w.rideAtkAudio + "\", hit_audio = \"" +
               w.hitAudio + "\" },\n";
    }
    return out + "}";
}

// Runs while the base class is being constructed, before any member of the stage exists, so it is
// a free function that works from the options alone.
FixtureOptions stageRes(const StageOptions& options) {
    FixtureOptions o;
    o.files = {
        {"effect/bin/stage/fx_once.effect", R"({"duration": 0.5})"},
        {"effect/bin/stage/fx_loop.effect", R"({"duration": 1})"},
        {"effect/bin/stage/fx_ball.effect", R"({"duration": 10})"},
        {"effect/bin/stage/fx_beam.effect",
         R"({"duration": 1, "elements": [{"name": "beam"}, {"name": "hit_001", "position": [0, 0, 300]}]})"},
        {"effect/bin/common/empty.effect", R"({"duration": 0})"},
        {"config/effect.tbl", effectTable(options.effectRows)},
    };
    // Without weapon rows the file is left out altogether, which is not the same as supplying an
    // empty table.
    if (!options.weapons.empty()) {
        o.files.emplace_back("config/weapon_model.tbl", weaponTable(options.weapons));
    }
    o.files.insert(o.files.end(), options.files.begin(), options.files.end());
    return o;
}

// A type without a case here still gets a distinct name from its number, such as "Type42" for the
// value 42.
std::string typeName(LivethingConst::LivethingType type) {
    switch (type) {
    case LivethingConst::Player: return "Player";
    case LivethingConst::Pet: return "Pet";
    case LivethingConst::Monster: return "Monster";
    case LivethingConst::SummoBoss: return "SummoBoss";
    case LivethingConst::RolePet: return "RolePet";
    case LivethingConst::Npc: return "Npc";
    case LivethingConst::Device: return "Device";
    default: return "Type" + std::to_string(static_cast<int>(type));
    }
}

// Missing parts get defaults: a request with neither attacker type nor caster id reads "Player:0",
// and a null request reads "no request".
std::string requestName(const std::shared_ptr<SkillEffectRequestVo>& r) {
    if (!r) {
        return "no request";
    }
    return typeName(r->getAttackType().value_or(LivethingConst::Player)) + ":" +
           std::to_string(r->getCasterId().value_or(0));
}

// Any kind other than 1 and 2 reads as "sing".
const char* kindName(int kind) { return kind == 1 ? "attack" : kind == 2 ? "hit" : "sing"; }

} // namespace

std::ostream& operator<<(std::ostream& out, const TraceLine& line) {
    return out << line.ms << " " << line.kind << " " << line.text;
}

void FightTrace::add(int64_t ms, std::string kind, std::string text) {
    mLines.push_back(TraceLine{ms, std::move(kind), std::move(text)});
}

// Returns copies, so the result stays as it is when the trace grows or is cleared.
std::vector<TraceLine> FightTrace::only(std::string_view kind) const {
    std::vector<TraceLine> out;
    std::copy_if(mLines.begin(), mLines.end(), std::back_inserter(out),
                 [&](const TraceLine& l) { return l.kind == kind; });
    return out;
}

std::vector<std::string> FightTrace::texts(std::string_view kind) const {
    std::vector<std::string> out;
    for (const TraceLine& l : mLines) {
        if (l.kind == kind) {
            out.push_back(l.text);
        }
    }
    return out;
}

// substr() cuts at the end of a shorter text, so such a text just fails to match. An empty prefix
// counts every line of the kind. A prefix does not stop at a number's end: "Monster:20" also
// counts lines of "Monster:201".
size_t FightTrace::count(std::string_view kind, std::string_view textPrefix) const {
    return std::count_if(mLines.begin(), mLines.end(), [&](const TraceLine& l) {
        return l.kind == kind && std::string_view(l.text).substr(0, textPrefix.size()) == textPrefix;
    });
}

// ---- the result builder

std::vector<std::pair<int, double>> hpAmounts(int n) {
    std::vector<std::pair<int, double>> out;
    for (int i = 0; i < n; ++i) {
        out.emplace_back(1, 100 + i);
    }
    return out;
}

// Start, end and aim all begin at the caster's position, read once here: moving the caster or
// changing its weapons afterwards does not alter the record. The target id and type are left
// untouched until target() or noTarget().
ResultBuilder::ResultBuilder(int64_t skillId, const Livething& caster) : mVo(std::make_shared<FightResultVo>()) {
    const engine::Vector3& p = caster.getPosition();
    mVo->attackID = caster.getID();
    mVo->attackType = caster.getType();
    mVo->attackX = p.x;
    mVo->attackZ = p.z;
    mVo->attackToX = p.x;
    mVo->attackToZ = p.z;
    mVo->targetX = p.x;
    mVo->targetZ = p.z;
    mVo->skillID = skillId;
    mVo->weaponModelId = caster.getVo().getWeaponModeId();
    mVo->rightWeaponModelId = caster.getVo().getShowRightWeaponModelId();
    mVo->leftWeaponModelId = caster.getVo().getShowLeftWeaponModelId();
}

ResultBuilder& ResultBuilder::from(double x, double z) {
    mVo->attackX = x;
    mVo->attackZ = z;
    return *this;
}

ResultBuilder& ResultBuilder::aim(double x, double z) {
    mVo->targetX = x;
    mVo->targetZ = z;
    return *this;
}

ResultBuilder& ResultBuilder::moveTo(double x, double z) {
    mVo->attackToX = x;
    mVo->attackToZ = z;
    return *this;
}

// Overwrites the aim point as well, so an aim() meant to differ from the target's position has to
// come after this call.
ResultBuilder& ResultBuilder::target(const Livething& target) {
    mVo->targetID = target.getID();
    mVo->targetType = target.getType();
    return aim(target.getPosition().x, target.getPosition().z);
}

// Clears only who is targeted; the aim point stays where it was last set.
ResultBuilder& ResultBuilder::noTarget() {
    mVo->targetID.reset();
    mVo->targetType.reset();
    return *this;
}

// Each call appends an entry, so naming the same actor twice gives two entries. The hit points are
// only written into the record; the struck actor itself is not changed here.
ResultBuilder& ResultBuilder::hurt(const Livething& struck, int64_t hp,
                                   const std::vector<std::pair<int, double>>& amounts, int moveType, double moveX,
                                   double moveZ) {
    FightHurtVo h;
    h.id = struck.getID();
    h.type = struck.getType();
    h.hp = hp;
    h.move_type = moveType;
    h.pos_x = moveX;
    // The record's pos_y holds the ground coordinate z, not a height.
    h.pos_y = moveZ;
    // Numbering starts again for each struck actor: amounts {1, 100} and {1, 101} get index 1 and
    // 2.
    int index = 0;
    for (const auto& [type, value] : amounts) {
        auto r = std::make_shared<HurtResultVo>();
        r->type = type;
        r->value = value;
        r->index = ++index;
        h.hurt_result_list.push_back(std::move(r));
    }
    mVo->hurtList.push_back(std::move(h));
    return *this;
}

// Hands out the builder's own record, not a copy: further calls on the builder also change a
// result already given away. Use a new builder for each cast.
std::shared_ptr<FightResultVo> ResultBuilder::build() const { return mVo; }

// ---- the stage

FightPlayerStage::FightPlayerStage(StageOptions options)
    : ClientFixture(stageRes(options), Start::Loaded), mBusNames(bus()) {
    // Start-up's own delayed calls end first, so the timer counts the tests take are theirs.
    advance(1.0);
    // Nine equal heights for the 3 by 3 grid make the ground flat at the height place() gives the
    // actors.
    game().getScene()->getTerrain().setHeightfield(-10000, -10000, 10000, 3, 3, std::vector<double>(9, kGround));

    // The observers set here and below capture this stage, so the destructor has to take them off
    // again.
    module<FightEffectManager>().setObserver([this](const FightEffectManager::Notice& n) {
        using Kind = FightEffectManager::Notice::Kind;
        if (n.kind == Kind::Request) {
            // The request is kept so that openRequests() can ask later whether it has ended.
            mRequests.push_back(n.request);
            note("request", "new");
            return;
        }
        const char* kind = n.kind == Kind::Effect       ? "effect"
                           : n.kind == Kind::Played     ? "played"
                           : n.kind == Kind::Projectile ? "projectile"
                                                        : "refused";
        // Gives texts such as "1001 on foot Monster:201 for Player:1"; the parent is named by its
        // node, which is why watch() puts the actor's name into each node name.
        std::string text = std::to_string(n.effectId) + " on " + (n.parent ? n.parent->getName() : "nothing");
        note(kind, text + " for " + requestName(n.request));
    });
    module<FightManager>().setPoolObserver([this](const FightManager::PoolNotice& n) {
        // The lookup creates a zeroed entry for a player not seen before, and number 0 marks it as
        // new. The map already counts that entry, so the first player becomes #1 and the second
        // #2. After forgetInstances() the numbers start at 1 again.
        Instance& i = mInstances[n.player];
        if (i.number == 0) {
            i.number = static_cast<int>(mInstances.size());
        }
        ++(n.out ? i.outs : i.backs);
        note("pool", std::string(n.out ? "out " : "back ") + kindName(n.kind) + " " + std::to_string(n.skillId) + " #" +
                         std::to_string(i.number));
    });
    module<FlyTextUtil>().setDraw([this](int64_t a, int64_t b) {
        int64_t v = a;
        // A scripted value is forced into the range: 9 for R(1, 4) gives 4. With no values left
        // the answer is a. While the script lasts, a must not exceed b, as std::clamp requires.
        if (!mDraws.empty()) {
            v = std::clamp(mDraws.front(), a, b);
            mDraws.pop_front();
        }
        note("draw", "R(" + std::to_string(a) + ", " + std::to_string(b) + ") = " + std::to_string(v));
        return v;
    });

    // The own role's actor is built on this shared record, so id and hit points are filled in
    // first.
    RoleBaseVo& own = module<RoleManager>().getRoleBaseVo();
    own.setID(kRoleId);
    own.setHp(1000, 1000);
    Livething& r =
        module<SceneManager>().addThing(std::make_shared<Livething>(module<RoleManager>().getRoleBaseVoPtr()));
    // The body must exist before place(), which moves it only when there is one.
    watch(r);
    place(r, 0, 0);
    // The trace starts with the test.
    mLastSound = engine().audio().history().empty() ? 0 : engine().audio().history().back().order;
    // Drops only the lines; requests and pool counts gathered so far are kept.
    mTrace.clear();
}

// The callbacks write to the trace and the lists of this class, which are destroyed before the
// base fixture, so they are detached first.
FightPlayerStage::~FightPlayerStage() {
    if (ctx().hasGame()) {
        module<FightEffectManager>().setObserver(nullptr);
        module<FightManager>().setPoolObserver(nullptr);
        module<FlyTextUtil>().setDraw(nullptr);
    }
    // The actors outlive the stage's part of the fixture.
    auto& scene = module<SceneManager>();
    // Reaches actors of the listed types only. A further type used with actor() must be added
    // here, and in actorListenerCount() to be counted there.
    for (auto type : {LivethingConst::Player, LivethingConst::Pet, LivethingConst::Monster, LivethingConst::SummoBoss,
                      LivethingConst::RolePet, LivethingConst::Npc, LivethingConst::Device}) {
        for (const auto& [id, a] : scene.getSceneObjectDic(type)) {
            a->setActionObserver(nullptr);
        }
    }
}

Livething& FightPlayerStage::role() { return *module<SceneManager>().getRole(); }

// The record's class follows the type because career() needs a player record and behavior(),
// overState() and modelScale() need a monster one; other types get the plain record. It is filled
// before the call that moves it into the scene.
Livething& FightPlayerStage::actor(int64_t id, LivethingConst::LivethingType type, double x, double z) {
    std::unique_ptr<LivethingVo> vo;
    if (type == LivethingConst::Player) {
        vo = std::make_unique<PlayerLivethingVo>();
    } else if (type == LivethingConst::Monster) {
        vo = std::make_unique<MonsterLivethingVo>();
    } else {
        vo = std::make_unique<LivethingVo>();
    }
    vo->setID(id);
    vo->setType(type);
    vo->setHp(1000, 1000);
    Livething& a = module<SceneManager>().addSceneObjectData(std::move(vo), type);
    watch(a);
    place(a, x, z);
    return a;
}

// The owner is given both as a record and as id with type, so it has to exist before the actor it
// owns.
Livething& FightPlayerStage::ownedBy(int64_t id, LivethingConst::LivethingType type, const Livething& owner, double x,
                                     double z) {
    Livething& a = actor(id, type, x, z);
    a.getVo().setOwnerVo(&owner.getVo());
    a.getVo().setOwner(owner.getID(), owner.getType());
    return a;
}

// Builds the model nodes by hand and starts tracing the actor. Node heights are relative to the
// body: with the body on the ground at 12.5, the hit node stands at 92.5 and the mounted one at
// 172.5.
void FightPlayerStage::watch(Livething& a) {
    a.setVolume(50);
    auto body = engine::Node::create("body " + nameOf(a));
    auto bosom = engine::Node::create("bosom " + nameOf(a));
    auto hit = engine::Node::create("hit " + nameOf(a));
    auto mountedHit = engine::Node::create("mounted hit " + nameOf(a));
    bosom->setPosition({0, 100, 0});
    hit->setPosition({0, 80, 0});
    mountedHit->setPosition({0, 160, 0});
    body->addChild(bosom);
    body->addChild(hit);
    body->addChild(mountedHit);
    auto foot = engine::Node::create("foot " + nameOf(a));
    body->addChild(foot);
    a.setFootNode(foot);
    // The body hangs on the scene root, so remove() has to detach it separately from the actor.
    game().getScene()->getRoot()->addChild(body);
    a.setBodyNodes(body, bosom);
    a.setHitNodes(hit, mountedHit);
    a.setActionObserver([this](const Livething& who, std::string_view action, int64_t value) {
        // A hit-point text an actor shows is a text of the trace.
        if (action == "flyText") {
            // Only the value follows the name, as in "Monster:201 100", and no "action" line is
            // written for it.
            note("text", nameOf(who) + " " + std::to_string(value));
            return;
        }
        note("action", nameOf(who) + " " + std::string(action) + " " + std::to_string(value));
    });
}

void FightPlayerStage::place(Livething& a, double x, double z) {
    const engine::Vector3 p{x, kGround, z};
    // Actor and body each hold a position; setting both keeps effects attached to the nodes in
    // line with the actor.
    a.setPosition(p);
    if (a.getBodyNode()) {
        a.getBodyNode()->setPosition(p);
    }
}

void FightPlayerStage::remove(const Livething& a) {
    // The body is held before the actor leaves the scene, because the reference may no longer be
    // valid after removeThing().
    std::shared_ptr<engine::Node> body = a.getBodyNode();
    module<SceneManager>().removeThing(a.getClientID());
    if (body) {
        body->removeFromParent();
    }
}

// Does nothing when no such actor is in the scene.
void FightPlayerStage::remove(int64_t id, LivethingConst::LivethingType type) {
    if (Livething* a = find(id, type)) {
        remove(*a);
    }
}

Livething* FightPlayerStage::find(int64_t id, LivethingConst::LivethingType type) const {
    return const_cast<FightPlayerStage*>(this)->module<SceneManager>().getLivethingByID(id, type);
}

std::string FightPlayerStage::nameOf(const Livething& a) {
    return typeName(a.getType()) + ":" + std::to_string(a.getID());
}

std::shared_ptr<engine::Node> FightPlayerStage::node(Livething& a, const std::string& name, const engine::Vector3& at) {
    auto n = engine::Node::create(name);
    n->setPosition(at);
    // As a child of the body the node follows later place() calls. The actor needs its body
    // already, which watch() provides.
    a.getBodyNode()->addChild(n);
    return n;
}

void FightPlayerStage::weapons(Livething& a, int64_t right, int64_t left) {
    a.getVo().setShowWeaponModelIds(right, left);
}

void FightPlayerStage::mount(Livething& a, bool riding) {
    a.setUpHorse(riding);
    if (a.isRole()) {
        module<RoleManager>().getRoleBaseVo().setUpHorse(riding);
    }
}

// Throws for an actor without a player record, so a wrong set-up stops the test instead of passing
// unnoticed.
void FightPlayerStage::career(Livething& a, int c) {
    auto* player = dynamic_cast<PlayerLivethingVo*>(&a.getVo());
    if (!player) {
        throw std::runtime_error(nameOf(a) + " has no career");
    }
    player->setCareer(c);
}

void FightPlayerStage::combo(int c, std::vector<int64_t> skillIds) {
    module<SkillManager>().setNormalSkillIdList(c, std::move(skillIds));
}

void FightPlayerStage::hitDelay(int64_t skillId, FightPlayerParams::HitDelayRow row) {
    module<FightPlayerParams>().HitDelay[skillId] = row;
}

// The first call creates the component and later calls return the same one, so settings made on it
// persist.
MakeUpMacheComponent& FightPlayerStage::machine(Livething& a) {
    if (!a.getMakeUpMacheComponent()) {
        a.setMakeUpMacheComponent(std::make_shared<MakeUpMacheComponent>());
    }
    return *a.getMakeUpMacheComponent();
}

void FightPlayerStage::land(Livething& a, bool broken) { a.finishJumpCut(broken); }

// The reference cast throws std::bad_cast for an actor that is no monster, as in modelScale();
// overState() returns nothing instead.
void FightPlayerStage::behavior(Livething& monster, LivethingConst::MonsterBehaviorState state) {
    dynamic_cast<MonsterLivethingVo&>(monster.getVo()).setBehaviorState(state);
}

std::optional<LivethingConst::MonsterBehaviorState> FightPlayerStage::overState(const Livething& monster) const {
    const auto* vo = dynamic_cast<const MonsterLivethingVo*>(&monster.getVo());
    return vo ? vo->getOverState() : std::nullopt;
}

void FightPlayerStage::modelScale(Livething& monster, double scale) {
    dynamic_cast<MonsterLivethingVo&>(monster.getVo()).setModelScale(scale);
}

void FightPlayerStage::whirlwind(Livething& a, bool on) {
    if (a.isRole()) {
        module<RoleProxy>().setWhirlWindState(on);
        return;
    }
    a.getVo().setWhirlWindState(on);
}

// Defaults are filled in before the edit runs, so the edit can replace any of them, the id
// included. The fight name is copied beforehand: renaming only the base record leaves the fight
// record as "skill 7" for id 7.
void FightPlayerStage::skill(int64_t id, const SkillEdit& edit) {
    SkillBaseVo::Data base;
    base.tid = id;
    base.name = "skill " + std::to_string(id);
    FightSkillVo::Data fight;
    fight.tid = id;
    fight.name = base.name;
    if (edit) {
        edit(base, fight);
    }
    SkillManager& skills = module<SkillManager>();
    skills.addSkillBaseVo(base);
    // The same data is added under both values of the flag, so either kind of lookup finds the
    // skill as edited.
    skills.addFightSkillVo(fight, false);
    skills.addFightSkillVo(fight, true);
}

// Replaces the script: values not yet drawn from an earlier one are dropped.
void FightPlayerStage::script(std::vector<int64_t> draws) { mDraws.assign(draws.begin(), draws.end()); }

void FightPlayerStage::refuseEffects(bool refuse) { module<FightEffectManager>().setEffectCanPlay(!refuse); }

// Looks at every request since the stage was built; clearing the trace does not reset this.
size_t FightPlayerStage::openRequests() const {
    return std::count_if(mRequests.begin(), mRequests.end(), [](const auto& r) { return !r->getIsEnd(); });
}

int64_t FightPlayerStage::now() { return game().getTimer(); }

FightManager& FightPlayerStage::fightManager() { return module<FightManager>(); }

// The pools are checked before the clock, so a player returned in the very last frame still gives
// true, and with nobody out no frame runs. The default of 40 seconds allows 40,000 ms of game
// time.
bool FightPlayerStage::runUntilFree(double maxSeconds) {
    const int64_t end = now() + static_cast<int64_t>(maxSeconds * 1000);
    while (fightManager().inUsePlayerCount() > 0) {
        if (now() >= end) {
            return false;
        }
        frames(1);
    }
    return true;
}

size_t FightPlayerStage::actorListenerCount() const {
    size_t n = 0;
    auto& scene = const_cast<FightPlayerStage*>(this)->module<SceneManager>();
    for (auto type : {LivethingConst::Player, LivethingConst::Pet, LivethingConst::Monster, LivethingConst::SummoBoss,
                      LivethingConst::RolePet, LivethingConst::Npc, LivethingConst::Device}) {
        for (const auto& [id, a] : scene.getSceneObjectDic(type)) {
            // Listeners on the actor and on its record are added up, so one left on either shows
            // in the sum.
            n += a->listenerCount() + a->getVo().listenerCount();
        }
    }
    return n;
}

// Collects pending sounds first, so a reader sees those played since the last frame, and clearing
// through this reference does not let them turn up later.
FightTrace& FightPlayerStage::trace() {
    takeSounds();
    return mTrace;
}

// Pending sounds are written first, so a sound played before this event also stands before it.
// Without a game there is no clock, and the line gets time 0.
void FightPlayerStage::note(std::string kind, std::string text) {
    takeSounds();
    mTrace.add(ctx().hasGame() ? now() : 0, std::move(kind), std::move(text));
}

void FightPlayerStage::frame() {
    // What was played between frames carries the time it was played at.
    takeSounds();
    ClientFixture::frame();
    // Picks up sounds that no later note() in the frame has collected, at the time the clock shows
    // after it.
    takeSounds();
}

void FightPlayerStage::takeSounds() {
    if (!ctx().hasGame()) {
        return;
    }
    for (const engine::PlayRecord& r : engine().audio().history()) {
        // The whole history is read each time and the order number skips what is already traced:
        // after 4, the records 4, 5, 6 add only 5 and 6. This relies on the order rising through
        // the history.
        if (r.order > mLastSound) {
            mLastSound = r.order;
            // Adds to the trace directly, because note() calls this method itself.
            mTrace.add(now(), "sound", r.path);
        }
    }
}
