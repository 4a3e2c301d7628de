#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "core/common/Lifetime.h"
#include "engine/Forward.h"
#include "engine/scene/Geometry.h"
#include "engine/ui/Connection.h"

class LivethingVo;

// The award marks of a one-vs-many overlord's hit-point steps: one icon with a looping
// effect per step whose award has not dropped yet, placed along the hit-point bar at the
// step's threshold; a tap opens the step's award tip. A head view owns at most one. It owns
// its icons and effects until it removes them, and hears the step state only while active
// (a listener's owner outlives its registrations through `Lifetime`).
class OneVSManyHpStepAward : public Lifetime {
public:
    static constexpr std::string_view kModuleName = "OneVSManyHpStepAward";

    OneVSManyHpStepAward() = default;
    ~OneVSManyHpStepAward();
    OneVSManyHpStepAward(const OneVSManyHpStepAward&) = delete;
    OneVSManyHpStepAward& operator=(const OneVSManyHpStepAward&) = delete;

    void active(const std::shared_ptr<engine::Widget>& parent, const std::shared_ptr<LivethingVo>& vo,
                const std::shared_ptr<engine::Widget>& fixWidget, double hpBarWidth);
    void deactive();
    bool isActived() const { return mIsActived; }

    // The award fly-out: not shown.
    void flyAwardList(const std::vector<int64_t>& /*list*/, engine::Vector2 /*startPosition*/) {}
    void flyAward() {}
    void stopFly() {}

    size_t iconCount() const { return mImageList.size(); }

private:
    void onAwardStateChangeHandler(const std::vector<int64_t>& list);
    void onClickAwardHandler(int64_t hp, int64_t award, const std::shared_ptr<engine::Widget>& icon);
    void clearMarks(const std::vector<int64_t>* list);

    std::map<int64_t, std::shared_ptr<engine::Widget>> mAwardEffectList;
    std::map<int64_t, std::shared_ptr<engine::Widget>> mImageList;
    std::map<int64_t, engine::ScopedConnection> mTaps;
    bool mIsActived = false;
    std::weak_ptr<LivethingVo> mVo;
    std::weak_ptr<engine::Widget> mParent;
    std::weak_ptr<engine::Widget> mFixWidget;
    double mHpBarWidth = 0;
    std::vector<int64_t> mWaitFlyAwardList;
};
