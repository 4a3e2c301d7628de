#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "AuctionProtocol.pb.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "game/auction/AuctionEvents.h"
#include "game/auction/model/AuctionManager.h"
#include "game/role/model/RoleManager.h"
#include "support/BusRecorder.h"
#include "support/FakeGameServer.h"
#include "support/client/ClientFixture.h"
#include "support/client/ServerWire.h"

std::string busText(const BusRecorder&, const AuctionListingRecord& r);

namespace auctiontest {

namespace P = AuctionProtocol;
constexpr int64_t kNow = 1767225600;
constexpr int64_t kRoleId = 1000;
constexpr int64_t kOtherId = 2000;

// The fixture's catalogue: equipment of big type 1 at rebirth levels 0 to 2 in two sub types,
// goods of big type 4 (one without an item template), in sort orders that differ from the tids'.
namespace Tid {
inline constexpr int64_t Helm = 501;      // 1/1, rebirth 0, colour 4, sort 30; 750, 1500, raise 150
inline constexpr int64_t Armour = 502;    // 1/1, rebirth 1, colour 5, sort 10
inline constexpr int64_t Boots = 503;     // 1/2, rebirth 2, colour 4, sort 20
inline constexpr int64_t Ring = 504;      // 1/2, rebirth 0, colour 5, sort 5; start equals buy-now
inline constexpr int64_t Gem = 601;       // 4/5, colour 4, sort 2; no buy-now
inline constexpr int64_t Free = 603;      // 4/6, colour 6, sort 1; both prices 0
inline constexpr int64_t NoTemplate = 701; // 4/5, catalogued without an item template
inline constexpr int64_t Unlisted = 999;  // an item template the catalogue lacks
} // namespace Tid

FixtureOptions options();

struct Lot {
    std::string id;
    int64_t tid = Tid::Helm;
    int64_t channel = 0;
    int64_t bidder = 0;
    int64_t price = 750;
    int64_t num = 1;
    std::string password = {};
    int64_t seller = kOtherId;
};
void fill(P::pt_auction_info& r, const Lot& lot);
AuctionListingRecord record(const Lot& lot);

// A started client on the fake game server, the server clock at kNow, the role 1000 a mage of
// rebirth level 1.
struct AuctionWire : ::testing::Test {
    ClientFixture t{options(), Start::NoWindows};
    ServerWire wire{t};

    void SetUp() override;
    AuctionManager& model() { return t.module<AuctionManager>(); }
    void mySale(int limit, const std::vector<Lot>& lots);
    void myBid(const std::vector<Lot>& lots);
    void update(int type, const Lot& lot);
    void deleted(int type, const std::string& id);
    void focus(int limit, std::initializer_list<int64_t> tids);
    void history(int type, int first, int count);
    // The log lines that hold the text.
    size_t logCount(const std::string& part);
    // The ids of the role's list of that type.
    std::vector<std::string> ids(int type);
};

} // namespace auctiontest
