#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/framework/BaseVo.h"

// One row of the `guide` table: a guide's task, how it starts, its steps and its successor.
// Each flag is true only for the value 1.
class GuideBaseVo : public BaseVo {
public:
    GuideBaseVo(int64_t guideTid, cfg::View row) : BaseVo(std::move(row)), mGuideTid(guideTid) {}

    int64_t getGuideTid() const { return mGuideTid; }
    // 0: no task owns the guide.
    int64_t getTaskTid() const { return getInt("id"); }
    int64_t getOpenMode() const { return getInt("open_mode"); }
    int64_t getModuleTid() const { return getInt("module_id"); }
    int64_t getTaskState() const { return getInt("task_state"); }
    bool getIsResTart() const { return getInt("is_restart") == 1; }
    // The steps, numbered from 1: {taskword, open_module, item_id}.
    cfg::View getGuideStepList() const { return row().getTable("guide_step"); }
    size_t getGuideStepCount() const;
    // The step numbered so, or a null view.
    cfg::View getGuideStep(int64_t stepId) const;
    std::string_view getGuideView() const { return getString("view"); }
    bool getRelevance() const { return getInt("relevance") == 1; }
    bool getIsOpenTrigger() const { return getInt("open_trigger") == 1; }
    int64_t getContinueNextGuide() const { return getInt("next_guide"); }
    bool getAutoOpenMenu() const { return getInt("auto_openMenu") == 1; }
    bool getTaskFinishIsEndGuide() const { return getInt("is_endguide") == 1; }

private:
    int64_t mGuideTid;
};
