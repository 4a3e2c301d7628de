#pragma once
#include <cstdint>

#include "core/common/EventName.h"
#include "core/common/OwnerCallBack.h"

class DupPlotVo;

// What a cut-scene's end reports: the plot that ended.
struct PlotPlayEndRecord {
    int64_t plotId = 0;
};

// A dungeon plot to present; `callBack` plays the plot queued next once it is over.
struct DupPlotRequest {
    const DupPlotVo* plotVo = nullptr;
    OwnerCallBack callBack;
};

// The cut-scene player's global events.
namespace Event {

// A cut-scene began, and ended: the plot id of the one that ended (0 when not known).
inline constexpr EventName<> PLOT_PLAY_BEGIN{"PLOT_PLAY_BEGIN"};
inline constexpr EventName<PlotPlayEndRecord> PLOT_PLAY_END{"PLOT_PLAY_END"};
// Plays that scripted plot; PLOT_PLAY_END follows when it ends.
inline constexpr EventName<int64_t> REQUEST_PLOT_PLAY{"REQUEST_PLOT_PLAY"};
// Asks that the cut-scene playing, if any, ends.
inline constexpr EventName<> REQUEST_PLOT_PLAY_END{"REQUEST_PLOT_PLAY_END"};
// A dungeon plot to present (the dungeon flow sends it).
inline constexpr EventName<DupPlotRequest> START_DUP_PLOT{"START_DUP_PLOT"};

} // namespace Event
