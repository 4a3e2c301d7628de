#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/activity/sevenDayActivity/model/vo/SevenDayActivityRecords.h"

namespace SevenDayActivityProtocol {
class pt_seven_task_panel;
}

// The task panel: the tasks by day and the progress gifts.
class SevenDayActivityTaskVo {
public:
    void parseMsgData(const SevenDayActivityProtocol::pt_seven_task_panel& record);

    int64_t getSortId() const { return mSortId; }
    int64_t getModeId() const { return mModeId; }
    const std::string& getTabResId() const { return mTabResId; }
    const std::string& getTopBgRes() const { return mTopBgRes; }
    const std::vector<SevenDayTaskRecord>& getTaskList() const { return mTaskList; }
    const std::vector<SevenDayProgressGiftRecord>& getProgressGift() const { return mProgressGift; }

    // Replaces the stored tasks of the record's id in place; an id not stored is not added.
    void setTaskInfo(const SevenDayTaskRecord& taskRecord);
    // Replaces each stored gift by the listed one of its id; nothing is added or removed.
    void setProgressGift(const std::vector<SevenDayProgressGiftRecord>& list);

private:
    int64_t mSortId = 0;
    int64_t mModeId = 0;
    std::string mTabResId;
    std::vector<SevenDayTaskRecord> mTaskList;
    std::vector<SevenDayProgressGiftRecord> mProgressGift;
    std::string mTopBgRes;
};
