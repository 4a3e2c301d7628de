#pragma once
#include <cstdint>
#include <vector>

#include "core/framework/BaseVo.h"

// An award tier of the quiz: the score it is reached at and the item it shows.
class PersonExamAwardBaseVo : public BaseVo {
public:
    PersonExamAwardBaseVo(int64_t id, cfg::View row) : BaseVo(std::move(row)), mId(id) {
        if (const cfg::View list = this->row().getTable("awardID")) {
            for (size_t i = 1; i <= list.size(); ++i) {
                mAwardIDList.push_back(list.getInt(static_cast<int64_t>(i)));
            }
        }
    }

    int64_t getId() const { return mId; }
    int64_t getScore() const { return getInt("points"); }
    const std::vector<int64_t>& getAwardIDList() const { return mAwardIDList; }
    int64_t getAwardCount() const { return getInt("award_num"); }

private:
    int64_t mId;
    std::vector<int64_t> mAwardIDList;
};
