/*
 * Stateless helpers for costume windows: they fill labels and attribute rows that the caller owns,
 * and open the costume function through OpenLinkUtil.
 */
#include "game/fashion/view/FashionViewUtil.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/DynTable.h"
#include "engine/ui/Label.h"
#include "game/att/AttConst.h"
#include "game/att/model/vo/KeyValueVo.h"
#include "game/fashion/model/vo/FashionBaseVo.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/props/model/vo/PropsBaseVo.h"

namespace FashionViewUtil {

void setName(engine::Label& label, const FashionBaseVo& vo) {
    label.setText(std::string(vo.getName()));
    // The name takes the colour of the permanent activation item, even for a costume held for a
    // limited time. Without such an item, colour 0 is used.
    const PropsBaseVo* item = vo.getActivityPropsBaseVo(FashionConst::LimitType::Permanent);
    Color::setLabelColor(label, Color::getPropsColorStr(item ? item->getColor() : 0));
}

engine::Widget::Ptr takeRow(std::vector<engine::Widget::Ptr>& rows, size_t index, const engine::Widget::Ptr& templ,
                            const engine::Widget::Ptr& parent) {
    // Fills the pool up to the index: asking an empty pool for index 2 creates three rows, at 0, 1
    // and 2 template heights. Existing rows are returned as they are, so the caller refills and
    // shows them.
    while (rows.size() <= index) {
        engine::Widget::Ptr row = templ->clone();
        row->setPosition(0, static_cast<double>(rows.size()) * templ->getSize().height);
        parent->addChild(row);
        rows.push_back(std::move(row));
    }
    return rows[index];
}

// The row must contain both labels. The key selects the name, the colours and the number format.
void fillAttRow(const engine::Widget& row, const KeyValueVo& att) {
    auto name = row.seek<engine::Label>("labAttName");
    auto value = row.seek<engine::Label>("labAttValue");
    name->setText(AttConst::getAttStr(att.getKey()));
    Color::setLabelColor(*name, AttConst::getTypeColorByType(att.getKey()));
    value->setText(AttConst::autoConvertAttValueStr(att.getKey(), static_cast<double>(att.getValue())));
    Color::setLabelColor(*value, AttConst::getValueColorByType(att.getKey()));
}

void openFashion(std::optional<int64_t> itemTid) {
    // Without an item, params stays default-constructed and no table is built.
    DynValue params;
    if (itemTid) {
        TablePtr table = DynTable::make();
        table->set("tid", *itemTid);
        params = table;
    }
    AppContext::current().modules().get<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::Fashion, params);
}

} // namespace FashionViewUtil
