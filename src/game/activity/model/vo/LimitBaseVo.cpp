/*
 * Builds a limited activity's record from its row and copies one record over another.
 */
#include "game/activity/model/vo/LimitBaseVo.h"

#include "game/activity/model/ActivityConst.h"

LimitBaseVo::LimitBaseVo(int64_t id, cfg::View row) : BaseVo(std::move(row)) {
    setId(id);
    setType(ActivityConst::TabType::LimitActivityTab.type);
    setIcon(num("icon"));
    setState(static_cast<int64_t>(ActivityConst::LimitActivityState::NotStar));
}

bool LimitBaseVo::getIsInBanMap(int64_t mapId) const {
    const cfg::View banned = list("ban_map");
    // A row without the list bans no map.
    if (!banned) {
        return false;
    }
    for (size_t i = 1; i <= banned.size(); ++i) {
        if (banned.getInt(static_cast<int64_t>(i)) == mapId) {
            return true;
        }
    }
    return false;
}

void LimitBaseVo::setBaseData(const LimitBaseVo& base) {
    // The rows live as long as the context: the record shares the row, copying no field.
    static_cast<BaseVo&>(*this) = LimitBaseVo(base.getId(), base.row());
    // Copies the HUD fields as `base` holds them now, live state and counts included, which is how
    // `LimitVo::clone` carries them over.
    static_cast<MainUIActivityVo&>(*this) = static_cast<const MainUIActivityVo&>(base);
}
