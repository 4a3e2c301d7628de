#pragma once
#include <cstdint>
#include <map>
#include <string_view>

#include "core/framework/Model.h"
#include "game/zhuansheng/model/vo/ZhuanshengInfoVo.h"

// The rebirth tiers, read once from `zhuansheng_cfg`. It holds only what the forge reads of a
// tier so far: its gem holes and highest gem level.
class ZhuanshengManager : public Model {
public:
    static constexpr std::string_view kModuleName = "ZhuanshengManager";
    explicit ZhuanshengManager(AppContext& ctx);

    // Null for a tier without a row.
    const ZhuanshengInfoVo* getZsInfoByLv(int64_t zsLv) const;

private:
    std::map<int64_t, ZhuanshengInfoVo> mInfos;
};
