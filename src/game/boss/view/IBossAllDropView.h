#pragma once
#include <optional>

#include "game/boss/BossConst.h"
#include "game/boss/model/BossManager.h"

// What the hub controller hands the full-drop window ("BossAllDropView"), whose tabs it then
// selects through the window's base.
class IBossAllDropView {
public:
    virtual void setBassData(const DropSource& record, std::optional<BossConst::BossType> kind,
                             std::optional<BossConst::BossDropTabType> tab) = 0;

protected:
    ~IBossAllDropView() = default;
};
