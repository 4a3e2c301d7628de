/*
 * Registers the task feature's three models: quests, flow records and automatic-execution marks.
 */
#include "core/global/FeatureRegistry.h"
#include "game/task/model/AutoExecuteTaskManager.h"
#include "game/task/model/TaskFlowManager.h"
#include "game/task/model/TaskManager.h"

void registerTask(FeatureRegistry& r) {
    r.model<TaskManager>();
    r.model<TaskFlowManager>();
    r.model<AutoExecuteTaskManager>();
}
