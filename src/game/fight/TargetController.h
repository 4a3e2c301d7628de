#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/framework/Controller.h"
#include "engine/math/Vector3.h"
#include "game/fight/utils/FightUtil.h"
#include "game/scene/LivethingConst.h"
#include "game/skill/SkillConst.h"

class Livething;
class LivethingVo;
class SceneManager;

// Which object local combat acts on: the preferred target of a pressed skill, the nearest and
// farthest in a shape, the server's target list of a cast, the tab cycle, the nearest monster
// of given sub-types and the object the interact button acts on. It hears nothing; callers
// ask. Its one state is the tab list. The choices themselves are the static functions below,
// fed with what the scene answers; the query and candidate vectors are kept between calls so
// that a warm call allocates no scratch.
class TargetController : public Controller {
public:
    static constexpr std::string_view kModuleName = "TargetController";
    // The age (ms) after which the tab list is built again.
    static constexpr int64_t SortDelay = 10000;
    // The height difference within which the player may interact with an object.
    static constexpr double OffY = 100;
    // The nearest-object searches never return anything at this distance or farther.
    static constexpr double kSearchLimit = 10000;

    // One entry of the tab list: client id, distance from the player when sorted.
    struct SortEntry {
        int64_t id = 0;
        double dis = 0;
    };
    // One entry of a cast's target list: server id, distance from the caster, kind.
    struct TargetEntry {
        int64_t id = 0;
        double dis = 0;
        LivethingConst::LivethingType type = LivethingConst::Player;
    };
    // A candidate met in a query, in the query's order.
    struct Candidate {
        Livething* thing = nullptr;
        double dis = 0;
    };

    // ---- the choices

    enum class Preferred { None, Fan, Ring };
    // The fan target wins when it is nearer than the ring target by less than the rings' gap.
    static Preferred choosePreferred(std::optional<double> fanDis, std::optional<double> ringDis, double outer,
                                     double inner);
    struct NearFar {
        std::optional<size_t> nearest;
        std::optional<size_t> farthest;
    };
    // By strict comparison, so that of equal distances the first met stays; only distances
    // below `limit` count.
    static NearFar nearestAndFarthest(std::span<const Candidate> candidates,
                                      double limit = std::numeric_limits<double>::infinity());
    // Not friendly before friendly, not friendly by ascending distance, friendly ones equal.
    static bool targetSort(const FightUtil::FilterEntry& a, const FightUtil::FilterEntry& b);
    // One tab step over positions 1..size after `lastIndex`: the position taken (or none) and
    // the last position looked at, which becomes the next `lastIndex`.
    struct TabStep {
        std::optional<size_t> taken;
        size_t lastIndex = 0;
    };
    template <class Takes>
    static TabStep walkTab(size_t size, size_t lastIndex, Takes&& takes);
    static bool conformToOffY(const engine::Vector3& a, const engine::Vector3& b);

    // The interaction passes, in the order they are tried.
    enum class InteractPass { Npc, Collect, Device };
    // What one pass asks of an object; each pass reads its own fields.
    struct InteractFacts {
        bool active = false;
        // Horizontal distance from the player and the height difference to it.
        double dis = 0;
        double dy = 0;
        // NPC: its interaction radius and whether it talks.
        double radius = 0;
        bool talk = false;
        // Collectable: hostile by the rule book (may be gathered now), whether its gathering
        // skill has a fight record, that skill's cast distance and the body's volume.
        bool collect = false;
        bool dead = false;
        bool enemy = false;
        bool hasSkillRecord = false;
        double castDistance = 0;
        double volume = 0;
        // Device: its current state's data exists with an operation state other than 0.
        bool operable = false;
    };
    static bool canInteract(InteractPass pass, const InteractFacts& f);

    // ---- the operations

    explicit TargetController(AppContext& ctx);

    // The attacker is the player's own object when null.
    Livething* getNearestTarget(const Livething* attacker, int64_t skillId);
    Livething* calcNearestCanAtkTarget(const Livething* attacker, std::span<const int64_t> ids, int64_t skillId);
    // The nearest and the farthest attackable object; the radius defaults to the skill's area
    // radius, and without an angle (or with 0) only the cylinder is searched.
    std::pair<Livething*, Livething*> getTarget(const Livething* attacker, int64_t skillId,
                                                std::optional<double> radius = std::nullopt,
                                                std::optional<double> angle = std::nullopt);
    std::vector<TargetEntry> getTargetList(int64_t skillId, const Livething& attacker, const engine::Vector3& direction,
                                           const Livething* target, std::optional<engine::Vector3> targetPoint);

    // The next object of the tab cycle.
    Livething* getNearestLivething(SkillConst::FindTargetType findType = SkillConst::FindTargetType::All,
                                   bool hostileOnly = false);
    void sortLivething(SkillConst::FindTargetType findType = SkillConst::FindTargetType::All);
    // Appends the qualifying objects of one kind to the tab list.
    void pushToSortData(const std::map<int64_t, std::shared_ptr<Livething>>& things);
    // Every monster counts when the list is empty.
    Livething* getNearestMonsterBySubType(std::span<const LivethingConst::MonsterType> subTypes = {});
    Livething* getNearestInteractiveObj();

    // The tab list as it stands.
    const std::vector<SortEntry>& getSortData() const { return mSortData; }
    size_t getLastIndex() const { return mLastIndex; }

private:
    SceneManager& scene() const;
    const FightUtil& fightUtil() const;
    // Fills `mCandidates` with the attackable objects of `ids`, in their order.
    void collectAttackable(const Livething& attacker, std::span<const int64_t> ids, int64_t skillId, bool coolCheck);
    Livething* nearestOf(std::span<const Candidate> candidates) const;
    // Whether the selected target of a cast is not to be taken first (the player walks to it
    // only when it lies in reach of the move).
    bool ignoresTarget(int64_t skillId, const Livething& attacker, const Livething& target) const;
    bool canAct(const Livething* thing, int64_t skillId) const;
    InteractFacts interactFacts(const Livething& thing, const engine::Vector3& from) const;

    std::vector<SortEntry> mSortData;
    size_t mLastIndex = 0;
    // None before the first sort.
    std::optional<int64_t> mLastSortTime;
    // The kind the list was last built for: another kind builds it again.
    SkillConst::FindTargetType mSortType = SkillConst::FindTargetType::All;

    std::vector<int64_t> mIds;
    std::vector<Candidate> mCandidates;
    std::vector<Candidate> mFanCandidates;
};

template <class Takes>
TargetController::TabStep TargetController::walkTab(size_t size, size_t lastIndex, Takes&& takes) {
    if (size == 0) {
        return {std::nullopt, lastIndex};
    }
    if (lastIndex >= size) {
        lastIndex = 0;
    }
    // Past the end the walk wraps to the first position, looks at it and ends there.
    for (size_t pos = lastIndex + 1;; ++pos) {
        const bool wrapped = pos > size;
        if (wrapped) {
            pos = 1;
        }
        if (takes(pos)) {
            return {pos, pos};
        }
        if (wrapped) {
            return {std::nullopt, pos};
        }
    }
}
