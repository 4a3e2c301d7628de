#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "engine/math/Vector3.h"

// The map service, as far as it is used so far: travel to a scene through its default
// transfer point. The points are handed in by whoever receives them.
class MiniMapManager : public Model {
public:
    static constexpr std::string_view kModuleName = "MiniMapManager";
    struct TransferPoint {
        bool activated = false;
        engine::Vector3 position;
    };
    // A path-finding request: to the position in the scene, using the transfer.
    struct PathRequest {
        int64_t sceneId = 0;
        engine::Vector3 position;
        bool useTransfer = true;
        bool alert = false;
    };
    struct LocalEvent {
        static constexpr EventName<PathRequest> FIND_PATH_REQUEST{"FIND_PATH_REQUEST"};
    };
    static constexpr int64_t kPointNotActivated = 60134;

    explicit MiniMapManager(AppContext& ctx) : Model(ctx) {}

    void setTransferPoint(int64_t sceneId, TransferPoint point) { mPoints[sceneId] = point; }
    // A scene whose point is missing or not activated answers with a toast.
    void flyMap(int64_t sceneId, bool alert, std::optional<engine::Vector3> position = std::nullopt);

private:
    std::map<int64_t, TransferPoint> mPoints;
};
