#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/framework/BaseVo.h"

// The static data of one faction task: a row of `camp_task_detail`, read once.
class CampTaskBaseVo : public BaseVo {
public:
    CampTaskBaseVo(int64_t taskId, cfg::View row);

    int64_t getTaskID() const { return mTaskId; }
    // The grade: 2 and above counts for the accept red point, 4 and above is precious.
    int64_t getColor() const { return getInt("color"); }
    std::string_view getTitle() const { return getString("title"); }
    std::string_view getDescribe() const { return getString("describe"); }
    std::string_view getTaskSummary() const { return getString("task_summary"); }
    // The quest-system sub-tasks, in running order.
    const std::vector<int64_t>& getTaskIDList() const { return mTaskIdList; }

private:
    int64_t mTaskId;
    std::vector<int64_t> mTaskIdList;
};
