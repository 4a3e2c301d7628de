#include "game/props/model/vo/GiftBaseVo.h"

GiftBaseVo::GiftBaseVo(cfg::View row) : BaseVo(std::move(row)) {
    cfg::View list = this->row().getTable("select_list2");
    if (list) {
        for (size_t i = 1; i <= list.size(); ++i) {
            mOptionalList.emplace_back(list.getTable(int64_t(i)));
        }
    }
}
