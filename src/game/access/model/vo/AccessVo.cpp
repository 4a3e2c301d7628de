/*
 * Reads a row's id and copies its nested list, counted from 1.
 */
#include "game/access/model/vo/AccessVo.h"

AccessVo::AccessVo(cfg::View row) : BaseVo(std::move(row)), mId(getInt("id")) {
    // Plain `row` would be the parameter, already moved into the base.
    cfg::View list = this->row().getTable("list");
    if (list) {
        for (size_t i = 1; i <= list.size(); ++i) {
            mList.push_back(list.getInt(int64_t(i)));
        }
    }
}
