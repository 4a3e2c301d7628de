/*
 * Puts a pooled item cell on a holder widget and takes it off again. A record is turned into item
 * data through its template id, and a missing record takes the same path as a release.
 */
#include "game/holidayActivity/view/CustomGiftCells.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/props/model/PropsManager.h"
#include "game/tip/PropsGrid.h"

namespace CustomGiftCells {

void show(const engine::Widget::Ptr& holder, const std::optional<ItemRecord>& record, const Look& look) {
    if (!record) {
        release(holder);
        return;
    }
    PropsGrid& cell = PropsGrid::getItem(holder);
    cell.setDataByPropsBaseVo(AppContext::current().modules().get<PropsManager>().getPropsBaseVoByTid(record->tid),
                              record->count);
    // Set on each show, as a pooled cell may have served another holder with another look.
    cell.setOrder(0);
    cell.setScale(look.scale);
    cell.setIsShowShadow(true);
    cell.setTouchEnabled(look.touchable);
}

void showEmpty(const engine::Widget::Ptr& holder) { PropsGrid::getItem(holder).setDataByPropsBaseVo(nullptr); }

void release(const engine::Widget::Ptr& holder) {
    if (PropsGrid* cell = PropsGrid::findItem(*holder)) {
        cell->cache();
    }
}

} // namespace CustomGiftCells
