#include "game/buff/model/vo/BuffBaseVo.h"

std::optional<int64_t> BuffBaseVo::getLevel() const {
    return row() && has("level") ? std::optional<int64_t>(getInt("level")) : std::nullopt;
}

std::vector<int64_t> BuffBaseVo::getEffectIds() const {
    std::vector<int64_t> ids;
    const cfg::View list = row() ? row().getTable("eff") : cfg::View{};
    if (list) {
        for (size_t i = 1; i <= list.size(); ++i) {
            ids.push_back(list.getInt(int64_t(i)));
        }
    }
    return ids;
}

void BuffBaseVo::assignConfig(const BuffBaseVo& config) {
    // The rows live as long as the context: the record shares the row, copying no field.
    static_cast<BaseVo&>(*this) = BuffBaseVo(config.mTid, config.row());
    mTid = config.mTid;
}
