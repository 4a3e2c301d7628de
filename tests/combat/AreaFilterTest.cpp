/*
 * Checks which scene objects a skill's area picks, and how its radius and distance follow from the
 * caster's body. Each case registers skill records under small ids, places monsters around the
 * role and asks the fight utilities for the filtered list. The role stands at the origin facing
 * +z, so a positive z is ahead, a negative one behind and +x to the right. Positions are chosen so
 * that a wrong centre, direction or box changes who is listed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "combat/ArenaSupport.h"

namespace {

using engine::Vector3;
using SkillConst::AreaType;
using SkillConst::CalcCenterType;

struct Areas : Arena {
    // Base and fight record must share the id, as the filter is asked by that id alone. The result
    // type is fixed to Enemy, so the caster and its friends are not wanted in the lists.
    void area(int64_t id, AreaType type, double radius, CalcCenterType centre = CalcCenterType::Caster) {
        SkillBaseVo::Data base;
        base.tid = id;
        base.resultType = SkillConst::ResultType::Enemy;
        FightSkillVo::Data fight;
        fight.tid = id;
        fight.areaType = type;
        fight.radius = radius;
        fight.center = centre;
        skill(base, fight);
    }
    // Keeps the filter's order and any repeats, so that a target listed twice stays visible to the
    // count. Without a direction or point the filter works from the caster's own facing.
    std::vector<int64_t> ids(int64_t skillId, const Livething& caster, std::optional<Vector3> dir = std::nullopt,
                             std::optional<Vector3> point = std::nullopt) {
        std::vector<int64_t> out;
        for (const auto& e : fu().getSkillFilterList(skillId, caster, dir, point)) {
            out.push_back(e.id);
        }
        return out;
    }
};

// Gives 0 for a missed target, 1 for a hit and more if overlapping boxes listed it repeatedly.
size_t count(const std::vector<int64_t>& ids, const Livething& t) {
    return static_cast<size_t>(std::count(ids.begin(), ids.end(), t.getClientID()));
}

} // namespace

TEST(AreaFilters, TheOwnCellBoxJoinsEveryCasterCentredAreaButTheCircle) {
    Areas t;
    // Inside the caster's own cell (25 to either side) but beyond a 10 radius; behind it.
    Livething& close = t.monster(701, {0, 0, -20}, 0);
    // The monster is 20 behind the caster. The plain circle of radius 10 misses it; Circle2 with
    // the same radius and the forward fan get it only through the own-cell box.
    t.area(1, AreaType::Circle, 10);
    t.area(2, AreaType::Circle2, 10);
    t.area(3, AreaType::Sector_90, 300);
    t.area(4, AreaType::Rect_3_40_3, 300);
    EXPECT_EQ(count(t.ids(1, *t.role), close), 0u) << "one cylinder and no own-cell box";
    EXPECT_EQ(count(t.ids(2, *t.role), close), 1u);
    EXPECT_EQ(count(t.ids(3, *t.role), close), 1u) << "a fan ahead also hits what stands on the caster's cell";
    // This one stands 100 ahead, within the 300 radius, and the first is still in the own cell.
    // The list is empty all the same, so this type is a second exception besides the circle.
    t.monster(702, {0, 0, 100});
    EXPECT_TRUE(t.ids(4, *t.role).empty()) << "neither a main query nor the own-cell box";
}

TEST(AreaFilters, ATargetCentredCircleWithoutPointIsCentredAhead) {
    Areas t;
    // A circle of 100 around the caster would hold the monster at -50 and miss the one at 180. The
    // opposite result shows that the centre has moved forward.
    t.area(5, AreaType::Circle, 100, CalcCenterType::Target);
    Livething& ahead = t.monster(703, {0, 0, 180}, 5);
    Livething& behind = t.monster(704, {0, 0, -50}, 5);
    const auto ids = t.ids(5, *t.role);
    EXPECT_EQ(count(ids, ahead), 1u);
    EXPECT_EQ(count(ids, behind), 0u);
    EXPECT_EQ(count(ids, *t.role), 0u) << "the caster stands inside its own area and is still left out";
    const auto entries = t.fu().getSkillFilterList(5, *t.role);
    ASSERT_EQ(entries.size(), 1u);
    // The distance is measured from the caster, not from the shifted centre.
    EXPECT_DOUBLE_EQ(entries[0].dis, 180);
    EXPECT_FALSE(entries[0].isFriend);
}

TEST(AreaFilters, ADoubleRectangleFindsBothSidesAndListsEachOnce) {
    Areas t;
    t.area(6, AreaType::Double_Rect_5, 300);
    Livething& front = t.monster(705, {0, 0, 200});
    Livething& back = t.monster(706, {0, 0, -200});
    // Stands 10 to the side of the caster, where the forward box, the backward box and the own
    // cell overlap, so it would come up three times without merging.
    Livething& both = t.monster(707, {10, 0, 0});
    Livething& wide = t.monster(708, {400, 0, 0});
    const auto ids = t.ids(6, *t.role);
    EXPECT_EQ(count(ids, front), 1u);
    EXPECT_EQ(count(ids, back), 1u);
    EXPECT_EQ(count(ids, both), 1u) << "in both boxes and the own cell";
    EXPECT_EQ(count(ids, wide), 0u);
    // The total also catches a repeat or a stray entry that the single counts would not name.
    EXPECT_EQ(ids.size(), 3u);
}

TEST(AreaFilters, SideFansTurnTheDirection) {
    Areas t;
    t.area(7, AreaType::Right_Sector_90, 300);
    t.area(8, AreaType::Left_Sector_90, 300);
    Livething& right = t.monster(709, {200, 0, 0});
    Livething& left = t.monster(710, {-200, 0, 0});
    // No direction is passed, so both fans turn away from the same facing: the right one toward
    // +x, the left one toward -x.
    EXPECT_EQ(count(t.ids(7, *t.role), right), 1u);
    EXPECT_EQ(count(t.ids(7, *t.role), left), 0u);
    EXPECT_EQ(count(t.ids(8, *t.role), left), 1u);
}

TEST(AreaFilters, RadiiAndDistancesFollowTheBody) {
    Areas t;
    t.own().setModelScale(2);
    t.own().setBodyRadius(4);
    struct Case {
        SkillConst::ArmorChangeCalcType kind;
        CalcCenterType centre;
        double radius;
        double distance;
    };
    using K = SkillConst::ArmorChangeCalcType;
    int64_t id = 100;
    // Every record starts with radius 10 and distance 30, on a body of scale 2. The adding kind
    // raises both by 2, to 12 and 32; the scaling kind doubles them, to 20 and 60. In the
    // caster-centred row both stay as recorded.
    for (const Case& c : {Case{K::DisAddCalcAdd, CalcCenterType::Target, 12, 32},
                          Case{K::DisScaleCalcScale, CalcCenterType::Target, 20, 60},
                          Case{K::DisScaleCalcAdd, CalcCenterType::Caster, 10, 30}}) {
        FightSkillVo::Data fight;
        // Incremented before use, so the first record gets 101, the one asked for again at the
        // end.
        fight.tid = ++id;
        fight.radius = 10;
        fight.distance = 30;
        fight.center = c.centre;
        fight.armorChangeCalcType = c.kind;
        t.skills().addFightSkillVo(fight, true);
        EXPECT_DOUBLE_EQ(t.fu().calcSkillCalcRadius(t.own(), *t.skills().getFightSkillVo(id, true)), c.radius);
        EXPECT_DOUBLE_EQ(t.fu().calcSkillDistance(t.own(), id), c.distance);
    }
    EXPECT_EQ(t.fu().calcSkillDistance(t.own(), 999), 0) << "no record";
    t.own().setModelScale(0);
    EXPECT_DOUBLE_EQ(t.fu().calcSkillDistance(t.own(), 101), 30) << "scale 0 counts as 1";
}

TEST(AreaFilters, APetsRectangleRunsTowardTheFarPointBesideTheLocalPlayer) {
    Areas t;
    t.area(9, AreaType::Rect_3, 300);
    auto vo = std::make_unique<LivethingVo>(801, LivethingConst::Pet);
    vo->setPosition({1000, 0, 0});
    Livething& pet = t.scene().addSceneObjectData(std::move(vo), LivethingConst::Pet);
    pet.setDirection({0, 0, 1});
    // Straight ahead of the pet and within 300, so a box along the pet's own facing would hit it.
    Livething& aheadOfPet = t.monster(711, {1000, 0, 200});
    // The box leads from the pet at x 1000 to the point 300 ahead of the player, x 0 and z 300.
    // Its middle is x 500 and z 150, exactly here.
    Livething& onTheLine = t.monster(712, {500, 0, 150});
    const auto ids = t.ids(9, pet);
    EXPECT_EQ(count(ids, aheadOfPet), 0u);
    EXPECT_EQ(count(ids, onTheLine), 1u) << "the box runs from the pet to 300 ahead of the player";
}

TEST(AreaFilters, AZeroDirectionOrACoincidentPointFallsBackToTheFacing) {
    Areas t;
    t.area(10, AreaType::Sector_90, 300);
    Livething& ahead = t.monster(713, {0, 0, 200});
    Livething& close = t.monster(714, {0, 0, -20}, 0);
    // The direction has no length and the point lies on the caster, so neither yields a heading.
    // Normalising them would divide by zero, which is why each distance is also checked to be
    // finite.
    const auto entries = t.fu().getSkillFilterList(10, *t.role, Vector3{0, 0, 0}, Vector3{0, 0, 0});
    std::vector<int64_t> ids;
    for (const auto& e : entries) {
        EXPECT_TRUE(std::isfinite(e.dis));
        ids.push_back(e.id);
    }
    EXPECT_EQ(count(ids, ahead), 1u);
    EXPECT_EQ(count(ids, close), 1u);
    EXPECT_TRUE(t.fu().getSkillFilterList(999, *t.role).empty()) << "no fight record";
}
