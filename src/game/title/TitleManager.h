#pragma once
#include <cstdint>
#include <map>
#include <string_view>

#include "core/framework/Model.h"
#include "game/title/TitleVo.h"

// The title records, handed in by whoever holds them; the stages read them by id.
class TitleManager : public Model {
public:
    static constexpr std::string_view kModuleName = "TitleManager";
    explicit TitleManager(AppContext& ctx) : Model(ctx) {}

    // Replaces the record of the same id.
    void setBaseVo(TitleVo vo) { mRecords[vo.id] = std::move(vo); }
    // None for 0 and for an unknown id.
    const TitleVo* getBaseVo(int64_t title) const {
        auto it = mRecords.find(title);
        return title == 0 || it == mRecords.end() ? nullptr : &it->second;
    }
    void reset() override { mRecords.clear(); }

private:
    std::map<int64_t, TitleVo> mRecords;
};
