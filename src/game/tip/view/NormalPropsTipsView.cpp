#include "game/tip/view/NormalPropsTipsView.h"

#include <memory>

#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/props/model/vo/PropsVo.h"

void NormalPropsTipsView::active(const ViewArgs& args) { PropsTipsView::active(args); }

bool NormalPropsTipsView::deactive() { return PropsTipsView::deactive(); }

bool NormalPropsTipsView::setData(const ViewArgs& args) {
    const Args* data = dataOf<Args>(args);
    if (!data) {
        return showItem({});
    }
    std::shared_ptr<const PropsVo> item = data->item;
    if (!item && data->tid != 0) {
        PropsManager* catalogue = PropsManager::find();
        if (const PropsBaseVo* base = catalogue ? catalogue->getPropsBaseVoByTid(data->tid) : nullptr) {
            auto made = std::make_shared<PropsVo>();
            made->setBaseData(*base);
            item = std::move(made);
        }
    }
    return showItem({std::move(item), data->tipsSource, data->isShowAccessBtn});
}
