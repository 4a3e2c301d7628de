#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/activity/model/vo/FindResourcesBaseVo.h"

namespace ActivityProtocol {
class pt_lost_and_found;
}

// One retrievable piece of content as the server reports it, with its configuration when the
// table has a row for it.
class FindResourcesVo {
public:
    struct Award {
        int64_t tid = 0;
        int64_t count = 0; // the full count
        int64_t color = 0;
        bool operator==(const Award&) const = default;
    };

    // The awards sorted by colour, highest first; `rate` is the message's.
    void parseMsgData(const ActivityProtocol::pt_lost_and_found& record, int64_t rate);
    // The configuration, which must outlive the record (the model keeps it).
    void setBaseData(const FindResourcesBaseVo& base) { mBase = &base; }

    // Empty and 0 without a configuration row.
    std::string_view getName() const { return mBase ? mBase->getName() : std::string_view{}; }
    int64_t getIcon() const { return mBase ? mBase->getIcon() : 0; }
    int64_t getId() const { return mId; }
    int64_t getTimes() const { return mTimes; }
    const std::vector<Award>& getAwardList() const { return mAwards; }
    int64_t getDiamond() const { return mDiamond; }
    int64_t getVoucher() const { return mVoucher; }
    // Activity points still retrievable.
    int64_t getActivePoint() const { return mActivePoint; }
    int64_t getGainActivePoint() const { return mGainActivePoint; }
    // The share of a partial retrieval, in ten-thousandths.
    int64_t getRate() const { return mRate; }

    void setTimes(int64_t times) { mTimes = times; }
    void setAwardList(std::vector<Award> awards) { mAwards = std::move(awards); }
    void setDiamond(int64_t diamond) { mDiamond = diamond; }
    void setVoucher(int64_t voucher) { mVoucher = voucher; }
    void setActivePoint(int64_t points) { mActivePoint = points; }
    void setGainActivePoint(int64_t points) { mGainActivePoint = points; }

    // The awards of a record in the order sent.
    static std::vector<Award> awardsOf(const ActivityProtocol::pt_lost_and_found& record);

private:
    const FindResourcesBaseVo* mBase = nullptr;
    int64_t mId = 0;
    int64_t mTimes = 0;
    std::vector<Award> mAwards;
    int64_t mDiamond = 0;
    int64_t mVoucher = 0;
    int64_t mActivePoint = 0;
    int64_t mGainActivePoint = 0;
    int64_t mRate = 0;
};
