#pragma once
#include <string_view>

#include "core/global/CoreEvents.h"
#include "game/mainui/subCtr/SubUIBaseController.h"

// The notice view under the HUD root, following the notice switch and the mode's dynamic list.
class NoticeController : public SubUIBaseController {
public:
    static constexpr std::string_view kModuleName = "NoticeController";
    static constexpr const char* kView = "NoticeView";

    using SubUIBaseController::SubUIBaseController;
    void init() override;
    // Switches the notices off for the rest of the run.
    void close();
    void checkIsShow();
    bool holdsView() const { return mHasView; }

private:
    void onShowStateChange();
    void onViewClose(const ViewTargetRecord& record);

    bool mHasView = false;
    bool mShow = true;
    View* mParent = nullptr;
};
