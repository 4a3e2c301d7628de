#pragma once
#include "core/common/EventName.h"
#include <string>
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
        // The HUD icon's picture under image/mainMenu.
        std::string mainIconRes{};
        const std::string& getMainIconRes() const { return mainIconRes; }
    };
    struct LocalEvent {
        static constexpr EventName<> ACTIVITY_UPDATE{"ACTIVITY_UPDATE"};
    };

    // The sub-function gate: a record with a non-zero id is held and the id is among its
    // sub-functions, or is the event's own function id.
    bool getIsOpenByFuncId(int64_t functionId) const;

    // Sends ACTIVITY_UPDATE.
    void setRecord(std::optional<Record> record) {
        mRecord = std::move(record);
        dispatchEvent(LocalEvent::ACTIVITY_UPDATE);
    }
    // The current event record, or none.
    const Record* getSevenDayActivityInfo() const { return mRecord ? &*mRecord : nullptr; }
    const std::optional<Record>& getRecord() const { return mRecord; }
    void reset() override { mRecord.reset(); }

private:
    std::optional<Record> mRecord;
};
