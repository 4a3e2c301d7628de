#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/ui/Widget.h"

class CampMineLogVo;
class View;

// A mine log row as both mine log windows show it: date and time, the row text, the type,
// the amount, the result, and for a robbery of the player's ore the find-help and take-back
// buttons. A press acts on the log the row shows at that moment: the row keeps the log's id.
namespace CampMineLogRow {

// The robbed-by and robbed-someone texts; the other player's name is shown as written.
std::string robbedByText(const CampMineLogVo& log);
std::string robbedSomeoneText(const CampMineLogVo& log);

// Fills the row; the amount reads the first rob award at that rebirth level.
void fill(const engine::Widget::Ptr& row, const CampMineLogVo& log, int zsLv);

// Binds the row's two buttons once, for the life of the row: find help asks the faction (or
// toasts that it was asked), take back raises the take-back of the log id `takeBackId` gives
// for the row and then runs `afterTakeBack`.
void bindButtons(View& view, const engine::Widget::Ptr& row, std::function<int64_t(int64_t rowLogId)> takeBackId,
                 std::function<void()> afterTakeBack);

// The id of the log the row shows; 0 for none.
int64_t shownLogId(const engine::Widget& row);

} // namespace CampMineLogRow
