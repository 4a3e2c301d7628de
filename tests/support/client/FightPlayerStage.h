#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/common/EventName.h"
#include "core/common/Lifetime.h"
#include "core/global/GlobalEventSet.h"
#include "engine/math/Vector3.h"
#include "game/fight/consts/FightPlayerParams.h"
#include "game/fight/model/vo/FightResultVo.h"
#include "game/scene/LivethingConst.h"
#include "game/skill/model/vo/FightSkillVo.h"
#include "game/skill/model/vo/SkillBaseVo.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"

class FightEffectManager;
class FightManager;
class MakeUpMacheComponent;
class FightPlayer;
class Livething;
class LivethingVo;
class SkillEffectRequestVo;
namespace engine {
class Node;
}

// One thing a presentation did, at the game clock's millisecond. Kinds: "request", "effect",
// "played", "projectile", "refused" (the effect layer), "sound", "text" (an actor's action
// "flyText", or what a test notes), "action" (an actor's), "bus", "pool", "draw".
struct TraceLine {
    int64_t ms = 0;
    std::string kind;
    std::string text;
    bool operator==(const TraceLine&) const = default;
};
std::ostream& operator<<(std::ostream& out, const TraceLine& line);

// Everything the stage saw, in order.
class FightTrace {
public:
    void add(int64_t ms, std::string kind, std::string text);
    const std::vector<TraceLine>& lines() const { return mLines; }
    std::vector<TraceLine> only(std::string_view kind) const;
    // The texts of the lines of a kind, in order.
    std::vector<std::string> texts(std::string_view kind) const;
    // Lines of the kind whose text starts with the prefix.
    size_t count(std::string_view kind, std::string_view textPrefix = {}) const;
    void clear() { mLines.clear(); }

private:
    std::vector<TraceLine> mLines;
};

// A weapon model record of the stage: its cast effects by normal-attack position (on foot,
// riding), hit effect, projectile and sound lists (names between commas).
struct WeaponRow {
    int64_t id = 0;
    std::vector<int64_t> atkEffects;
    std::vector<int64_t> rideAtkEffects;
    int64_t hitEffect = 0;
    int64_t flyEffect = 0;
    std::string atkAudio;
    std::string rideAtkAudio;
    std::string hitAudio;
};

// What a stage adds to its fixture resources.
struct StageOptions {
    // Rows added to the stage's effect table, in the table's syntax ("[7001] = {...},").
    std::string effectRows;
    // The weapon model table; without rows it has none.
    std::vector<WeaponRow> weapons;
    std::vector<std::pair<std::string, std::string>> files;
};

// `n` hit-point amounts {1, 100}, {1, 101}, ...: values that differ, so that a text shown twice
// is seen as such.
std::vector<std::pair<int, double>> hpAmounts(int n);

// Builds the record of one seen cast as the fight controller fills it.
class ResultBuilder {
public:
    // From where the caster stands now, aimed at its position, moving nowhere, with its weapons.
    ResultBuilder(int64_t skillId, const Livething& caster);
    ResultBuilder& from(double x, double z);
    ResultBuilder& aim(double x, double z);
    ResultBuilder& moveTo(double x, double z);
    // The main target (aimed at its position unless `aim` follows).
    ResultBuilder& target(const Livething& target);
    ResultBuilder& noTarget();
    // One struck actor with its hit points after the cast and its amounts {type, value}, the
    // index counting up from 1.
    ResultBuilder& hurt(const Livething& struck, int64_t hp, const std::vector<std::pair<int, double>>& amounts,
                        int moveType = 0, double moveX = 0, double moveZ = 0);
    std::shared_ptr<FightResultVo> build() const;
    FightResultVo& vo() { return *mVo; }

private:
    std::shared_ptr<FightResultVo> mVo;
};

// A loaded client set up to play skills: a scene on the hand-driven clock whose ground stands
// at `kGround`, the own role (id 1) at the origin, actors of every kind with hit shapes and
// body, chest and hit nodes, the real effect layer over the stage's effect table (with a switch
// that makes it refuse), skill records made to measure, the draws of R(a, b) scripted, and
// one trace of what the players did.
//
// Effect table: 1001-1009 once 0.5 s, 2001-2009 looping, 3001-3009 projectiles, the beams
// 10013, 10014, 10016, 10017, 10018 (looping, with the element "hit_001"). Every actor's model
// has a body (its root), a chest, hit nodes and feet ("foot <name>").
class FightPlayerStage : public ClientFixture {
public:
    static constexpr int64_t kRoleId = 1;
    static constexpr double kGround = 12.5;

    explicit FightPlayerStage(StageOptions options = {});
    ~FightPlayerStage() override;

    // ---- actors
    Livething& role();
    // A fresh actor of the kind (a player, monster, pet, summoned boss ...) standing at the
    // point on the ground, with 1,000 of 1,000 hit points and a volume of 50; one of the same
    // id and kind leaves first.
    Livething& actor(int64_t id, LivethingConst::LivethingType type, double x = 0, double z = 0);
    // A pet or summoned boss owned by the owner's record.
    Livething& ownedBy(int64_t id, LivethingConst::LivethingType type, const Livething& owner, double x = 0,
                       double z = 0);
    // Moves the actor and its nodes.
    void place(Livething& actor, double x, double z);
    // The actor leaves the scene.
    void remove(const Livething& actor);
    void remove(int64_t id, LivethingConst::LivethingType type);
    // Null when it is not in the scene.
    Livething* find(int64_t id, LivethingConst::LivethingType type) const;
    // "Monster:201" and so on.
    static std::string nameOf(const Livething& actor);
    // A named node of the actor's model ("fire_point_R", "fire_node", "hit_node" ...) at the
    // point relative to its feet; its name in the trace is the name given.
    std::shared_ptr<engine::Node> node(Livething& actor, const std::string& name, const engine::Vector3& at = {});
    // The weapon models shown in each hand (0: none), on the record (a result built after it
    // carries them).
    void weapons(Livething& actor, int64_t right, int64_t left);
    // The actor rides (or not): the actor's flag and, for the own role, its record's.
    void mount(Livething& actor, bool riding);
    // The actor's record is of the career (players and the own role).
    void career(Livething& actor, int career);
    // The normal-attack combo of a career, in position order.
    void combo(int career, std::vector<int64_t> skillIds);
    // A `HitDelay` row.
    void hitDelay(int64_t skillId, FightPlayerParams::HitDelayRow row);
    // The actor gets a machine component (kept on the actor); the one it has.
    MakeUpMacheComponent& machine(Livething& actor);
    // The jump under way ends now: landed, or broken.
    void land(Livething& actor, bool broken = false);
    // The actor's record enters or leaves the whirlwind state (the own role's through its proxy).
    void whirlwind(Livething& actor, bool on);
    // A monster's record enters the behaviour state; the over-state it shows (none for none,
    // or for an actor that is no monster).
    void behavior(Livething& monster, LivethingConst::MonsterBehaviorState state);
    std::optional<LivethingConst::MonsterBehaviorState> overState(const Livething& monster) const;
    // A monster's model scale.
    void modelScale(Livething& monster, double scale);

    // ---- records
    using SkillEdit = std::function<void(SkillBaseVo::Data&, FightSkillVo::Data&)>;
    // The skill's base record and its fight record (for every caster), as the edit leaves them.
    void skill(int64_t id, const SkillEdit& edit = {});
    ResultBuilder result(int64_t skillId, const Livething& caster) const { return ResultBuilder(skillId, caster); }

    // ---- draws: R(a, b) answers these in order, then a; each draw is traced.
    void script(std::vector<int64_t> draws);

    // ---- effects: while refusing, the layer makes no skill effect at all.
    void refuseEffects(bool refuse);
    // Requests made and not ended.
    size_t openRequests() const;

    // ---- the clock and the pools
    int64_t now();
    // Runs frames until no player is out of its pool; false when some still is after that
    // many seconds of game time.
    bool runUntilFree(double maxSeconds = 40);
    FightManager& fightManager();
    // Per instance: how often it was handed out and given back.
    struct Instance {
        int number = 0;
        int outs = 0;
        int backs = 0;
    };
    const std::map<const FightPlayer*, Instance>& instances() const { return mInstances; }
    // Counts afresh from here: for a test that runs several cases on one stage.
    void forgetInstances() { mInstances.clear(); }

    // ---- listeners left: on every actor and record in the scene now
    size_t actorListenerCount() const;

    // ---- the trace
    FightTrace& trace();
    void note(std::string kind, std::string text);
    template <class... A>
    void listen(const EventName<A...>& ev);

protected:
    void frame() override;

private:
    void watch(Livething& actor);
    void takeSounds();

    std::deque<int64_t> mDraws;
    FightTrace mTrace;
    BusRecorder mBusNames;
    std::vector<std::shared_ptr<SkillEffectRequestVo>> mRequests;
    std::map<const FightPlayer*, Instance> mInstances;
    uint64_t mLastSound = 0;
    std::vector<std::shared_ptr<Lifetime>> mEars;
};

template <class... A>
void FightPlayerStage::listen(const EventName<A...>& ev) {
    struct Ear : Lifetime {
        FightPlayerStage* stage = nullptr;
        std::string name;
        void on(const std::decay_t<A>&... args) {
            std::string line = name;
            ((line += ' ', line += busText(stage->mBusNames, args)), ...);
            stage->note("bus", std::move(line));
        }
    };
    auto ear = std::make_shared<Ear>();
    ear->stage = this;
    ear->name = std::string(ev.name());
    bus().addEventListener<&Ear::on>(ev, ear.get());
    mEars.push_back(std::move(ear));
}
