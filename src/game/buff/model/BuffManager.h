#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "core/framework/Model.h"
#include "game/buff/model/vo/BuffBaseVo.h"

// The buff table: one configuration record per row of `buff_data`, built on the first
// lookup and kept for the run.
class BuffManager : public Model {
public:
    static constexpr std::string_view kModuleName = "BuffManager";
    explicit BuffManager(AppContext& ctx) : Model(ctx) {}

    // Null for an id the table does not hold.
    const BuffBaseVo* getBuffBaseVo(int64_t id);
    // Whether the table has been read into records.
    bool isParsed() const { return mConfigDic.has_value(); }

private:
    void parseConfigData();

    std::optional<std::unordered_map<int64_t, BuffBaseVo>> mConfigDic;
};
