#pragma once
#include <cstdint>
#include <memory>

#include "PropsProtocol.pb.h"
#include "game/bag/model/BagBaseManager.h"
#include "support/client/ClientFixture.h"

class PropsGrid;
namespace engine {
class GridView;
}

namespace bagview {

// Item templates of the tests: 7 and 8 ordinary, 40 a pack of one pick at a time (gift 50),
// 41 a pack of three picks (gift 51), the tavrin coin and its gem (with where-to-get 107).
inline constexpr int64_t kPotion = 7;
inline constexpr int64_t kScroll = 8;
// A batch item with a description and a where-to-get hint (107), needing level 30.
inline constexpr int64_t kElixir = 9;
inline constexpr int64_t kSimplePack = 40;
inline constexpr int64_t kThreePack = 41;
// A treasure box holding gift 50; one naming no gift row; a gem whose level happens to be 50.
inline constexpr int64_t kTreasurePack = 42;
inline constexpr int64_t kEmptyBox = 43;
inline constexpr int64_t kLevelFiftyGem = 44;
// Equipment of rebirth level 0: a 3-star orange sword, a 4-star orange cloak, a 1-star white ring.
inline constexpr int64_t kSword = 60;
inline constexpr int64_t kClothes = 61;
inline constexpr int64_t kRing = 62;
inline constexpr int64_t kPetCollar = 70;

// The item, gift and language tables of the tests.
FixtureOptions options();
PropsProtocol::pt_bag_props rec(int64_t id, int64_t tid, int64_t count, int pos = 0);
// Puts the running guide at the step.
void guideAt(ClientFixture& app, int64_t guideTid, int64_t step);
// Loads the bag with the records, in a bag of that size.
void loadBag(ClientFixture& app, const BagBaseManager::Records& records, int64_t size = 100);
// The item cell of a cell in view that shows the template; null when none does.
PropsGrid* cellOf(engine::GridView& grid, int64_t tid);
// The item cell of the grid's lowest row wholly in view, where a finger starts a drag up.
PropsGrid* lowestCellInView(ClientFixture& app, engine::GridView& grid);

} // namespace bagview
