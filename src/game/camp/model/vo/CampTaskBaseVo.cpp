/*
 * Copies the row's sub-task ids into a vector at construction; without a `task_list` it stays
 * empty.
 */
#include "game/camp/model/vo/CampTaskBaseVo.h"

CampTaskBaseVo::CampTaskBaseVo(int64_t taskId, cfg::View row) : BaseVo(std::move(row)), mTaskId(taskId) {
    if (const cfg::View list = this->row().getTable("task_list")) {
        for (size_t i = 1; i <= list.size(); ++i) {
            mTaskIdList.push_back(list.getInt(static_cast<int64_t>(i)));
        }
    }
}
