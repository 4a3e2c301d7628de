#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "game/investmentActivity/consts/InvestmentActivityConst.h"
#include "game/investmentActivity/model/vo/InvestmentRecords.h"
#include "game/props/model/RewardList.h"

// An entry of a plan: the server's state joined with its table row. The row is held by the
// model's configuration list, built once, so the pointer stays valid; it is null when the id
// has no row, and then every row getter answers none.
template <class Row>
class InvestMentEntryVo {
public:
    void parseData(const InvestMentEntryRecord& record) {
        mId = record.id;
        mStage = record.stage;
        mTakeState = record.takeState;
    }
    void setBaseData(const Row* row) { mBase = row; }
    const Row* getBaseData() const { return mBase; }

    int64_t getID() const { return mId; }
    InvestmentActivityConst::rewardState getTakeState() const {
        return static_cast<InvestmentActivityConst::rewardState>(mTakeState);
    }
    InvestmentActivityConst::rewardGiftState getStage() const {
        return static_cast<InvestmentActivityConst::rewardGiftState>(mStage);
    }

    std::optional<int64_t> getStar() const { return mBase ? std::optional(mBase->getStar()) : std::nullopt; }
    std::optional<int64_t> getZhuanShengLv() const {
        return mBase ? std::optional(mBase->getZhuanShengLv()) : std::nullopt;
    }
    std::vector<RewardItem> getFreeAward() const { return mBase ? mBase->getFreeAward() : std::vector<RewardItem>{}; }
    std::vector<RewardItem> getPayAward() const { return mBase ? mBase->getPayAward() : std::vector<RewardItem>{}; }

protected:
    const Row* mBase = nullptr;

private:
    int64_t mId = 0;
    int mStage = 0;
    int mTakeState = 0;
};
