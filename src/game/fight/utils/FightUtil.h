#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Forward.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/fight/utils/FightRules.h"

class FightSkillVo;
class Livething;
class LivethingVo;
class RoleManager;
class SceneManager;

// The combat rule book: who is hostile or friendly to the local player, what a skill may act
// on, which objects a skill's area covers, where a cast aims and where its caster moves, and
// when a hit knocks back or flings. It holds no state of its own: it reads the facts from the
// scene, the role, the skills, the cooldowns and the scene type, and asks `FightRules`.
class FightUtil {
public:
    static constexpr std::string_view kModuleName = "FightUtil";
    // The longest owner chain followed (a pet's owner, a summoned boss's, a monster's).
    static constexpr int kMaxOwnerLinks = 8;

    // One object a skill's area covers: `isFriend` is the entry's `friend`.
    struct FilterEntry {
        int64_t id = 0;
        double dis = 0;
        bool isFriend = false;
    };
    struct HitFlyPoint {
        engine::Vector3 point;
        double distance = 0;
        double height = 0;
    };

    explicit FightUtil(AppContext& ctx) : mCtx(ctx) {}

    // Whether a counter-attack is under way: installed by the fight's registration, since the
    // counter-attack state judges its targets by this rule book.
    std::function<bool()> isCounterattacking;

    // While a hold lives, the scene's and the player's facts are gathered once and kept: a
    // pass that judges many objects in one go (a target search) asks the scene type and the
    // role once, not per object. Holds nest; the facts go with the last one. Nothing a pass
    // does may change those facts while it holds them.
    class FactsHold {
    public:
        explicit FactsHold(const FightUtil& fu) : mFu(fu) { ++mFu.mHolds; }
        ~FactsHold() {
            if (--mFu.mHolds == 0) {
                mFu.mHeldScene.reset();
                mFu.mHeldPlayer.reset();
                mFu.mHeldScenes = nullptr;
                mFu.mHeldRoles = nullptr;
            }
        }
        FactsHold(const FactsHold&) = delete;
        FactsHold& operator=(const FactsHold&) = delete;

    private:
        const FightUtil& mFu;
    };

    bool isEnemyThing(const LivethingVo* vo) const;
    bool isFriendThing(const LivethingVo* vo) const;
    // Appends to `out`, in order, each of `things` that is alive, passes `keep` (when given)
    // and `isEnemyThing`: the facts of the scene and the player are gathered once for the list
    // (the radar judges every actor of a battle each tick).
    void appendEnemies(const std::vector<Livething*>& things, std::vector<Livething*>& out,
                       bool (*keep)(const LivethingVo&) = nullptr) const;
    bool checkIsTargetCanAttack(const Livething* actor, int64_t skillId, bool notice = false,
                                bool coolCheck = true) const;
    bool needToCancelTarget(const Livething* actor) const;
    bool checkRepeatClickSkillId(int64_t skillId) const;
    std::optional<int64_t> getSkillIdByTarget(const Livething* actor) const;

    std::vector<FilterEntry> getSkillFilterList(int64_t skillId, const Livething& caster,
                                                std::optional<engine::Vector3> direction = std::nullopt,
                                                std::optional<engine::Vector3> targetPoint = std::nullopt) const;
    std::vector<FilterEntry>& calcTargetList(std::vector<FilterEntry>& entries, const std::vector<int64_t>& ids,
                                             const Livething& caster) const;
    double calcSkillCalcRadius(const LivethingVo& caster, const FightSkillVo& skill) const;
    double calcSkillDistance(const LivethingVo& caster, int64_t skillId) const;

    double getSkillCheckRange(int64_t skillId, bool inner = false) const;
    bool sectorRangeHasSceneObject(const Livething* caster, double angle, double radius,
                                   const Livething* target = nullptr) const;
    bool isInNearsetRange(const Livething* caster, int64_t skillId, const Livething* target) const;
    engine::Vector3 getRoleMoveTargetPos(int64_t skillId, const Livething& caster,
                                         std::optional<engine::Vector3> direction, std::optional<double> offset,
                                         const Livething* target, bool movePoint) const;
    engine::Vector3 getRoleAttackTargetPos(int64_t skillId, const Livething& caster,
                                           std::optional<engine::Vector3> direction, std::optional<double> offset,
                                           const Livething* target) const;
    engine::Quaternion getAttackDirBySkillIndicator(std::optional<engine::Vector3> stick) const;
    bool checkCanPlayHitBackOrFly(int64_t skillId, const Livething* target = nullptr) const;
    bool checkCanPlayHitFly(int64_t skillId, const LivethingVo& target) const;
    std::optional<HitFlyPoint> getHitFlyPoint(int64_t skillId, std::optional<engine::Vector3> attackerPosition,
                                              const Livething& target) const;
    bool checkTargetCanFlyText(LivethingConst::LivethingType attackerType, const LivethingVo& target) const;

    // The facts the rules read, as gathered now (or as a hold keeps them).
    FightRules::SceneFacts sceneFacts() const;
    FightRules::PlayerFacts playerFacts() const;

private:
    // The facts a hold keeps, gathered into it on the first ask; only while a hold lives.
    const FightRules::SceneFacts& heldSceneFacts() const;
    const FightRules::PlayerFacts& heldPlayerFacts() const;
    FightRules::SceneFacts gatherSceneFacts() const;
    FightRules::PlayerFacts gatherPlayerFacts() const;
    // The object's facts into `f`, its owners' kept in `store` (whose elements stay in place);
    // `safeCells`: whether the rules may read the objects' safe cells (else left false).
    void objectFacts(const LivethingVo& vo, FightRules::ObjectFacts& f, std::deque<FightRules::ObjectFacts>& store,
                     const FightRules::SceneFacts& scene, bool safeCells, std::vector<const LivethingVo*>& chain) const;
    // An owner-less record's facts, read as the hostility rule asks for them.
    class RecordFacts;
    // Whether the record's facts take its owners' (a pet, a summoned boss, an owned monster).
    static bool followsOwners(const LivethingVo& vo);
    // The facts of the object's owners, kept in `store`, and whether the chain was cut.
    void followOwners(const LivethingVo& vo, FightRules::ObjectFacts& f, std::deque<FightRules::ObjectFacts>& store,
                      const FightRules::SceneFacts& scene, bool safeCells,
                      std::vector<const LivethingVo*>& chain) const;
    // The services the facts are read from, looked up once while a hold lives.
    const SceneManager& sceneService() const;
    const RoleManager& roleService() const;
    // One rule of hostility or friendship over the object's facts; the facts' storage is
    // reused from call to call (a target search asks per candidate).
    using Rule = bool (*)(const FightRules::SceneFacts&, const FightRules::PlayerFacts&,
                          const FightRules::ObjectFacts*);
    bool judge(const LivethingVo* vo, Rule rule) const;
    // The same with the facts in hand, the shared storage free (`mJudging` set by the caller).
    bool judgeHere(const LivethingVo& vo, Rule rule, const FightRules::SceneFacts& scene,
                   const FightRules::PlayerFacts& player, bool safeCells) const;
    // Marks a judgement under way for its scope.
    struct Busy {
        bool& flag;
        ~Busy() { flag = false; }
    };
    bool onSafeCell(const engine::Vector3& p) const;
    const FightSkillVo* fightSkill(int64_t skillId, const Livething* caster) const;
    engine::Vector3 onGround(engine::Vector3 p) const;

    AppContext& mCtx;
    mutable std::vector<int64_t> mIds;
    mutable int mHolds = 0;
    mutable std::optional<FightRules::SceneFacts> mHeldScene;
    mutable std::optional<FightRules::PlayerFacts> mHeldPlayer;
    mutable const SceneManager* mHeldScenes = nullptr;
    mutable const RoleManager* mHeldRoles = nullptr;
    mutable std::deque<FightRules::ObjectFacts> mFactsStore;
    mutable std::vector<const LivethingVo*> mFactsChain;
    mutable bool mJudging = false;
};
