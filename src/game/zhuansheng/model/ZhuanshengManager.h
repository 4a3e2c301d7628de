#pragma once
#include <cstdint>
#include <map>
#include <string_view>
#include <utility>

#include "core/common/EventName.h"

#include "core/framework/Model.h"
#include "game/zhuansheng/model/vo/ZhuanshengInfoVo.h"

// The rebirth tiers, read once from `zhuansheng_cfg`. It holds only what the forge reads of a
// tier so far: its gem holes and highest gem level.
class ZhuanshengManager : public Model {
public:
    static constexpr std::string_view kModuleName = "ZhuanshengManager";
    explicit ZhuanshengManager(AppContext& ctx);

    // Null for a tier without a row.
    const ZhuanshengInfoVo* getZsInfoByLv(int64_t zsLv) const;

    struct LocalEvent {
        static constexpr EventName<> UPDATE_ZHUANSHENG_STATUS{"UPDATE_ZHUANSHENG_STATUS"};
        static constexpr EventName<> FLAG_VALUE_CHANGE{"FLAG_VALUE_CHANGE"};
        static constexpr EventName<> ICON_EFFECT_CHANGE{"ICON_EFFECT_CHANGE"};
    };
    // The rebirth in progress, as the rebirth feature reports it.
    struct Progress {
        bool inZhuanSheng = false;
        // A stage's reward can be taken, and which stage.
        bool getAble = false;
        int64_t canGetStage = 0;
        int64_t step = 0;
        int64_t index = 0;
    };
    bool getIsInZhuanSheng() const { return mProgress.inZhuanSheng; }
    bool getIsGetAble() const { return mProgress.getAble; }
    int64_t getCanGetStage() const { return mProgress.canGetStage; }
    std::pair<int64_t, int64_t> getCurStepAndIndex() const { return {mProgress.step, mProgress.index}; }
    // Sends UPDATE_ZHUANSHENG_STATUS.
    void setProgress(Progress progress) {
        mProgress = progress;
        dispatchEvent(LocalEvent::UPDATE_ZHUANSHENG_STATUS);
    }
    bool checkNeedShowRedPoint() const { return mRedPoint; }
    // Sends FLAG_VALUE_CHANGE.
    void setNeedShowRedPoint(bool on) {
        mRedPoint = on;
        dispatchEvent(LocalEvent::FLAG_VALUE_CHANGE);
    }
    bool getIsShowZhuanShengBtnEffect() const { return mBtnEffect; }
    // Sends ICON_EFFECT_CHANGE when the flag changes.
    void setIsShowZhuanShengBtnEffect(bool show) {
        if (mBtnEffect != show) {
            mBtnEffect = show;
            dispatchEvent(LocalEvent::ICON_EFFECT_CHANGE);
        }
    }
    void reset() override {
        mProgress = {};
        mRedPoint = false;
        mBtnEffect = false;
    }

private:
    Progress mProgress;
    bool mRedPoint = false;
    bool mBtnEffect = false;
    std::map<int64_t, ZhuanshengInfoVo> mInfos;
};
