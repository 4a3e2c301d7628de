#pragma once
#include <cstdint>
#include <map>
#include <string_view>

#include "core/framework/Model.h"
#include "game/plot/model/vo/PlotActiveVo.h"

// The plot records, as far as others ask so far: the plot that opens a quest. The plot
// feature enters them from its table; until it does there are none.
class PlotManager : public Model {
public:
    static constexpr std::string_view kModuleName = "PlotManager";
    explicit PlotManager(AppContext& ctx) : Model(ctx) {}

    // The plot that opens the quest, or null.
    const PlotActiveVo* findTaskStartPlot(int64_t taskId) const {
        auto it = mTaskStartPlots.find(taskId);
        return it == mTaskStartPlots.end() ? nullptr : &it->second;
    }
    // The active record of a plot, or null.
    const PlotActiveVo* getPlotActiveVo(int64_t plotId) const {
        for (const auto& [taskId, vo] : mTaskStartPlots) {
            if (vo.getTid() == plotId) {
                return &vo;
            }
        }
        return nullptr;
    }
    void setTaskStartPlot(int64_t taskId, int64_t plotId) {
        mTaskStartPlots.insert_or_assign(taskId, PlotActiveVo(plotId, taskId));
    }

private:
    std::map<int64_t, PlotActiveVo> mTaskStartPlots;
};
