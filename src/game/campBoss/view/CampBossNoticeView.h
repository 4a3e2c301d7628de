#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/framework/View.h"

// Counts down to the next faction boss; closes itself when the time is up.
class CampBossNoticeView : public View {
public:
    GAME_VIEW(CampBossNoticeView, View);
    static constexpr std::string_view kModuleName = "CampBossNoticeView";
    static constexpr const char* UI_FILENAME = "ui/campBoss/campBossNotice.ui";

    using View::View;
    void active(const ViewArgs& args) override;
    bool deactive() override;

    bool isCounting() const { return mTimer.has_value(); }

private:
    void restart();
    void show();
    void stop();

    std::optional<int64_t> mTimer;
    int64_t mLeft = 0;
};

// The minion wave's warning: the number of minions and the seconds until they come.
class CampBossWarmView : public View {
public:
    GAME_VIEW(CampBossWarmView, View);
    static constexpr std::string_view kModuleName = "CampBossWarmView";
    static constexpr const char* UI_FILENAME = "ui/campBoss/campBossWarm.ui";

    using View::View;
    void active(const ViewArgs& args) override;
    bool deactive() override;

    bool isCounting() const { return mTimer.has_value(); }

private:
    void onMonNotice(const int64_t& endTime, const int64_t& count);
    void tick();
    void stop();

    std::optional<int64_t> mTimer;
    int64_t mLeft = 0;
};
