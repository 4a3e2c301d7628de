/*
 * Checks the two growth lines, armour pieces and shields, against their config tables and against
 * the pieces and shields a player owns. A test sets the owned state with setPiece or
 * setGrowShieldVo, passes the bag's contents as a callable that maps an item id to a count, and
 * asks whether a rise is possible, what is in force or what the attributes add up to. Both lines
 * follow the same rule: the star caps the level, and a rise needs both room under the cap and
 * enough material.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/growArmor/GrowArmorManager.h"
#include "game/growShield/GrowShieldManager.h"
#include "support/client/ClientFixture.h"

namespace {

using Part = GrowArmorManager::PartType;

// What the bag holds, as the callers pass the bag's counts.
struct Held {
    std::map<int64_t, int64_t> counts;
    // Looks the id up with find, because operator[] would insert a zero entry and cannot be called
    // in a const method. An item not listed counts as 0.
    int64_t operator()(int64_t tid) const {
        auto it = counts.find(tid);
        return it == counts.end() ? 0 : it->second;
    }
};
// Plenty of every level-up and star item of both lines.
Held plenty() {
    Held h;
    h.counts = {{1000106, 99}, {1000105, 99}};
    for (int64_t i = 1; i <= 8; ++i) {
        h.counts[1060100 + i] = 9;
        h.counts[1050000 + i] = 9;
    }
    return h;
}

struct GrowthTables : ::testing::Test {
    ClientFixture app{Start::Loaded};
    GrowArmorManager& armour() { return app.module<GrowArmorManager>(); }
    GrowShieldManager& shields() { return app.module<GrowShieldManager>(); }
};

TEST_F(GrowthTables, ArmourRowsAreFoundUnderTheirCompositeKeys) {
    ASSERT_NE(armour().getSkinLvVo(108, 100), nullptr);
    EXPECT_EQ(armour().getSkinLvVo(108, 100)->lv, 100);
    EXPECT_EQ(armour().getSkinLvVo(108, 100)->count, 5);
    // The list is compared in order, so the attributes must come out in the sequence given here.
    EXPECT_EQ(armour().getSkinLvVo(101, 1)->attr, (GrowArmorManager::AttrList{{103, 16}, {104, 16}, {111, 5}}));
    ASSERT_NE(armour().getArmorStarBaseVoByTidAndStar(104, 3), nullptr);
    EXPECT_EQ(armour().getArmorStarBaseVoByTidAndStar(104, 3)->star, 3);
    // Star 3 caps the level at 60, which is 20 levels a star.
    EXPECT_EQ(armour().getArmorStarBaseVoByTidAndStar(104, 3)->canMaxLimit, 60);
    EXPECT_EQ(armour().getArmorStarBaseVoByTidAndStar(101, 0), nullptr);
    EXPECT_EQ(armour().getSkinLvVo(101, 0), nullptr);
    EXPECT_EQ(armour().getSkinLvVo(109, 1), nullptr);
    ASSERT_NE(armour().getTalentVo(20, 20), nullptr);
    EXPECT_EQ(armour().getTalentVo(20, 20)->cost, 40);
    // Each slot holds exactly its piece, with the landed names.
    for (int p = 1; p <= 8; ++p) {
        const auto* base = armour().getBaseVoByParts(static_cast<Part>(p));
        ASSERT_NE(base, nullptr) << p;
        // Slots count from 1 and piece ids from 101, so the slot number is the last digit of the
        // id.
        EXPECT_EQ(base->getTid(), 100 + p);
    }
    EXPECT_EQ(armour().getBaseVoByParts(Part::Head)->getName(), "信仰之盔");
    EXPECT_EQ(armour().getBaseVoByParts(static_cast<Part>(9)), nullptr);
}

TEST_F(GrowthTables, APieceRisesWithinItsStarsCapAndTheTopsEndIt) {
    const Held held = plenty();
    struct Case {
        int64_t level;
        int star;
        bool lvUp;
        bool starUp;
    };
    // The cap is 20 * star. Level 20 is stuck at star 1 but free at star 2, whose cap is 40. A
    // star can be gained below the cap as well, as 19 at star 1 shows, and star 5 ends the stars
    // while levels go on to 100.
    const Case cases[] = {
        {20, 1, false, true}, // cap 20 at star 1 even with material
        {19, 1, true, true},  {20, 2, true, true},   {39, 2, true, true}, {40, 2, false, true},
        {99, 5, true, false}, {100, 5, false, false}, // nothing beyond level 100 or star 5
    };
    for (const Case& c : cases) {
        armour().setPiece(Part::LeftShoulder, c.level, c.star);
        EXPECT_EQ(armour().getIsCanLvUpByParts(Part::LeftShoulder, held), c.lvUp) << c.level << " " << c.star;
        EXPECT_EQ(armour().getIsCanStarUpByParts(Part::LeftShoulder, held), c.starUp) << c.level << " " << c.star;
    }
    // The price: `count` of the current level's material, the star row's cost of the star item.
    armour().setPiece(Part::LeftShoulder, 30, 2);
    EXPECT_FALSE(armour().getIsCanLvUpByParts(Part::LeftShoulder, Held{{{1000106, 1}}})) << "level 30 takes 2";
    EXPECT_TRUE(armour().getIsCanLvUpByParts(Part::LeftShoulder, Held{{{1000106, 2}}}));
    // The left shoulder is slot 3, piece 103, so its star item is 1060103; 1060104 belongs to
    // piece 104.
    EXPECT_FALSE(armour().getIsCanStarUpByParts(Part::LeftShoulder, Held{{{1060104, 1}}})) << "another piece's item";
    // The result maps the slot to the level it would reach: slot 3 stands at 30 and can go to 31.
    // Unowned slots are left out even though the bag has plenty.
    EXPECT_EQ(armour().computeCanLvUpIdDic(held), (std::map<int64_t, int64_t>{{3, 31}}));
    // Not owned: nothing rises; activation wants the piece's own item.
    EXPECT_FALSE(armour().getIsCanLvUpByParts(Part::Head, held));
    EXPECT_FALSE(armour().getIsCanActiveByParts(Part::Head, held));
    EXPECT_TRUE(armour().getIsCanActiveByParts(Part::Head, Held{{{1060001, 1}}}));
    EXPECT_FALSE(armour().getIsCanActiveByParts(Part::LeftShoulder, Held{{{1060003, 1}}})) << "owned";
}

TEST_F(GrowthTables, TheMainSkillInForceIsTheLastStepReached) {
    struct Case {
        int64_t armorLv;
        int64_t inForce;   // 0: none
        int64_t nextNeed;  // 0: none
    };
    // Step 1 needs armour level 1, step 2 needs 10, step 3 needs 20, and step 11 needs 100. Level
    // 19 is therefore still in step 2 with 20 as the next need, and level 100 has no next step.
    // The in-force column holds the step number, but the next column holds the level needed.
    const Case cases[] = {{0, 0, 1}, {1, 1, 10}, {9, 1, 10}, {10, 2, 20}, {19, 2, 20}, {99, 10, 100}, {100, 11, 0}};
    for (const Case& c : cases) {
        const auto* now = armour().getLvSkillBaseVoByLv(c.armorLv);
        const auto* next = armour().getNextLvSkillBaseVoByLv(c.armorLv);
        EXPECT_EQ(now ? now->getLv() : 0, c.inForce) << c.armorLv;
        EXPECT_EQ(next ? next->getNeedArmorLv() : 0, c.nextNeed) << c.armorLv;
    }
    // Armour level 9 uses the text of step 1, and the 15 takes the place of {0}.
    const std::string dec = armour().getMainSkillDec(9, 15, 60);
    EXPECT_NE(dec.find("15"), std::string::npos) << dec;
    EXPECT_EQ(dec.find("{0}"), std::string::npos) << dec;
    // No step is in force at level 0, so there is no text to fill in and the result is empty.
    EXPECT_EQ(armour().getMainSkillDec(0, 15, 60), "");
}

TEST(GrowthTablesText, AMainSkillTextWithoutPlaceholdersShowsUnchanged) {
    // The options put a one-row table in place of the skill file before the client loads. The
    // shared fixture has already loaded its tables by the time a test body runs, so this test
    // builds its own client. Level 5 falls on the single row, which needs level 1.
    FixtureOptions o;
    o.files = {{"config/grow_armor_main_skill.tbl",
                "return { [1] = { lv = 1, need_armor_lv = 1, dec = \"<font color='#f1d593'>不变</font>\", "
                "next_dec = \"\", curVal = {}, nextVal = {} } }"}};
    ClientFixture app{o, Start::Loaded};
    EXPECT_EQ(app.module<GrowArmorManager>().getMainSkillDec(5, 15, 60), "<font color='#f1d593'>不变</font>");
}

TEST_F(GrowthTables, SkillTextsAndTalentConditions) {
    // Piece skill texts exist for stars 1 to 5; 0 and 6 are just outside.
    EXPECT_EQ(armour().getPieceSkillDec(101, 0), std::nullopt);
    EXPECT_EQ(armour().getPieceSkillDec(101, 6), std::nullopt);
    EXPECT_TRUE(armour().getPieceSkillDec(101, 5).has_value());
    // Piece 101's texts are the row of its `skill_id`, not of its star rows' skill.
    EXPECT_EQ(armour().getPieceSkillDec(101, 1), armour().getSkillDec(13103, 1));
    EXPECT_TRUE(armour().getSkillDec(4004, 20).has_value());

    std::map<int64_t, int64_t> bought;
    // Captures bought by reference, so later purchases show at once. The count check keeps the
    // lookup from adding unbought sites to the map.
    auto held = [&](int64_t site) { return bought.count(site) ? bought[site] : 0; };
    EXPECT_TRUE(armour().getIsTalentUnlocked(1, 1, held)) << "site 1 level 1 needs nothing";
    EXPECT_FALSE(armour().getIsTalentUnlocked(1, 2, held));
    bought[1] = 1;
    EXPECT_TRUE(armour().getIsTalentUnlocked(1, 2, held));
    // Site 1 standing at 1 does not help site 20. Level 20 there opens once site 20 itself stands
    // at 19, just as level 2 of site 1 opened at 1.
    EXPECT_FALSE(armour().getIsTalentUnlocked(20, 20, held));
    bought[20] = 19;
    EXPECT_TRUE(armour().getIsTalentUnlocked(20, 20, held));
    EXPECT_FALSE(armour().getIsTalentUnlocked(1, 21, held)) << "no such row: cannot";
}

// Totals of the current rows only, plain and special apart, summed by attribute id.
TEST_F(GrowthTables, ArmourAttributesSumTheCurrentRowsOfThePiecesAndTheLevel) {
    armour().setPiece(Part::Head, 1, 1);
    armour().setPiece(Part::RightLeg, 100, 5);
    const GrowArmorManager::AttrSums sums = armour().getAttrSums(1);
    // The terms are written out by source. The 16 and 5 are the level 1 row of piece 101 checked
    // earlier, 1600 and 500 come from the level 100 row, and the last term in 102 to 105 belongs
    // to the level passed as 1. Rows passed on the way to level 100 or star 5 add nothing.
    const std::map<int64_t, int64_t> plain{
        {102, 18000 + 126000 + 1200}, {103, 16 + 1600 + 360 + 2520 + 30}, {104, 16 + 1600 + 180 + 1260 + 20},
        {105, 180 + 1260 + 20},       {111, 5 + 500}};
    EXPECT_EQ(sums.plain, plain);
    EXPECT_EQ(sums.special, (std::map<int64_t, int64_t>{{204, 1500}, {318, 700}, {320, 100}}));
}

TEST_F(GrowthTables, TheShowcaseEffectComesFromTheStarRow) {
    // An unowned piece answers with a default PartEffect, so callers get a value and not a
    // failure.
    EXPECT_EQ(armour().playSingleModelEffect(Part::Head), GrowArmorManager::PartEffect{});
    armour().setPiece(Part::Head, 10, 2);
    const auto star = armour().getArmorStarBaseVoByTidAndStar(101, 2);
    EXPECT_EQ(armour().playSingleModelEffect(Part::Head), star->effect);
    EXPECT_EQ(star->effect.nodeName, "Bip001 Head");
    armour().setPiece(Part::Body, 1, 1);
    EXPECT_EQ(armour().playSingleModelEffect(Part::Body).nodeName, "Bip001 Spine1");
    armour().setPart(Part::Body, 1, {71, "Bip001 Spine"});
    // Body was set at star 1 just before, with a node of Bip001 Spine1; the effect given to
    // setPart now wins over that star row.
    EXPECT_EQ(armour().playSingleModelEffect(Part::Body), (GrowArmorManager::PartEffect{71, "Bip001 Spine"}))
        << "a handed-in effect answers";
}

TEST_F(GrowthTables, ShieldRowsAreFoundUnderTheirCompositeKeys) {
    ASSERT_NE(shields().getLevelVo(201, 1), nullptr);
    EXPECT_EQ(shields().getLevelVo(201, 1)->lv, 1);
    ASSERT_NE(shields().getStarVo(201, 5), nullptr);
    EXPECT_EQ(shields().getStarVo(201, 5)->canMaxLimit, 50);
    ASSERT_NE(shields().getLevelVo(101, 10), nullptr);
    EXPECT_EQ(shields().getLevelVo(101, 10)->attr, (GrowShieldManager::AttrList{{102, 10000}, {105, 200}, {110, 60}, {112, 60}}));
    // Special attributes live in their own list, and the sums keep them apart as well.
    EXPECT_EQ(shields().getLevelVo(101, 10)->speAttr, (GrowShieldManager::AttrList{{309, 100}}));
    EXPECT_EQ(shields().getLevelVo(101, 10)->material, (std::vector<KeyValueVo>{{1000105, 1}}));
    EXPECT_EQ(shields().getLevelVo(101, 51), nullptr);
    // Shield ids run 101 to 104 and 201 to 204, so 105 falls in the gap. Index 8 below is for 204,
    // the last of the eight.
    EXPECT_EQ(shields().getStarVo(105, 1), nullptr);
    ASSERT_NE(shields().getGrowShieldBaseVoByTid(204), nullptr);
    EXPECT_EQ(shields().getGrowShieldBaseVoByTid(204)->getIndex(), 8);
}

TEST_F(GrowthTables, StarRowsOf202To204AreDoubledAndCarry212) {
    for (int64_t tid : {101, 102, 103, 104, 201, 202, 203, 204}) {
        for (int64_t star = 1; star <= 5; ++star) {
            const auto* row = shields().getStarVo(tid, star);
            ASSERT_NE(row, nullptr) << tid << " " << star;
            const bool has212 = std::any_of(row->attr.begin(), row->attr.end(),
                                            [](const KeyValueVo& a) { return a.getKey() == 212; });
            EXPECT_EQ(has212, tid >= 202) << tid << " " << star;
            // Shield 101 is the yardstick at each star: 102, 103, 104 and 201 must equal it, while
            // 202 to 204 must have twice its first attribute.
            const auto* plain = shields().getStarVo(101, star);
            if (tid <= 201) {
                EXPECT_EQ(row->attr, plain->attr) << tid << " " << star;
                EXPECT_EQ(row->speAttr, plain->speAttr);
            } else {
                EXPECT_EQ(row->attr.front().getValue(), 2 * plain->attr.front().getValue());
            }
        }
    }
}

TEST_F(GrowthTables, AShieldRisesWithinItsStarsCapAndTheTopsEndIt) {
    const Held held = plenty();
    struct Case {
        int64_t level, star;
        bool lvUp, starUp;
    };
    // The shield cap is 10 * star, half the armour step: star 2 stops at 20, star 1 at 10 and star
    // 5 at 50, where nothing can rise any more.
    const Case cases[] = {{20, 2, false, true}, {19, 2, true, true}, {10, 1, false, true},
                          {49, 5, true, false}, {50, 5, false, false}};
    for (const Case& c : cases) {
        // The order here is id, star, level, while a case lists level before star. Swapping the
        // two would still compile.
        shields().setGrowShieldVo({202, c.star, c.level});
        EXPECT_EQ(shields().getIsCanLvUp(202, held), c.lvUp) << c.level << " " << c.star;
        EXPECT_EQ(shields().getIsCanStarUp(202, held), c.starUp) << c.level << " " << c.star;
    }
    shields().setGrowShieldVo({202, 3, 21});
    // The price grows with the level: the level 10 row of shield 101 asks for one 1000105, but
    // level 21 here takes two.
    EXPECT_FALSE(shields().getIsCanLvUp(202, Held{{{1000105, 1}}})) << "need_count 2";
    EXPECT_TRUE(shields().getIsCanLvUp(202, Held{{{1000105, 2}}}));
    EXPECT_FALSE(shields().getIsCanLvUp(203, held)) << "not owned";
    // Maps the shield id to its next level, 22 from 21. Only the owned shield appears.
    EXPECT_EQ(shields().computeCanLvUpData(held), (std::map<int64_t, int64_t>{{202, 22}}));
}

TEST_F(GrowthTables, AShieldsSkillTipFollowsItsStar) {
    const auto unowned = shields().getSkillTip(103);
    ASSERT_TRUE(unowned);
    EXPECT_EQ(unowned->skillId, 12103);
    EXPECT_EQ(unowned->level, 0);
    EXPECT_EQ(unowned->maxLevel, 5);
    EXPECT_EQ(unowned->curDec, "");
    EXPECT_NE(unowned->oneDec, "");
    // At level 0 the next text is the first level's, so an unowned shield already shows what it
    // would gain.
    EXPECT_EQ(unowned->nextDec, unowned->oneDec);
    EXPECT_EQ(unowned->maxDec, shields().getSkillDecByIdAndLv(12103, 5));
    shields().setGrowShieldVo({103, 5, 50});
    const auto top = shields().getSkillTip(103);
    // The skill level is the star, 5, and not the shield level, 50. At the top the current text
    // equals the last one and there is no next.
    EXPECT_EQ(top->level, 5);
    EXPECT_EQ(top->curDec, top->maxDec);
    EXPECT_EQ(top->nextDec, "");
    EXPECT_EQ(shields().getSkillTip(105), std::nullopt);
}

TEST_F(GrowthTables, ShieldAttributesSumTheCurrentRows) {
    shields().setGrowShieldVo({101, 1, 10});
    shields().setGrowShieldVo({204, 5, 50});
    const auto sums = shields().getAttrSums();
    // The 10000 is the level 10 row of shield 101 checked earlier. The 18000 is from its star row,
    // and the last two terms are from shield 204.
    EXPECT_EQ(sums.plain.at(102), 10000 + 18000 + 50000 + 252000);
    // The whole 700 comes from shield 204, since neither row of shield 101 in use carries
    // attribute 212.
    EXPECT_EQ(sums.plain.at(212), 700);
    // The 100 under 309 is the special attribute of shield 101 at level 10. Its level row has no
    // 226, so the 100 there comes from its star row.
    EXPECT_EQ(sums.special, (std::map<int64_t, int64_t>{{226, 100 + 1400}, {309, 100 + 750}}));
}

} // namespace
