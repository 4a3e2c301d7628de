/*
 * Offers items to the queue of "use this" prompts and checks which are admitted, merged, replaced
 * or removed, and which may be shown. offer() puts one instance straight to the model and returns
 * its answer, while gain() goes through a bag update, as in play. queueTids() lists what is queued
 * and shownTids() what of it passes the pop-up filter, so an item can be in the first and not in
 * the second. Table tests build a new GetResWorld for each row, so no queue or role state carries
 * over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "GetResSupport.h"
#include "game/bag/model/BagManager.h"
#include "game/camp/model/CampManager.h"
#include "game/growArmor/GrowArmorManager.h"
#include "game/growShield/GrowShieldManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/pet/model/PetInfoManager.h"
#include "game/props/PropsConst.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneManager.h"
#include "game/skill/model/SkillManager.h"
#include "game/vip/model/VipManager.h"

namespace {

using namespace getres;
namespace F = ModuleOpenConst::FunctionId;
using R = GetResNotifiManager::AddResult;
using PropsConst::PropsTid::CampBuildingExp1;
using PropsConst::PropsTid::TavrinCoinGem;
namespace Slot = PropsConst::EquipSubType;

using AdmissionTest = GetResTest;

// One row: a world is prepared, `tid` is offered as instance 1, and both the answer and the queue
// are checked.
struct AdmissionCase {
    const char* what;
    // What stands before the item is offered; readiness comes first unless `notReady`.
    std::function<void(GetResWorld&)> before;
    int64_t tid;
    R expected;
    // Leaves out ready(), so the offer meets a world with nothing loaded.
    bool notReady = false;
};

TEST(Admission, EachRuleGivesItsAnswer) {
    const std::vector<AdmissionCase> cases{
        {"nothing loaded", {}, kScroll, R::NotReady, true},
        {"a second auction candidate",
         [](GetResWorld& t) {
             // The ring goes in as instance 90, so the sword offered later as instance 1 is a
             // different item and meets the auction rule, not the merge.
             t.loadUnlocks({F::Auction});
             t.offer(90, kAuctionRing);
         },
         kAuctionSword, R::AuctionAlreadyQueued},
        {"the first auction candidate skips the career rules", [](GetResWorld& t) { t.loadUnlocks({F::Auction}); },
         kAuctionSword, R::Appended},
        {"a pet egg while pets are locked", {}, kPetEgg, R::PetOwnedOrLocked},
        {"a pet egg of an owned pet",
         [](GetResWorld& t) {
             // Pets are unlocked first. Locked and owned share one answer, so ownership has to be
             // the only reason left.
             t.loadUnlocks({F::Pet});
             t.app.module<PetInfoManager>().setPetList({PetVo(1, kPetPetEgg)});
         },
         kPetEgg, R::PetOwnedOrLocked},
        {"a pet egg of a pet not owned", [](GetResWorld& t) { t.loadUnlocks({F::Pet}); }, kPetEgg, R::Appended},
        {"armour stone with no part to level", {}, kArmorUp, R::NoArmorLevelUp},
        {"armour stone with a part to level",
         [](GetResWorld& t) {
             t.app.module<GrowArmorManager>().setArmorInfo({{1, 2}});
         },
         kArmorUp, R::Appended},
        {"shield stone with nothing to level", {}, kShieldUp, R::NoShieldLevelUp},
        {"shield stone with a level to take",
         [](GetResWorld& t) {
             t.app.module<GrowShieldManager>().setShieldInfo({{1, 2}});
         },
         kShieldUp, R::Appended},
        {"another career's item", {}, kOtherJob, R::OtherCareer},
        {"a template that never asks", {}, kNoRemind, R::NotRemindOrLevelTooLow},
        {"a level above the role's", {}, kHighLevel, R::NotRemindOrLevelTooLow},
        {"equipment the catalogue lacks", {}, kNoEntrySword, R::NoEquipEntry},
        {"equipment of a tier above the role's", {}, kTier1Sword, R::TierAbove},
        {"equipment no better than the worn piece",
         [](GetResWorld& t) { t.loadWorn({worn(80, kSword200, Slot::Weapon)}); }, kSword200b, R::WornScoreHigher},
        {"equipment better than the worn piece",
         [](GetResWorld& t) { t.loadWorn({worn(80, kSword100, Slot::Weapon)}); }, kSword200, R::Appended},
        {"equipment no better than the queued piece", [](GetResWorld& t) { t.offer(90, kSword200); }, kSword100,
         R::QueuedScoreHigher},
        {"an item of a locked feature", {}, kLockedUse, R::FeatureLocked},
        {"an item of an unlocked feature", [](GetResWorld& t) { t.loadUnlocks({F::Treasure}); }, kLockedUse,
         R::Appended},
        {"the same instance again",
         [](GetResWorld& t) {
             t.loadBag({rec(1, kScroll, 1)});
             t.offer(1, kScroll);
         },
         kScroll, R::MergedIntoEntry},
        {"a faction building token short of ten", [](GetResWorld& t) { t.loadBag({rec(1, CampBuildingExp1, 9)}); },
         CampBuildingExp1, R::QueueCondition},
        {"a plain item", {}, kScroll, R::Appended},
    };
    for (const AdmissionCase& c : cases) {
        SCOPED_TRACE(c.what);
        GetResWorld t;
        // Readiness comes before the row's own hook, so the worn pieces or unlocks of the row are
        // the last ones loaded.
        if (!c.notReady) {
            t.ready();
        }
        // Rows with `{}` hold an empty function, and calling one would throw.
        if (c.before) {
            c.before(t);
        }
        // Instance 1 is the item the "same instance" row queued first.
        EXPECT_EQ(t.offer(1, c.tid), c.expected);
        const std::vector<int64_t> q = t.queueTids();
        const bool queued = std::count(q.begin(), q.end(), c.tid) > 0;
        // Ties the answer to what really happened: the template is queued exactly when the answer
        // says appended or merged. A row that queues something first and expects a refusal must
        // therefore use another template for it, as kSword200 before kSword100.
        EXPECT_EQ(queued, c.expected == R::Appended || c.expected == R::MergedIntoEntry);
    }
}

TEST_F(AdmissionTest, EquipmentWithoutCatalogueEntryWarnsOncePerTemplate) {
    ready();
    EXPECT_EQ(offer(1, kNoEntrySword), R::NoEquipEntry);
    // A second instance of the same template is refused just the same, but must not log again.
    EXPECT_EQ(offer(2, kNoEntrySword), R::NoEquipEntry);
    size_t warns = 0;
    for (const std::string& line : app.log().at(1)) {
        // The comparison adds 0 or 1, so `warns` counts matching lines.
        warns += line.find("without a catalogue entry") != std::string::npos;
    }
    EXPECT_EQ(warns, 1u);
    EXPECT_TRUE(queueTids().empty());
}

TEST(Admission, ReadinessNeedsItsFourParts) {
    struct Case {
        const char* what;
        // `forcesOpen` only picks the content of the unlock list, so it has no effect in a row
        // where `unlocks` is false.
        bool bag, worn, unlocks, camp, forcesOpen, expected;
    };
    // The fourth part is conditional: faction information is required only once the faction
    // feature is unlocked. The first row is ready without it, the fifth is not.
    const std::vector<Case> cases{
        {"all four, faction locked", true, true, true, false, false, true},
        {"no bag", false, true, true, false, false, false},
        {"no worn equipment", true, false, true, false, false, false},
        {"no unlock list", true, true, false, false, false, false},
        {"faction open, no faction information", true, true, true, false, true, false},
        {"faction open with its information", true, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GetResWorld t;
        if (c.bag) {
            t.loadBag();
        }
        if (c.worn) {
            t.loadWorn();
        }
        if (c.unlocks) {
            // An empty unlock list still counts as loaded, which differs from not loading one.
            t.loadUnlocks(c.forcesOpen ? std::vector<int64_t>{F::Forces} : std::vector<int64_t>{});
        }
        if (c.camp) {
            t.app.module<CampManager>().parseCampInfo(1, 3, 0, "", 0, 0);
        }
        EXPECT_EQ(t.model().getWasInitComplete(), c.expected);
        // The flag and the answer must agree: an offer is refused as not ready exactly when the
        // flag is false.
        EXPECT_EQ(t.offer(1, kScroll) == R::NotReady, !c.expected);
    }
}

TEST_F(AdmissionTest, BatchItemIsOneEntryFollowingTheBagTotal) {
    ready();
    gain({rec(1, kPotion, 3)});
    ASSERT_EQ(queueTids(), std::vector<int64_t>{kPotion});
    EXPECT_EQ(model().getList()[0]->getCount(), 3);
    // A second stack adds no entry. The existing one follows the total, 3 + 4 = 7.
    gain({rec(2, kPotion, 4)});
    ASSERT_EQ(queueTids(), std::vector<int64_t>{kPotion});
    EXPECT_EQ(model().getList()[0]->getCount(), 7);
    // The bag's own item keeps its count: the entry is a copy.
    EXPECT_EQ(app.module<BagManager>().getPropsVoById(1)->getCount(), 3);
    // Instance 1, which started the entry, leaves the bag. The entry lives on with the 4 of
    // instance 2 and goes only with the last stack.
    gain({}, {1});
    ASSERT_EQ(queueTids(), std::vector<int64_t>{kPotion});
    EXPECT_EQ(model().getList()[0]->getCount(), 4);
    gain({}, {2});
    EXPECT_TRUE(queueTids().empty());
}

TEST(Admission, OnePieceStaysPerTierAndSlot) {
    struct Case {
        const char* what;
        std::vector<int64_t> gained;
        std::optional<int64_t> wornTid;
        std::vector<int64_t> queued;
    };
    // kSword200 and kSword200b score the same. A tie never displaces anything, neither a queued
    // piece nor a worn one.
    const std::vector<Case> cases{
        {"the better replaces the worse", {kSword100, kSword200}, std::nullopt, {kSword200}},
        {"the worse does not replace the better", {kSword200, kSword100}, std::nullopt, {kSword200}},
        {"equal scores keep the first", {kSword200, kSword200b}, std::nullopt, {kSword200}},
        {"equal to the worn piece is no offer", {kSword200b}, kSword200, {}},
        {"other slots stay", {kClothes, kSword100, kSword200}, std::nullopt, {kClothes, kSword200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GetResWorld t;
        t.ready();
        if (c.wornTid) {
            t.loadWorn({worn(80, *c.wornTid, Slot::Weapon)});
        }
        int64_t id = 1;
        for (int64_t tid : c.gained) {
            // Each piece comes in an update of its own, so the first is already queued when the
            // next is compared with it.
            t.gain({rec(id++, tid, 1)});
        }
        EXPECT_EQ(t.queueTids(), c.queued);
    }
}

TEST_F(AdmissionTest, AuctionTakesOneUnboundCandidate) {
    ready();
    loadUnlocks({F::Auction});
    // The fourth argument marks the piece as bound. The next update brings the same template
    // unbound and it is queued, so binding alone caused the refusal.
    gain({rec(1, kAuctionSword, 1, 1)});
    EXPECT_TRUE(queueTids().empty()) << "a bound piece cannot be sold";
    gain({rec(2, kAuctionSword, 1)});
    gain({rec(3, kAuctionRing, 1)});
    // The ring is unbound too, but the sword already holds the single auction place.
    EXPECT_EQ(queueTids(), std::vector<int64_t>{kAuctionSword});
    EXPECT_TRUE(model().checkIsAuctionProps(*model().getList()[0]));
}

TEST(Admission, TavrinCoinGemIsOfferedWhenItsCountCrossesAStep) {
    struct Case {
        int64_t level, before, after;
        bool offered;
    };
    // At level 19 going from 29 to 31 passes 30, while 31 to 59 stays short of 60. At level 20
    // going from 99 to 100 counts, but 31 to 61 does not although it passes 60, so the step is
    // wider from that level on.
    const std::vector<Case> cases{
        {19, 29, 31, true},
        {19, 31, 59, false},
        {20, 99, 100, true},
        {20, 31, 61, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + ": " + std::to_string(c.before) + " to " + std::to_string(c.after));
        GetResWorld t;
        t.app.module<RoleManager>().getRoleBaseVo().setLevel(c.level);
        // The level and the old count are in place before the update, so the gain is the only
        // change judged.
        t.ready({rec(1, TavrinCoinGem, c.before)});
        // The record carries the new total of the same instance, not an amount to add.
        t.gain({rec(1, TavrinCoinGem, c.after)});
        EXPECT_EQ(t.queueTids().size(), c.offered ? 1u : 0u);
    }
}

TEST(Admission, FactionBuildingTokensNeedTheirCountBelowTheTopLevel) {
    struct Case {
        const char* what;
        int64_t count;
        bool atMax;
        bool offered;
    };
    const std::vector<Case> cases{
        {"nine", 9, false, false},
        {"ten", 10, false, true},
        {"ten at the top level", 10, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GetResWorld t;
        CampManager& camp = t.app.module<CampManager>();
        // The top level is read from the model, so the cases stay right when the upgrade table
        // grows.
        const int64_t top = camp.getCampMaxLevel();
        // One level below the top is the closest case in which the tokens are still of use.
        camp.parseCampInfo(1, c.atMax ? top : top - 1, 0, "", 0, 0);
        t.ready();
        t.gain({rec(1, CampBuildingExp1, c.count)});
        EXPECT_EQ(t.queueTids().size(), c.offered ? 1u : 0u);
    }
}

TEST_F(AdmissionTest, FactionIsAtTopFromTheUpgradeTablesHighestLevelOnly) {
    CampManager& camp = app.module<CampManager>();
    // Missing information counts as "not at the top", not as an error.
    EXPECT_FALSE(camp.getCampIsMaxLevel()) << "without faction information";
    camp.parseCampInfo(1, camp.getCampMaxLevel() - 1, 0, "", 0, 0);
    EXPECT_FALSE(camp.getCampIsMaxLevel());
    camp.parseCampInfo(1, camp.getCampMaxLevel(), 0, "", 0, 0);
    EXPECT_TRUE(camp.getCampIsMaxLevel());
}

TEST_F(AdmissionTest, LevelUpOffersOnlyTheNewLevelsItems) {
    // At level 42 the level 41 item would be usable too, yet it is not offered: the match is on
    // the level just reached, not on all levels up to it.
    ready({rec(1, kLevel41, 1), rec(2, kLevel42, 1), rec(3, kScroll, 1)});
    EXPECT_TRUE(queueTids().empty()) << "the bag load itself offers nothing before the scene";
    // Setting the level announces the change by itself. The queue is filled by the next line,
    // without a frame or another bag update.
    app.module<RoleManager>().getRoleBaseVo().setLevel(42);
    EXPECT_EQ(queueTids(), std::vector<int64_t>{kLevel42});
}

TEST_F(AdmissionTest, EquipmentBelowLevelThirtyWaitsForAQuietScene) {
    // 29 is the last level at which equipment is held back. The pop-up table below shows the same
    // sword in a dungeon without lowering the level.
    app.module<RoleManager>().getRoleBaseVo().setLevel(29);
    ready();
    SceneManager& scenes = app.module<SceneManager>();
    scenes.setCurSceneBaseVo({3001, SceneConst::SceneType::GrowTitanDup, false});
    gain({rec(1, kSword100, 1)});
    // The dungeon does not stop admission, only the showing.
    EXPECT_EQ(queueTids(), std::vector<int64_t>{kSword100});
    EXPECT_TRUE(shownTids().empty());
    // Changing the scene is enough to reveal the waiting piece; it is not offered a second time.
    scenes.setCurSceneBaseVo({1001, SceneConst::SceneType::Normal, false});
    EXPECT_EQ(shownTids(), std::vector<int64_t>{kSword100});
}

TEST(Admission, PopUpFilterByKind) {
    struct Case {
        const char* what;
        int64_t tid;
        std::function<void(GetResWorld&)> set;
        bool shown;
    };
    using ST = SceneConst::SceneType;
    // Makes a row hook that enters a scene of the given type. The type is captured by value
    // because the hook runs long after this call has returned.
    auto scene = [](ST type) {
        return [type](GetResWorld& t) { t.app.module<SceneManager>().setCurSceneBaseVo({1, type, false}); };
    };
    const std::vector<Case> cases{
        {"treasure map, feature locked", PropsConst::PropsTid::TreasureMapNormal, {}, false},
        {"treasure map in a normal scene", PropsConst::PropsTid::TreasureMapNormal,
         [](GetResWorld& t) { t.app.module<ModuleOpenManager>().setModuleOpen(F::Treasure, true); }, true},
        {"treasure map in a dungeon", PropsConst::PropsTid::TreasureMapNormal,
         [&](GetResWorld& t) {
             // The feature is unlocked here as well, so the scene alone can hide the map.
             t.app.module<ModuleOpenManager>().setModuleOpen(F::Treasure, true);
             scene(ST::TaskDup)(t);
         },
         false},
        {"VIP card at the top VIP level", kVipCard, {}, false},
        {"VIP card below the top", kVipCard, [](GetResWorld& t) { t.app.module<VipManager>().addVipBase(1); }, true},
        {"VIP card in the demons scene", kVipCard,
         [&](GetResWorld& t) {
             // The same VIP level shows the card in the row above, which leaves the scene as the
             // only difference.
             t.app.module<VipManager>().addVipBase(1);
             scene(ST::HeartBoss)(t);
         },
         false},
        {"skill book of a skill that cannot rise", kSkillBook,
         [](GetResWorld& t) { t.app.module<SkillManager>().setUpgradePropsSkill(kSkillBook, kUpgradedSkill); }, false},
        {"skill book of a skill that can rise", kSkillBook,
         [](GetResWorld& t) {
             // Linking the book to its skill is not enough, as the row above shows; the skill must
             // also be marked as able to rise.
             t.app.module<SkillManager>().setUpgradePropsSkill(kSkillBook, kUpgradedSkill);
             t.app.module<SkillManager>().setSkillIdCanUpgrade(kUpgradedSkill, true);
         },
         true},
        {"equipment from level 30 in a dungeon", kSword100, scene(ST::TaskDup), true},
        {"anything else in a dungeon", kScroll, scene(ST::TaskDup), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GetResWorld t;
        t.ready();
        // Admission succeeds in each row before the hook changes anything. The filter is then
        // judged on the present state, so a queued item can appear or vanish without being offered
        // again.
        ASSERT_EQ(t.offer(1, c.tid), R::Appended);
        if (c.set) {
            c.set(t);
        }
        EXPECT_EQ(t.shownTids().size(), c.shown ? 1u : 0u);
    }
}

TEST_F(AdmissionTest, PetListRemovesEggsOfOwnedPets) {
    ready();
    loadUnlocks({F::Pet});
    gain({rec(1, kPetEgg, 1), rec(2, kScroll, 1)});
    ASSERT_EQ(queueTids(), (std::vector<int64_t>{kPetEgg, kScroll}));
    // The egg was admitted while its pet was not owned. Gaining the pet makes it useless, so it
    // leaves the queue at once and the scroll stays.
    app.module<PetInfoManager>().addNewPet(PetVo(5, kPetPetEgg));
    EXPECT_EQ(queueTids(), std::vector<int64_t>{kScroll});
}

TEST_F(AdmissionTest, RebuildKeepsTheHeadReoffersTheBagAndSorts) {
    ready();
    gain({rec(1, kScroll, 1)});
    gain({rec(2, kPotion, 2)});
    gain({rec(3, kSkillBook, 1)});
    // Gains are queued in order of arrival, without sorting: the skill book comes last although
    // its sort value is the highest. The order changes only on the rebuild below.
    ASSERT_EQ(queueTids(), (std::vector<int64_t>{kScroll, kPotion, kSkillBook}));
    // A bag with an empty-slot sword, a clothes piece replacing a worn one, and the old items.
    loadWorn({worn(80, kClothes, Slot::Clothes)});
    model().initShowList();
    gain({rec(4, kSword100, 1), rec(5, kHighScoreClothes, 1)});
    // This second rebuild runs with the new equipment already queued, so it has both new and old
    // entries to put in order.
    model().initShowList();
    // Equipment first, the empty slot before the replacement; then the higher sort value
    // (skill book 1000, scroll 200, potion 100).
    EXPECT_EQ(queueTids(), (std::vector<int64_t>{kSword100, kHighScoreClothes, kSkillBook, kScroll, kPotion}));
}

TEST_F(AdmissionTest, CloseDropsOnlyTheOfferOnShow) {
    ready();
    gain({rec(1, kScroll, 1), rec(2, kPotion, 2)});
    // A close without an item is allowed and changes nothing.
    model().onCloseViewDelOne(nullptr);
    // The potion is queued but second, so closing it is ignored.
    model().onCloseViewDelOne(item(2, kPotion));
    EXPECT_EQ(queueTids().size(), 2u) << "only the head of the visible list goes";
    model().onCloseViewDelOne(item(1, kScroll));
    EXPECT_EQ(queueTids(), std::vector<int64_t>{kPotion});
    // With a batch-use item set only that item's close counts.
    auto batch = item(9, kPotion, 5);
    model().setBatchUseVo(batch);
    // The potion of instance 2 is the head of the queue, but it is not the batch item, so the
    // batch item stays set.
    model().onCloseViewDelOne(item(2, kPotion));
    EXPECT_NE(model().getBatchUseVo(), nullptr);
    // Closing the batch item clears it and leaves the queue empty, although the batch item is
    // instance 9 and the potion was queued as instance 2.
    model().onCloseViewDelOne(batch);
    EXPECT_EQ(model().getBatchUseVo(), nullptr);
    EXPECT_TRUE(queueTids().empty());
}

TEST_F(AdmissionTest, UseOfATemplateDropsItsEntriesButNotEquipment) {
    ready();
    gain({rec(1, kScroll, 1), rec(2, kScroll, 1), rec(3, kSword100, 1)});
    // Equipment is exempt: using one sword says nothing about another piece of the same template,
    // so its entry stays.
    model().onUsePropsByTidHandler(kSword100);
    // One call by template removes the scrolls of both instances.
    model().onUsePropsByTidHandler(kScroll);
    EXPECT_EQ(queueTids(), std::vector<int64_t>{kSword100});
}

TEST_F(AdmissionTest, DeletedEquipmentTakesEveryQueuedCopyAndTheBatchItem) {
    ready();
    gain({rec(1, kClothes, 1), rec(2, kScroll, 1)});
    // The batch item is the bag's own instance 2, which the next update deletes.
    model().setBatchUseVo(app.module<BagManager>().getPropsVoById(2));
    gain({}, {1, 2});
    EXPECT_TRUE(queueTids().empty());
    // The batch item is held apart from the queue and has to be cleared as well, or a deleted item
    // would still be up for use.
    EXPECT_EQ(model().getBatchUseVo(), nullptr);
}

} // namespace

namespace {

// An item refused while its condition failed is offered again when the event that can change
// the condition comes.
TEST(Admission, ReCheckEventsOfferTheBagAgain) {
    struct Case {
        const char* what;
        int64_t tid;
        // Changes the one condition that made the first offer fail. It neither offers nor gains
        // the item.
        std::function<void(GetResWorld&)> change;
    };
    const std::vector<Case> cases{
        {"the feature unlocks", kLockedUse,
         [](GetResWorld& t) { t.app.module<ModuleOpenManager>().setModuleOpen(F::Treasure, true); }},
        {"armour information arrives", kArmorUp,
         [](GetResWorld& t) {
             t.app.module<GrowArmorManager>().setArmorInfo({{1, 2}});
         }},
        {"shield information arrives", kShieldUp,
         [](GetResWorld& t) {
             t.app.module<GrowShieldManager>().setShieldInfo({{1, 2}});
         }},
        {"the rebirth level reaches the tier", kTier1Sword,
         [](GetResWorld& t) { t.app.module<RoleManager>().getRoleBaseVo().setZhuanShengLevel(1); }},
        {"a rebuild after the unlock list", kLockedUse, [](GetResWorld& t) { t.loadUnlocks({F::Treasure}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GetResWorld t;
        t.ready();
        // The scene is entered before the gain, since a bag load before it offers nothing and the
        // refusal would then prove little.
        t.enterScene();
        t.gain({rec(1, c.tid, 1)});
        // The item must be refused first, otherwise its presence after the change would not show a
        // second offer.
        ASSERT_TRUE(t.queueTids().empty());
        c.change(t);
        // The item had stayed in the bag, and the event alone brought it into the queue, exactly
        // once.
        EXPECT_EQ(t.queueTids(), std::vector<int64_t>{c.tid});
    }
}

} // namespace
