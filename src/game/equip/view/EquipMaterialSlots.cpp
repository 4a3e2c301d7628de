/*
 * Matches a page's ready-made slots with a material list by index, filling a slot's cell, name and
 * position or clearing it. No slots are created, so materials beyond the last slot are not drawn.
 */
#include "game/equip/view/EquipMaterialSlots.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "engine/ui/Label.h"
#include "game/att/model/vo/KeyValueVo.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsBaseVo.h"

double EquipMaterialSlots::draw(AppContext& ctx, std::vector<Slot>& slots, const std::vector<KeyValueVo>& materials,
                                double gridScale, bool showEquipStep) {
    PropsManager& props = ctx.modules().get<PropsManager>();
    double x = 0;
    for (size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        if (i >= materials.size()) {
            slot.ui->setVisible(false);
            // Zeroing both keeps an unused slot from naming the material it showed before.
            slot.tid = slot.need = 0;
            slot.grid.giveBack();
            continue;
        }
        slot.tid = materials[i].getKey();
        slot.need = materials[i].getValue();
        slot.ui->setVisible(true);
        slot.ui->setPosition(x, 0);
        // Two slots 80 wide stand at 0 and 80 and the answer is 160; without materials it is 0.
        x += slot.ui->getSize().width;
        bool fresh = false;
        PropsGrid& grid = slot.grid.take(ctx, slot.ui->seekByName("itemCon"), fresh);
        // Scale and count label are set once per cell taken, while the step mark follows the
        // argument of the current call.
        if (fresh) {
            grid.setScale(gridScale);
            grid.setIsShowNumLabel(false);
        }
        grid.setIsShowEquipStep(showEquipStep);
        const PropsBaseVo* vo = props.getPropsBaseVoByTid(slot.tid);
        grid.setDataByPropsBaseVo(vo);
        auto name = slot.ui->seek<engine::Label>("labName");
        // An id without an item row keeps its slot, with an empty name and the label colour
        // unchanged.
        name->setText(vo ? std::string(vo->getName()) : std::string());
        if (vo) {
            Color::setLabelColor(*name, Color::getPropsColorStr(vo->getColor()));
        }
    }
    return x;
}
