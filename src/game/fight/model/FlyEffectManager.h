#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "core/framework/Model.h"
#include "game/fight/model/vo/FlyEffectBaseVo.h"

// The fly effects by fly id, read whole from `eff_fly` at the first lookup.
class FlyEffectManager : public Model {
public:
    static constexpr std::string_view kModuleName = "FlyEffectManager";
    explicit FlyEffectManager(AppContext& ctx) : Model(ctx) {}

    // Builds the records anew from the table's rows.
    void parseConfigData(std::string_view table);
    // Null when the table has no row of the id.
    const FlyEffectBaseVo* getFlyEffectBaseVo(int64_t flyId);

private:
    std::optional<std::unordered_map<int64_t, std::unique_ptr<FlyEffectBaseVo>>> mConfigDic;
};
