#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "core/Forward.h"
#include "core/common/Lifetime.h"

class FlyText;

// Short combat words on the UI layer beside the own role, one hurt kind each, started one at a
// time at least 100 ms apart. A burst keeps only its newest words waiting; the frame timer runs
// only while words wait.
class UIFlyTextUtil : public Lifetime {
public:
    static constexpr std::string_view kModuleName = "UIFlyTextUtil";
    // Screen height of the words, and the least time between two starts (ms).
    static constexpr double kScreenY = 220;
    static constexpr int64_t kInterval = 100;

    explicit UIFlyTextUtil(AppContext& ctx);
    ~UIFlyTextUtil();
    UIFlyTextUtil(const UIFlyTextUtil&) = delete;
    UIFlyTextUtil& operator=(const UIFlyTextUtil&) = delete;

    void step(double frameTime);
    void fly(int hurtType);
    std::shared_ptr<FlyText> createTextWidget(int hurtType);
    void tryFlyText(int hurtType);

    const std::deque<int>& getWaitList() const { return mWaitList; }
    const std::vector<std::shared_ptr<FlyText>>& getFlyList() const { return mFlyList; }
    bool isStepping() const { return mStepTimerId != 0; }

private:
    void onFlyEnd(const std::shared_ptr<FlyText>& item);

    AppContext& mCtx;
    size_t mWaitFlyCount = 10;
    std::deque<int> mWaitList;
    std::vector<std::shared_ptr<FlyText>> mFlyList;
    int64_t mLastFlyTime = 0;
    int64_t mStepTimerId = 0;
};
