/*
 * Opens the suit-list panel by a global event when the tab becomes active and closes it by another
 * when the tab is left.
 */
#include "game/equip/view/tab/EquipBaseListTab.h"

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/utils/LogUtil.h"
#include "game/equip/EquipEvents.h"

void EquipBaseListTab::active(const ViewArgs& args) {
    View::active(args);
    engine::Widget::Ptr item = getListTemplteItem();
    if (!item) {
        log_error(kNoTemplateError);
        return;
    }
    EquipSuitListRecord record;
    // The record carries this tab and two callbacks that capture it, so whoever keeps the record
    // must drop it once the close event arrives.
    record.listener = this;
    record.templateItem = std::move(item);
    record.enterFunction = [this](const engine::Widget::Ptr& w) { onListItemEnterHandler(w); };
    record.leaveFunction = [this](const engine::Widget::Ptr& w) { onListItemLeaveHandler(w); };
    AppContext::current().globalEvents().dispatchEvent(Event::OPEN_EQUIP_SUIT_LIST_VIEW, record);
}

bool EquipBaseListTab::deactive() {
    bool was = View::deactive();
    AppContext::current().globalEvents().dispatchEvent(Event::CLOSE_EQUIP_SUIT_LIST_VIEW);
    return was;
}
