#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "core/framework/View.h"
#include "game/camp/view/task/CampTaskAwardStrip.h"

namespace engine {
class RichLabel;
class ScrollView;
} // namespace engine

// The week card: its privileges, the time left and its paid offer, bought or renewed here.
class CampTaskPrivilegeView : public View {
public:
    GAME_VIEW(CampTaskPrivilegeView, View);
    static constexpr std::string_view kModuleName = "CampTaskPrivilegeView";
    static constexpr const char* UI_FILENAME = "ui/camp/camp_task_privilege.ui";
    static constexpr int64_t kDescText = 14279;
    static constexpr int64_t kLeftText = 14276;
    static constexpr int64_t kNotActiveText = 14275;
    static constexpr int64_t kPriceText = 14280;
    static constexpr int64_t kOneDay = 86400;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void clearCache() override { mStrip.clear(); }

    // Places the show area at the screen point.
    void setPos(double x, double y);
    bool isTimerRunning() const { return mTimer.has_value(); }
    const CampTaskAwardStrip& strip() const { return mStrip; }
    // The time text of the seconds left.
    static std::string leftText(int64_t left);

private:
    void showState();
    void updateTime();
    void stopTimer();
    void onBuyClicked();

    std::shared_ptr<engine::RichLabel> mLabTime;
    std::optional<int64_t> mTimer;
    CampTaskAwardStrip mStrip;
};
