#pragma once
#include <optional>
#include <string_view>

#include "core/framework/Controller.h"

struct TabRequest;

// Opens the stone window on the asked tab, the gem tab when none is named.
class StoneController : public Controller {
public:
    static constexpr std::string_view kModuleName = "StoneController";
    explicit StoneController(AppContext& ctx) : Controller(ctx) {}

    void listNotification() override;

private:
    void onOpenViewHandler(const std::optional<TabRequest>& request);
};
