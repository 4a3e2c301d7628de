#pragma once
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "core/framework/Model.h"
#include "game/props/model/vo/PropsBaseVo.h"

// The item service, as far as it is used so far: the item templates of `item_data` by
// template id, each wrapped on its first request.
class PropsManager : public Model {
public:
    static constexpr std::string_view kModuleName = "PropsManager";
    explicit PropsManager(AppContext& ctx) : Model(ctx) {}

    // Null for a template id the table lacks.
    const PropsBaseVo* getPropsBaseVoByTid(int64_t tid);

private:
    std::unordered_map<int64_t, PropsBaseVo> mBaseVos;
};
