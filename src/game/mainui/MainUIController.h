#pragma once
#include <string_view>
#include "core/Forward.h"
#include "core/framework/Controller.h"

// The HUD's controller, as far as it is used so far.
class MainUIController : public Controller {
public:
    static constexpr std::string_view kModuleName = "MainUIController";
    explicit MainUIController(AppContext& ctx) : Controller(ctx) {}
    static constexpr const char* kMainView = "MainUIView";

    // The HUD's root view while it is open; null before the HUD has been opened.
    View* getView() const;
};
