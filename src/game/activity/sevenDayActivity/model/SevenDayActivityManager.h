#pragma once
#include <string_view>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/framework/Model.h"

// The seven-day event, as far as the server has reported it.
class SevenDayActivityManager : public Model {
public:
    static constexpr std::string_view kModuleName = "SevenDayActivityManager";
    explicit SevenDayActivityManager(AppContext& ctx) : Model(ctx) {}
    // The parts of the event record the sub-function gate reads.
    struct Record {
        int64_t id = 0;
        std::vector<int64_t> subFuncIdList;
    };

    // The sub-function gate: a record with a non-zero id is held and the id is among its
    // sub-functions, or is the event's own function id.
    bool getIsOpenByFuncId(int64_t functionId) const;

    void setRecord(std::optional<Record> record) { mRecord = std::move(record); }
    const std::optional<Record>& getRecord() const { return mRecord; }
    void reset() override { mRecord.reset(); }

private:
    std::optional<Record> mRecord;
};
