#pragma once
#include <cstdint>
#include <string>
#include <vector>

class CampLandManager;
class ShopRemoteVo;

// What the territory's two goods lists share: their order, the sold-out rule, the limit line
// and what a confirmed purchase does.
namespace CampLandGoods {

inline constexpr int64_t kSoldOutText = 70025;
inline constexpr int64_t kRemainText = 70023;

// Buyable before sold out; then Buy, NoneActive, NoneFinish; then the larger sort key first
// (paid offers lead their group). Equal goods keep their order.
void sortGoods(std::vector<const ShopRemoteVo*>& goods);
// All goods of the shop record, sorted.
std::vector<const ShopRemoteVo*> sortedGoods(const CampLandManager& land);
// A positive limit reached.
bool isSoldOut(const ShopRemoteVo& goods);
// Pieces still to buy under the limit (paid offers: limit minus times).
int64_t remaining(const ShopRemoteVo& goods);
// Limit type 0: its caption alone; otherwise the caption, "remaining", the pieces left, "/", the
// limit.
std::string limitText(const ShopRemoteVo& goods);
// A purchase confirmed for the goods of that id: sold out, the toast; a balance below one
// piece's price (whatever the count), the shortage prompt; otherwise the request, with at
// least one piece. Goods no longer in the record are not bought.
void buyGoods(int64_t goodsId, int64_t count);

} // namespace CampLandGoods
