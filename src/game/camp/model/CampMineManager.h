#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/common/EventName.h"
#include "core/framework/Model.h"

// The faction mine's reminders for the HUD, as the mine feature sets them from its packets.
class CampMineManager : public Model {
public:
    static constexpr std::string_view kModuleName = "CampMineManager";
    struct LocalEvent {
        static constexpr EventName<> MAIN_REMIND_STATE_CHANGE{"MAIN_REMIND_STATE_CHANGE"};
        static constexpr EventName<> MAIN_REMIND_LOG_PARAM_CHANGE{"MAIN_REMIND_LOG_PARAM_CHANGE"};
    };
    // A new entry of the mine log: the log kind as the mine feature numbers it.
    struct LogRemind {
        int64_t type = 0;
    };
    explicit CampMineManager(AppContext& ctx) : Model(ctx) {}

    // A dig reward waits.
    bool getMainIsRemind() const { return mRemind; }
    // Sends MAIN_REMIND_STATE_CHANGE when the flag changes.
    void setMainIsRemind(bool remind);

    const std::optional<LogRemind>& getMainLogRemindParam() const { return mLogRemind; }
    // Sends MAIN_REMIND_LOG_PARAM_CHANGE on every set.
    void setMainLogRemindParam(std::optional<LogRemind> param = std::nullopt);

    void reset() override {
        mRemind = false;
        mLogRemind.reset();
    }

private:
    bool mRemind = false;
    std::optional<LogRemind> mLogRemind;
};
