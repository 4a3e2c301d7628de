#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "core/framework/Model.h"
#include "game/guide/GuideConst.h"
#include "game/guide/model/vo/GuideBaseVo.h"

// The tutorial's data: the guide rows, the one running guide and its step, the successor a
// guide chains into, and the finished guides recorded in local storage.
class GuideManager : public Model {
public:
    static constexpr std::string_view kModuleName = "GuideManager";
    static constexpr std::string_view kTable = "guide";
    using Row = std::shared_ptr<const GuideBaseVo>;

    explicit GuideManager(AppContext& ctx);

    Row getGuideBaseDicByTaskTid(int64_t taskTid) const;
    Row getGuideBaseDicByGuideTid(int64_t guideTid) const;
    int64_t getCurrentGuideTid() const { return mCurrentGuideTid; }
    int64_t getCurrentGuideStepId() const { return mCurrentStepId.value_or(0); }
    int64_t getLastGuideTid() const { return mLastGuideTid; }
    // Reads the stored flag but answers nothing: every guide counts as not finished.
    void getGuideTidIsEndByGuideTid(int64_t guideTid) const;
    static bool isSingleBossGuide(int64_t guideTid);
    // Whether a guide of that boss mode is under way.
    bool getConsistentGuide(int64_t functionId) const;

    void setCurrentGuideTid(int64_t guideTid);
    // Moves the running guide to a step; past its last step it chains or finishes.
    void setCurrentGuideStepId(std::optional<int64_t> stepId = std::nullopt,
                               std::optional<bool> isContinue = std::nullopt);
    void setOpenTriggerInfo(Row row) { mOpenTrigger = std::move(row); }
    const Row& getOpenTriggerInfo() const { return mOpenTrigger; }
    void setFlyIconStateGuideTid(std::optional<int64_t> guideTid) { mFlyIconGuideTid = guideTid; }
    std::optional<int64_t> getFlyIconStateGuideTid() const { return mFlyIconGuideTid; }
    void setShowRidePetGuide(bool flag) { mShowRidePetGuide = flag; }
    bool getShowRidePetGuide() const { return mShowRidePetGuide; }
    void setMainTaskHaveGuideType(std::optional<GuideConst::MainTaskHaveGuideType> value) { mMainTaskHint = value; }
    std::optional<GuideConst::MainTaskHaveGuideType> getMainTaskHaveGuideType() const { return mMainTaskHint; }

    // Fresh rows, no running guide; the last guide stays.
    void reset() override;

    static std::string storageKey(int64_t guideTid);

private:
    void buildIndexes();

    std::map<int64_t, Row> mByTask;
    std::map<int64_t, Row> mByGuide;
    int64_t mCurrentGuideTid = 0;
    std::optional<int64_t> mCurrentStepId;
    int64_t mLastGuideTid = 0;
    Row mOpenTrigger;
    std::optional<int64_t> mFlyIconGuideTid;
    bool mShowRidePetGuide = false;
    std::optional<GuideConst::MainTaskHaveGuideType> mMainTaskHint;
};
