#pragma once
#include <cstdint>
#include <vector>

#include "core/framework/BaseVo.h"
#include "game/att/model/vo/KeyValueVo.h"

// The award shown for helping with one assist type (`camp_help`, keyed by the type).
class CampAssistTypeAwardVo : public BaseVo {
public:
    CampAssistTypeAwardVo(int assistType, cfg::View row);

    int getAssistType() const { return mAssistType; }
    const std::vector<KeyValueVo>& getAwardList() const { return mAwards; }
    // Of the first entry; 0 without one (a num of 0 shows no count).
    int64_t getTid() const;
    int64_t getNum() const;

private:
    int mAssistType = 0;
    std::vector<KeyValueVo> mAwards;
};
