#pragma once
#include <optional>
#include <string_view>

#include "core/framework/Controller.h"
#include "core/framework/ViewRef.h"
#include "game/event/Event.h"

class TowerMainView;
struct ViewTargetRecord;

// Opens the dungeon hub on OPEN_TOWER_VIEW at the asked tab (the trial tower when none is
// asked) and closes it on CLOSE_TOWER_VIEW.
class TowerMainController : public Controller {
public:
    static constexpr std::string_view kModuleName = "TowerMainController";
    explicit TowerMainController(AppContext& ctx) : Controller(ctx) {}

    TowerMainView* getView() const;

protected:
    void listNotification() override;
    void onGameRestartedHandler() override;

private:
    void onOpenViewHandler(const std::optional<TabRequest>& request);
    void onCloseViewHandler();
    void onViewClose(const ViewTargetRecord& record);

    ViewRef<TowerMainView> mView;
};
