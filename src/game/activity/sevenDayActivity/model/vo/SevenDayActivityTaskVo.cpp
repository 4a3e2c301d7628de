/*
 * Fills the task panel from its record, then merges later updates into the stored tasks and
 * progress gifts by id, keeping their order.
 */
#include "game/activity/sevenDayActivity/model/vo/SevenDayActivityTaskVo.h"

#include "SevenDayActivityProtocol.pb.h"

void SevenDayActivityTaskVo::parseMsgData(const SevenDayActivityProtocol::pt_seven_task_panel& record) {
    mSortId = record.sort_id();
    mModeId = record.mode_id();
    mTabResId = record.tab_name();
    mTaskList = SevenDayRecords::readAll(record.task_list());
    mProgressGift = SevenDayRecords::readAll(record.progress_gift());
    mTopBgRes = record.top_bg();
}

// The loop does not stop at a match, so stored duplicates of an id are all replaced.
void SevenDayActivityTaskVo::setTaskInfo(const SevenDayTaskRecord& taskRecord) {
    for (SevenDayTaskRecord& task : mTaskList) {
        if (task.taskId == taskRecord.taskId) {
            task = taskRecord;
        }
    }
}

// If the update repeats an id, its last entry wins.
void SevenDayActivityTaskVo::setProgressGift(const std::vector<SevenDayProgressGiftRecord>& list) {
    for (SevenDayProgressGiftRecord& gift : mProgressGift) {
        for (const SevenDayProgressGiftRecord& update : list) {
            if (update.id == gift.id) {
                gift = update;
            }
        }
    }
}
