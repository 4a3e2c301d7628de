#pragma once
#include <optional>
#include <string_view>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/findPath/FindVo.h"

// The path finder: travels of the own role asked by `FIND_ELEMENT`. A point in the current
// scene is walked to in a straight line and the request's `callBack` runs once on arrival. A
// point in another scene is only recorded: the scene-change travel is not built, so such a
// travel never arrives and its `horseCallBack` is never called.
class FindPathManager : public Model {
public:
    static constexpr std::string_view kModuleName = "FindPathManager";
    struct LocalEvent {
        // A travel was cancelled.
        static constexpr EventName<> FIND_PATH_CANCEL{"FIND_PATH_CANCEL"};
    };

    explicit FindPathManager(AppContext& ctx);

    bool getIsAutoFindPath() const { return mIsAutoFindPath; }
    void setIsAutoFindPath(bool on) { mIsAutoFindPath = on; }
    // Starts a travel in place of the one under way (whose callback is then never called).
    void findElement(const FindVo& vo);
    // Ends a travel under way (and its walk) and sends `FIND_PATH_CANCEL`; nothing without one.
    void cancelAutoPath();
    // The travel under way.
    const std::optional<FindVo>& getFindVo() const { return mFindVo; }

    void reset() override;

private:
    void onFindElement(const FindVo& vo) { findElement(vo); }
    void onArrive(int64_t travel);

    bool mIsAutoFindPath = false;
    std::optional<FindVo> mFindVo;
    bool mWalking = false;
    // Numbers the travels, so the arrival of a replaced one is told apart.
    int64_t mTravel = 0;
};
