#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PropsProtocol.pb.h"
#include "core/common/Lifetime.h"
#include "game/bag/model/BagBaseManager.h"
#include "game/event/Event.h"
#include "game/getResNotifi/model/GetResNotifiManager.h"
#include "support/client/ClientFixture.h"

class PropsGetView;

namespace getres {

// Item templates of the tests. All are offered by their template (`bag_fastuse` 1) from level 1
// unless said otherwise; the own role is of career 1.
inline constexpr int64_t kPotion = 11;     // batch-usable
inline constexpr int64_t kScroll = 12;     // one at a time
inline constexpr int64_t kNoRemind = 13;   // never offered by its template
inline constexpr int64_t kHighLevel = 14;  // from level 50
inline constexpr int64_t kOtherJob = 15;   // of career 2
inline constexpr int64_t kPetEgg = 16;     // activates pet 900
inline constexpr int64_t kArmorUp = 17;    // levels an armour part
inline constexpr int64_t kShieldUp = 18;   // levels the shield
inline constexpr int64_t kLockedUse = 19;  // serves the treasure feature
inline constexpr int64_t kVipCard = 21;    // VIP experience
inline constexpr int64_t kSkillBook = 22;  // raises skill 7001
inline constexpr int64_t kLevel42 = 23;    // from level 42
inline constexpr int64_t kLevel41 = 24;    // from level 41
inline constexpr int64_t kPetPetEgg = 900; // the pet kPetEgg activates
inline constexpr int64_t kUpgradedSkill = 7001;
// Equipment of rebirth tier 0 (scores in brackets): swords (100, 200, 200), clothes (50), a
// tier-1 sword, a career-2 sword and a career-2 ring the auction takes, and a sword the
// equipment catalogue lacks.
inline constexpr int64_t kSword100 = 31;
inline constexpr int64_t kSword200 = 32;
inline constexpr int64_t kSword200b = 33;
inline constexpr int64_t kClothes = 34;
inline constexpr int64_t kTier1Sword = 35;
inline constexpr int64_t kAuctionSword = 36;
inline constexpr int64_t kAuctionRing = 37;
inline constexpr int64_t kNoEntrySword = 38;
inline constexpr int64_t kHighScoreClothes = 39; // clothes of score 80, higher sort value
inline constexpr int64_t kTier1Worn = 40;        // a tier-1 sword of score 100

FixtureOptions options();
PropsProtocol::pt_bag_props rec(int64_t id, int64_t tid, int64_t count, int bind = 0);
// A worn piece in its slot.
PropsProtocol::pt_bag_props worn(int64_t id, int64_t tid, int slot);
// The item a record stands for, outside any store.
std::shared_ptr<PropsVo> item(int64_t id, int64_t tid, int64_t count = 1, int bind = 0);

// What the pop-up's two links asked: the bag's and the auction's open events.
struct LinkLog : Lifetime {
    std::vector<std::optional<TabRequest>> bag;
    std::vector<DynValue> auction;
    void onBag(const std::optional<TabRequest>& r) { bag.push_back(r); }
    void onAuction(const DynValue& v) { auction.push_back(v); }
};

// A started client with the role of career 1 at level 40 and nothing loaded.
struct GetResWorld {
    ClientFixture app{options(), Start::NoWindows};
    GetResWorld();

    GetResNotifiManager& model();
    // The four parts of readiness: bag, worn equipment, unlock list (with the ids), faction.
    void loadBag(const BagBaseManager::Records& records = {});
    void loadWorn(const BagBaseManager::Records& records = {}, int zsLv = 0);
    void loadUnlocks(const std::vector<int64_t>& ids);
    void ready(const BagBaseManager::Records& bag = {});
    // The scene entered: the game state, then the event.
    void enterScene();
    // Items gained, changed or gone through the bag's update.
    void gain(const BagBaseManager::Records& records, const std::vector<int64_t>& removed = {});
    std::vector<int64_t> queueTids();
    std::vector<int64_t> shownTids();
    PropsGetView* view();
    std::vector<std::string> propsGetLines();
    // Admission of an item outside the bag.
    GetResNotifiManager::AddResult offer(int64_t id, int64_t tid, int64_t count = 1, int bind = 0);
};

struct GetResTest : ::testing::Test, GetResWorld {};

} // namespace getres
