/*
 * Checks the number codes of equipment and drop ids, then the synthesis recipes built on them. The
 * first two tests use EquipIdCode alone; the rest start a client through SynthesisTables and
 * compare the config rows with what the managers return. The codes serve as a yardstick there: an
 * id is decoded and its position, career, colour and tier are matched against the row or a related
 * piece. The last test drives the item recipe tip through a series of calls in which each step
 * depends on the state left by the one before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "core/global/ConfigManager.h"
#include "game/props/EquipIdCode.h"
#include "game/props/model/PropsManager.h"
#include "game/synthesis/SynthesisConst.h"
#include "game/synthesis/model/SynthesisEquipUpQualityManager.h"
#include "game/synthesis/model/SynthesisManager.h"
#include "support/client/ClientFixture.h"

namespace {

namespace Id = EquipIdCode;
namespace Tab = SynthesisConst::TabType;

TEST(EquipIdCode, TheTwoLayoutsDecodeAndRefuseEachOther) {
    struct Case {
        int64_t id;
        std::optional<Id::BandCoded> band;
        std::optional<Id::StarCoded> star;
    };
    // The digits of 302150211 split as 3, position 02, career 1, colour 5, band 02, suffix 11.
    // Those of 368060308 split as 3, colour 6, star 8, tier 06, career 03, position 08. Tier isn't
    // written in a band code but follows from the band: 2 gives 0, 4 gives 1 and 14 gives 6.
    const Case cases[] = {
        {302150211, Id::BandCoded{2, 1, 5, 2, 0, 11}, std::nullopt},
        {301040420, Id::BandCoded{1, 0, 4, 4, 1, 20}, std::nullopt},
        {308351431, Id::BandCoded{8, 3, 5, 14, 6, 31}, std::nullopt},
        {368060308, std::nullopt, Id::StarCoded{6, 8, 6, 3, 8}},
        {364010102, std::nullopt, Id::StarCoded{6, 4, 1, 1, 2}},
        // no equipment: too short, band 00, position 12
        {2500201, std::nullopt, std::nullopt},
        {302150011, std::nullopt, std::nullopt},
        {312050211, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Id::decodeBand(c.id), c.band) << c.id;
        EXPECT_EQ(Id::decodeStar(c.id), c.star) << c.id;
        // Encoding must give back the same id. Tier isn't passed, since the band already fixes it.
        if (c.band) {
            EXPECT_EQ(Id::encodeBand(c.band->position, c.band->career, c.band->color, c.band->band, c.band->suffix), c.id);
        }
        if (c.star) {
            EXPECT_EQ(Id::encodeStar(c.star->color, c.star->star, c.star->tier, c.star->career, c.star->position), c.id);
        }
    }
}

TEST(EquipIdCode, DropIdsComposeAndSplit) {
    struct Case {
        int64_t id;
        Id::DropId drop;
        int64_t tier;
    };
    // 2764803 is 276000 x 10 + 4 x 1000 + 8 x 100 + 3, with position 8 and career 3 as the last
    // two parts. The tier is not a part of DropId; it comes from the base, which is the family.
    const Case cases[] = {
        {2500201, {250000, 0, 2, 1}, 0},
        {2510201, {251000, 0, 2, 1}, 1},
        {2500202, {250000, 0, 2, 2}, 0},
        {2764803, {276000, 4, 8, 3}, 6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Id::encodeDrop(c.drop), c.id);
        EXPECT_EQ(Id::decodeDrop(c.id), c.drop) << c.id;
        EXPECT_EQ(Id::tierOfFamily(c.drop.base), c.tier);
    }
    EXPECT_EQ(Id::decodeDrop(2500209), std::nullopt) << "career 9";
    // A nine-digit equipment id must not pass for a drop id, so the decoder can tell the two
    // apart.
    EXPECT_EQ(Id::decodeDrop(302150211), std::nullopt) << "an item id";
}

// GoogleTest builds a new fixture for each TEST_F, so each test has its own `app` to fetch
// managers from.
struct SynthesisTables : ::testing::Test {
    ClientFixture app{Start::Loaded};
    SynthesisManager& synthesis() { return app.module<SynthesisManager>(); }
};

TEST_F(SynthesisTables, DropIdsMapToTheirPieceAndAMissingOneToNone) {
    PropsManager& props = app.module<PropsManager>();
    // The pairs agree part by part: 2764803 has position 8, career 3 and tier 6, and so has
    // 308351431 with its band 14.
    const std::pair<int64_t, int64_t> design[] = {
        {2500201, 302120100}, {2510201, 302120300}, {2500202, 302220100}, {2764803, 308351431}};
    for (auto [drop, item] : design) {
        EXPECT_EQ(props.getItemByDropId(drop), item) << drop;
    }
    EXPECT_EQ(props.getItemByDropId(2500901), std::nullopt);
    // A look-up by key stays the position in the list.
    EXPECT_EQ(ConfigManager::getConfig("drop_mapping", 1).getInt("id"), 2500201);
    // The row exists but is filed under its position, so using the drop id as a key finds nothing
    // and the view tests false.
    EXPECT_FALSE(ConfigManager::getConfig("drop_mapping", 2500201));
}

// Every mapped piece has its drop id's position and career and its family's tier.
TEST_F(SynthesisTables, EveryDropRowMapsToAPieceOfItsPositionCareerAndTier) {
    size_t rows = 0;
    ConfigManager::forEachRow("drop_mapping", [&](const ConfigManager::RowKey&, const cfg::View& row) {
        ++rows;
        const auto drop = Id::decodeDrop(row.getInt("id"));
        const auto piece = Id::decodeBand(row.getInt("item"));
        // A fatal assertion leaves just this lambda, so the remaining rows are still visited. It
        // also guards the dereferences below.
        ASSERT_TRUE(drop && piece) << row.getInt("id");
        EXPECT_EQ(piece->position, drop->position) << row.getInt("id");
        EXPECT_EQ(piece->career, drop->career) << row.getInt("id");
        EXPECT_EQ(piece->tier, Id::tierOfFamily(drop->base)) << row.getInt("id");
    });
    // Keeps the test from passing on an empty table and asks for more rows than the four pairs
    // listed in the test above.
    EXPECT_GT(rows, 4u);
}

// The equipment tables write {consume, num}, the others {tid, number}: each read with its own
// reader finds the materials, with the other's nothing.
TEST_F(SynthesisTables, EachConsumeSpellingIsReadByItsOwnReader) {
    using namespace SynthesisConsume;
    cfg::View upStar = ConfigManager::getConfig("compose_equip_cfg", 368060308).getTable("consume");
    cfg::View guard = ConfigManager::getConfig("compose_guard_cfg", 301050210).getTable("consume");
    // The lists are compared in order. The first material, 367060308, is the product 368060308
    // with star 7 in place of 8.
    EXPECT_EQ(readConsumeNumList(upStar), (std::vector<KeyValueVo>{{367060308, 1}, {1034001, 3}}));
    // The wrong reader has to give an empty list, not entries filled with zeros.
    EXPECT_TRUE(readTidNumberList(upStar).empty());
    EXPECT_EQ(readTidNumberList(guard), (std::vector<KeyValueVo>{{1033102, 1}, {1033100, 1}}));
    EXPECT_TRUE(readConsumeNumList(guard).empty());

    const SynthesisEquipBaseVo* step = synthesis().getUpStarByTid(302150211);
    ASSERT_NE(step, nullptr);
    // getRaisedTid names the piece that goes in, while the look-up is by the piece that comes out.
    EXPECT_EQ(step->getRaisedTid(), 302150131);
    const SynthesisEquipBaseVo* raise = synthesis().getUpQualityByTid(364010102);
    ASSERT_NE(raise, nullptr);
    EXPECT_EQ(raise->getConSumeList(), (std::vector<KeyValueVo>{{302150431, 1}, {1035001, 1}}));
}

TEST_F(SynthesisTables, AddEntriesCarryTheirExactColourStarAndTier) {
    struct Want {
        int64_t color, star, zs, num;
    };
    // Flattens a recipe's add list into plain numbers and, on the way, checks what each entry has
    // in common: a tier limit and the positions 2 to 8.
    auto entries = [&](const SynthesisEquipBaseVo* r) {
        std::vector<Want> out;
        for (const SynthesisEquipAddVo& a : r->getAddList()) {
            EXPECT_TRUE(a.getHasZsLimit());
            EXPECT_EQ(a.getPosList(), (std::vector<int64_t>{2, 3, 4, 5, 6, 7, 8}));
            out.push_back({a.getColor(), a.getStar(), a.getZsLv(), a.getNum()});
        }
        return out;
    };
    // Want has no comparison of its own. With both end iterators given, std::equal also returns
    // false when the lengths differ, and the order of entries counts.
    auto same = [](const std::vector<Want>& a, const std::vector<Want>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Want& x, const Want& y) {
            return x.color == y.color && x.star == y.star && x.zs == y.zs && x.num == y.num;
        });
    };
    // Read as colour, star, tier, number: one piece of colour 5, star 1, tier 0 and four of colour
    // 4, star 0, tier 0.
    EXPECT_TRUE(same(entries(synthesis().getUpStarByTid(302150211)), {{5, 1, 0, 1}, {4, 0, 0, 4}}));
    EXPECT_TRUE(same(entries(synthesis().getUpStarByTid(368060308)), {{5, 2, 6, 3}, {5, 1, 6, 7}, {4, 0, 6, 10}}));
    // The same product has a recipe in both tables, and each look-up must return its own add list.
    EXPECT_TRUE(same(entries(synthesis().getUpQualityByTid(368060308)), {{4, 0, 6, 2}}));
}

TEST_F(SynthesisTables, RecipesAreFoundByProductAndByMaterialOnEveryTab) {
    struct Case {
        int64_t material;
        int64_t tab;
        int64_t product;
    };
    const Case cases[] = {
        {3004006, Tab::Props.type, 3005006},     // item recipe
        {301020420, Tab::Defend.type, 301040420}, // the guard used up
        {1033100, Tab::Defend.type, 301051470},   // shared by every colour-5 guard
        {309050230, Tab::Jewelry.type, 309060241},
        {302150131, Tab::UpStar.type, 302150211},
        {302150431, Tab::UpQuality.type, 364010102},
    };
    for (const Case& c : cases) {
        const auto& tabs = synthesis().getMaterialTSListByTid(c.material);
        auto it = tabs.find(c.tab);
        ASSERT_NE(it, tabs.end()) << c.material;
        // One material can feed several recipes on a tab, so the product has only to be among
        // them.
        EXPECT_TRUE(std::any_of(it->second.begin(), it->second.end(),
                                [&](const SynthesisPropsBaseVo* r) { return r->getTid() == c.product; }))
            << c.material;
    }
    EXPECT_EQ(synthesis().getMaterialTSListByTid(1033100).at(Tab::Defend.type).size(), 7u);
    // An unknown material gives an empty map, so callers can search the result without a check for
    // absence.
    EXPECT_TRUE(synthesis().getMaterialTSListByTid(42).empty());

    ASSERT_NE(synthesis().getSynthesisPropsByTid(309060241), nullptr);
    EXPECT_EQ(synthesis().getSynthesisPropsByTid(309060241)->getConSumeList(),
              (std::vector<KeyValueVo>{{309050230, 1}, {800001, 1}}));
    EXPECT_EQ(synthesis().getSynthesisPropsByTid(301040210)->getEquip(), 301020210);
    EXPECT_EQ(synthesis().getSynthesisPropsByTid(302150211), nullptr) << "an up-star step is no item recipe";
    // 3004006 is what recipe 3005006 uses up. This look-up goes by product, so a material finds
    // nothing.
    EXPECT_EQ(synthesis().getSynthesisPropsByTid(3004006), nullptr);

    std::vector<int64_t> tier6;
    for (const SynthesisEquipBaseVo* r : synthesis().getEquipListByZsLv(6)) tier6.push_back(r->getTid());
    // The order is checked too: stars 5 to 8 of the tier 6, career 3, position 8 piece.
    EXPECT_EQ(tier6, (std::vector<int64_t>{365060308, 366060308, 367060308, 368060308}));
    EXPECT_EQ(synthesis().getEquipListByZsLv(0).size(), 2u);
}

// A guard uses the guard one colour step lower (2 to 4, 4 to 5) of its position, band and
// suffix; a colour-6 jewel the colour-5 jewel of its position and band.
TEST_F(SynthesisTables, GuardAndJewelryRecipesUseTheirLowerPiece) {
    size_t guards = 0, jewels = 0;
    ConfigManager::forEachRow("compose_guard_cfg", [&](const ConfigManager::RowKey& key, const cfg::View& row) {
        ++guards;
        // The row key is the product's id, and `equip` is the guard it uses up.
        const auto product = Id::decodeBand(*key.asNumber()), used = Id::decodeBand(row.getInt("equip"));
        ASSERT_TRUE(product && used);
        // For product 301040420 of colour 4, the used guard is 301020420 of colour 2. There is no
        // step through colour 3.
        EXPECT_EQ(used->color, product->color == 4 ? 2 : 4) << key.text();
        EXPECT_EQ(std::tuple(used->position, used->band, used->suffix),
                  std::tuple(product->position, product->band, product->suffix));
        // `type` counts from 1 while tiers count from 0, so 301040420 with band 4 and tier 1 needs
        // type 2.
        EXPECT_EQ(row.getInt("type"), product->tier + 1);
    });
    ConfigManager::forEachRow("compose_jewelry_cfg", [&](const ConfigManager::RowKey& key, const cfg::View& row) {
        const auto product = Id::decodeBand(*key.asNumber());
        ASSERT_TRUE(product);
        // Jewels of other colours are passed over before the count, so `jewels` holds colour-6
        // products alone.
        if (product->color != 6) {
            return;
        }
        ++jewels;
        // The lower jewel has to be the first material. For 309060241 that is 309050230, with the
        // same position 9 and band 2; the suffixes 41 and 30 differ, which is why the suffix isn't
        // compared.
        const auto first = SynthesisConsume::readTidNumberList(row.getTable("consume")).at(0);
        const auto used = Id::decodeBand(first.getKey());
        ASSERT_TRUE(used);
        EXPECT_EQ(std::tuple(used->color, used->position, used->band), std::tuple(5, product->position, product->band));
        EXPECT_EQ(row.getInt("zhuansheng"), product->tier);
    });
    // The exact totals show that both loops really ran and will need changing when recipes are
    // added.
    EXPECT_EQ(guards, 14u);
    EXPECT_EQ(jewels, 21u);
}

TEST_F(SynthesisTables, NoPieceOfTierZeroHasAQualityRaise) {
    auto& quality = app.module<SynthesisEquipUpQualityManager>();
    EXPECT_EQ(SynthesisEquipUpQualityManager::getIndexKey(0, 1, 2), std::nullopt);
    EXPECT_EQ(quality.getLimitStar(0, 1, 2), std::nullopt);
    // The arguments are tier, career and position, found in the key as 06, 03 and 08.
    EXPECT_EQ(SynthesisEquipUpQualityManager::getIndexKey(6, 3, 8), 368060308);
    EXPECT_EQ(quality.getLimitStar(1, 1, 2), 4);
    EXPECT_EQ(quality.getLimitStar(6, 3, 8), 4);
    ConfigManager::forEachRow("compose_equip_up_quality_cfg", [&](const ConfigManager::RowKey& key, const cfg::View&) {
        const auto product = Id::decodeStar(*key.asNumber());
        ASSERT_TRUE(product);
        EXPECT_GE(product->tier, 1) << key.text();
        // The index is asked for each key of the table, so a row it failed to take in would show
        // up here.
        const SynthesisEquipBaseVo* raise = synthesis().getUpQualityByTid(*key.asNumber());
        // Star 4 raises the band-coded suffix-31 piece; the others the colour-5 twin.
        const int64_t raised = raise->getRaisedTid();
        // 364010102 has star 4, tier 1, career 1 and position 2. Its band is 2 x 1 + 2 = 4, so the
        // raised piece must be 302150431.
        if (product->star == 4) {
            EXPECT_EQ(raised, Id::encodeBand(product->position, product->career, 5, 2 * product->tier + 2, 31));
        } else {
            // Taking off 10000000 lowers the colour digit from 6 to 5 and leaves the rest:
            // 368060308 comes from 358060308.
            EXPECT_EQ(raised, *key.asNumber() - 10000000);
        }
    });
}

TEST_F(SynthesisTables, TheItemRecipeTipFollowsWhatIsHeldAndTheOpeningLevel) {
    // Counts the change events, so the test can tell a tip that was sent again from one that
    // merely stayed the same.
    struct Ear : Lifetime {
        int changes = 0;
        void on() { ++changes; }
    } ear;
    synthesis().addEventListener<&Ear::on>(SynthesisManager::LocalEvent::PROPS_THING_TIP_CHANGE, &ear);
    const int& changes = ear.changes;
    std::map<int64_t, int64_t> held;
    // Looks before using operator[], which would otherwise add an entry for each tid asked about.
    // `held` is captured by reference, so later edits to it show in the next check.
    auto count = [&](int64_t tid) { return held.count(tid) ? held[tid] : 0; };
    // Level and tier are high enough here, but nothing is held. The tip stays off and, as nothing
    // changed, no event is sent.
    synthesis().checkPropsThingTip(200, 3, count);
    EXPECT_FALSE(synthesis().getPropsThingTip());
    EXPECT_EQ(changes, 0);
    held[3004006] = 2; // recipe 3005006, offered from level 160 and tier 2
    // The material is there, but the level is one short of 160.
    synthesis().checkPropsThingTip(159, 2, count);
    EXPECT_FALSE(synthesis().getPropsThingTip());
    synthesis().checkPropsThingTip(160, 2, count);
    EXPECT_TRUE(synthesis().getPropsThingTip());
    // Repeats the call with the same input; the count must stay at 1.
    synthesis().checkPropsThingTip(160, 2, count);
    EXPECT_EQ(changes, 1) << "sent on a change only";
    // One piece is too few for the recipe, so the tip goes off again. Turning off is a change as
    // well and brings the count to 2.
    held[3004006] = 1;
    synthesis().checkPropsThingTip(160, 2, count);
    EXPECT_FALSE(synthesis().getPropsThingTip());
    EXPECT_EQ(changes, 2);
}

} // namespace
