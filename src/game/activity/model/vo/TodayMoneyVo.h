#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class PropsVo;

// One tier of the daily first recharge: its id for claiming, the amount to have recharged
// today, and its reward items.
class TodayMoneyVo {
public:
    TodayMoneyVo(int64_t id, int64_t needMoney, std::vector<std::shared_ptr<const PropsVo>> awards)
        : mId(id), mNeedMoney(needMoney), mAwards(std::move(awards)) {}

    int64_t getId() const { return mId; }
    int64_t getNeedMoney() const { return mNeedMoney; }
    const std::vector<std::shared_ptr<const PropsVo>>& getAwardList() const { return mAwards; }

private:
    int64_t mId = 0;
    int64_t mNeedMoney = 0;
    std::vector<std::shared_ptr<const PropsVo>> mAwards;
};
