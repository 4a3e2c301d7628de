#include "game/props/model/vo/PropsBaseVo.h"

#include "game/scene/LivethingConst.h"

int64_t PropsBaseVo::getIcon(int sex) const {
    cfg::View icons = row().getTable("icon");
    if (!icons || icons.size() == 0) {
        return 0;
    }
    const int64_t at = sex == LivethingConst::Sex::Woman && icons.size() >= 2 ? 2 : 1;
    return icons.getInt(at);
}
