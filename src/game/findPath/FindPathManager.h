#pragma once
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "engine/math/Vector3.h"
#include "game/findPath/FindVo.h"

// The path finder: travels of the own role asked by `FIND_ELEMENT`. A point in the current
// scene is walked to along the walk grid's path, point by point, and the request's `callBack`
// runs once on arrival; a target that no path reaches starts nothing. A point in another scene
// is only recorded: the scene-change travel is not built, so such a travel never arrives and
// its `horseCallBack` is never called.
class FindPathManager : public Model {
public:
    static constexpr std::string_view kModuleName = "FindPathManager";
    struct LocalEvent {
        // A travel was cancelled.
        static constexpr EventName<> FIND_PATH_CANCEL{"FIND_PATH_CANCEL"};
        // The path being walked was replaced or dropped.
        static constexpr EventName<> FIND_PATH_POINTS_CHANGE{"FIND_PATH_POINTS_CHANGE"};
        // Automatic path finding went on or off.
        static constexpr EventName<> FIND_PATH_STATE_CHAGNE{"FIND_PATH_STATE_CHAGNE"};
        // The walk reached a point of its path.
        static constexpr EventName<engine::Vector3> MOVE_STEP_COMPLETE{"MOVE_STEP_COMPLETE"};
    };

    explicit FindPathManager(AppContext& ctx);

    bool getIsAutoFindPath() const { return mIsAutoFindPath; }
    // A change sends `FIND_PATH_STATE_CHAGNE`.
    void setIsAutoFindPath(bool on);
    // Starts a travel in place of the one under way (whose callback is then never called).
    void findElement(const FindVo& vo);
    // Ends a travel under way (and its walk) and sends `FIND_PATH_CANCEL`; nothing without one.
    void cancelAutoPath();
    // The travel under way.
    const std::optional<FindVo>& getFindVo() const { return mFindVo; }
    const std::optional<FindVo>& findVo() const { return mFindVo; }
    // The path of the travel in the current scene, from the role's position to the target;
    // empty otherwise.
    const std::vector<engine::Vector3>& getFindPathPoints() const { return mPoints; }

    void reset() override;

private:
    void onFindElement(const FindVo& vo) { findElement(vo); }
    void onArrive(int64_t travel);
    // Walks to the next point of the path; the last one within the request's range.
    void walkNext(int64_t travel);
    void onStep(int64_t travel);
    void dropPoints();

    bool mIsAutoFindPath = false;
    std::optional<FindVo> mFindVo;
    bool mWalking = false;
    std::vector<engine::Vector3> mPoints;
    // The point being walked to.
    size_t mNext = 0;
    // Numbers the travels, so the arrival of a replaced one is told apart.
    int64_t mTravel = 0;
};
