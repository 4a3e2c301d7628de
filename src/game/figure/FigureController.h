#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/framework/Controller.h"
#include "core/framework/ViewRef.h"

struct TabRequest;
struct ViewTargetRecord;
class FigureView;

// Opens the figure window on a tab once that tab's growth line has its data, and keeps the
// window until it closes.
class FigureController : public Controller {
public:
    static constexpr std::string_view kModuleName = "FigureController";
    static constexpr const char* kViewName = "FigureView";
    // "The data of the tab has not come", followed by the tab type.
    static constexpr int64_t kNotReadyText = 202093;
    explicit FigureController(AppContext& ctx) : Controller(ctx) {}

    void listNotification() override;
    void onGameRestartedHandler() override;

    // The window this controller opened, until it closes.
    FigureView* getView() const;

private:
    void onOpenViewHandler(const std::optional<TabRequest>& request);
    void onClosePanelHandler(const ViewTargetRecord& record);

    ViewRef<FigureView> mView;
};
