#pragma once
#include <cstdint>
#include <set>
#include <string_view>

#include "core/framework/Controller.h"

struct DupPlotRequest;

// Presents the dungeon plots the flow controller plays: picture tips (plot type 4) in the
// growth dungeons' warning window; any other kind is logged once per plot and handed back at
// once, so that the queue moves on.
class DupPlotPresenter : public Controller {
public:
    static constexpr std::string_view kModuleName = "DupPlotPresenter";
    static constexpr std::string_view kTipView = "GrowDupPlotView";
    static constexpr int64_t kPictureTip = 4;

    explicit DupPlotPresenter(AppContext& ctx) : Controller(ctx) {}

protected:
    void listNotification() override;

private:
    void onStartDupPlot(const DupPlotRequest& request);

    std::set<int64_t> mLogged;
};
