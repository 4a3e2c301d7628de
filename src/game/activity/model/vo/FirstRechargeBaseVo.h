#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace ActivityProtocol {
class pt_first_recharge_award;
}
class PropsVo;

// The package of one first-recharge day: its day, the 3D model shown with it and its items.
class FirstRechargeBaseVo {
public:
    void parseMsgData(const ActivityProtocol::pt_first_recharge_award& record);

    int64_t getDay() const { return mDay; }
    int64_t getModel() const { return mModel; }
    // In the order received.
    const std::vector<std::shared_ptr<const PropsVo>>& getAwardList() const { return mAwards; }

private:
    int64_t mDay = 0;
    int64_t mModel = 0;
    std::vector<std::shared_ptr<const PropsVo>> mAwards;
};
