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
        // The mine information changed.
        static constexpr EventName<> INFO_CHANGE{"INFO_CHANGE"};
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

    // The mine information as the mine feature receives it: the digs left today and whether
    // the player is digging now. Sends INFO_CHANGE.
    void setDigInfo(int64_t leftDigTimes, bool digging);
    // Digs remain today and the player is not digging now.
    bool getDigThingTip() const { return mLeftDigTimes > 0 && !mDigging; }

    void reset() override {
        mRemind = false;
        mLogRemind.reset();
        mLeftDigTimes = 0;
        mDigging = false;
    }

private:
    bool mRemind = false;
    std::optional<LogRemind> mLogRemind;
    int64_t mLeftDigTimes = 0;
    bool mDigging = false;
};
