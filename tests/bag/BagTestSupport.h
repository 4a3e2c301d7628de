#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "PropsProtocol.pb.h"
#include "core/common/Lifetime.h"
#include "game/bag/model/BagBaseManager.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "support/client/ClientFixture.h"

namespace bagtest {

// Item templates of the tests. 7 and 8 ordinary, 9 a task item, 20 to 26 equipment (21 to 25
// of suit 5, 26 of suit 6 in the warehouse's slot set), 30 pet equipment.
inline constexpr int64_t kPotion = 7;
inline constexpr int64_t kScroll = 8;
inline constexpr int64_t kQuestItem = 9;
inline constexpr int64_t kCloak = 10;
inline constexpr int64_t kPlainSword = 20;
inline constexpr int64_t kSuitSword = 21;
inline constexpr int64_t kSuitClothes = 22;
inline constexpr int64_t kSuitGlove = 23;
inline constexpr int64_t kSuitArms = 24;
inline constexpr int64_t kSuitGuard = 25;
inline constexpr int64_t kOtherSuitSword = 26;
inline constexpr int64_t kPetCollar = 30;
inline constexpr int64_t kUnknown = 999;

// The item, equipment, suit and language tables of the tests.
FixtureOptions options();

PropsProtocol::pt_bag_props rec(int64_t id, int64_t tid, int64_t count, int pos = 0, int bind = 0);
using Records = BagBaseManager::Records;

// The instance ids of a list, in order.
std::vector<int64_t> ids(const BagBaseManager::ItemList& list);
std::vector<int64_t> counts(const BagBaseManager::ItemList& list);

// Records every event of a store, and of the bus what the bag's checks send, as lines in the
// one order they came.
class StoreRecorder : public Lifetime {
public:
    StoreRecorder(ClientFixture& app, BagBaseManager& store);
    StoreRecorder(ClientFixture& app, RoleEquipManager& store);
    ~StoreRecorder();

    std::vector<std::string> lines;
    std::vector<BagUpdateRecord> updates;
    std::vector<EquipUpdateRecord> equipUpdates;
    // How many alert boxes had been shown when the last line came.
    int alertsAtLastLine = 0;

private:
    void listenBus();
    void onInit() { add("INIT_COMPLETE"); }
    void onUpdate(const BagUpdateRecord& r);
    void onEquipUpdate(const EquipUpdateRecord& r);
    void onSize() { add("BAG_SIZE_CHANGE"); }
    void onThingTip() { add("THING_TIP_CHANGE"); }
    void onRedPoint(const int64_t& functionId, const bool& state);
    void add(std::string line);

    ClientFixture& mApp;
    BagBaseManager* mStore = nullptr;
    RoleEquipManager* mEquip = nullptr;
};

} // namespace bagtest
