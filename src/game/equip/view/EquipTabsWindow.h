#pragma once
#include <cstdint>
#include <optional>

#include "game/base/view/BaseFullScreenViewT.h"

// What the forge and the build window do alike: each tab shows once its function is
// unlocked, and its red point (labelled with the function's new mark) follows the window's
// model. A window says which function a tab belongs to and whether its point is on.
class EquipTabsWindow : public BaseFullScreenViewT {
public:
    GAME_VIEW_BASE(EquipTabsWindow, BaseFullScreenViewT);

    using BaseFullScreenViewT::BaseFullScreenViewT;
    void active(const ViewArgs& args) override;
    std::optional<int> getFightUpType() override;
    bool checkTabBtnIsShow(int64_t type) override;

    void checkThingTip();
    void checkTabThingTip(int64_t type);

protected:
    virtual std::optional<int64_t> tabFunctionId(int64_t type) const = 0;
    virtual bool tabRed(int64_t type) const = 0;
};
