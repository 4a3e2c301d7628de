/*
 * Copies the fields of one task row into members at construction; with getters only, a loaded task
 * stays unchanged, and getName returns a reference that lives as long as the object.
 */
#pragma once
#include <cstdint>
#include <string>

#include "core/framework/BaseVo.h"

// One rank task of "noble_task".
class CampStepTaskVo : public BaseVo {
public:
    explicit CampStepTaskVo(cfg::View row)
        : BaseVo(std::move(row)), mTaskId(getInt("task_id")), mName(getString("name")),
          mTargetValue(getInt("value")), mFuncId(getInt("openModule")) {}

    int64_t getTaskId() const { return mTaskId; }
    const std::string& getName() const { return mName; }
    int64_t getTargetValue() const { return mTargetValue; }
    int64_t getFuncId() const { return mFuncId; }

private:
    int64_t mTaskId;
    std::string mName;
    int64_t mTargetValue;
    int64_t mFuncId;
};
