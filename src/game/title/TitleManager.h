#pragma once
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"

#include "core/framework/Model.h"
#include "game/title/TitleVo.h"

// The title records, handed in by whoever holds them; the stages read them by id. The ids of
// titles that ran out wait here until the player has seen them.
class TitleManager : public Model {
public:
    static constexpr std::string_view kModuleName = "TitleManager";
    struct LocalEvent {
        static constexpr EventName<> TITLE_EXPIRED{"TITLE_EXPIRED"};
    };
    explicit TitleManager(AppContext& ctx) : Model(ctx) {}

    // Replaces the record of the same id.
    void setBaseVo(TitleVo vo) { mRecords[vo.id] = std::move(vo); }
    // None for 0 and for an unknown id.
    const TitleVo* getBaseVo(int64_t title) const {
        auto it = mRecords.find(title);
        return title == 0 || it == mRecords.end() ? nullptr : &it->second;
    }
    const std::vector<int64_t>& getExpiredIdList() const { return mExpired; }
    // Sends TITLE_EXPIRED.
    void setExpiredIdList(std::vector<int64_t> ids) {
        mExpired = std::move(ids);
        dispatchEvent(LocalEvent::TITLE_EXPIRED);
    }
    void reset() override {
        mRecords.clear();
        mExpired.clear();
    }

private:
    std::map<int64_t, TitleVo> mRecords;
    std::vector<int64_t> mExpired;
};
