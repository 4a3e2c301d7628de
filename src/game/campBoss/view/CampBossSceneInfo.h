#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/base/view/TaskHudView.h"

// The faction boss's HUD panel: time left, the leading factions and players, the own damage and
// the faction's bonus, with the links to the damage ranking and the inspire window. Its task
// side is the base's.
class CampBossSceneInfo : public TaskHudView {
public:
    GAME_VIEW(CampBossSceneInfo, TaskHudView);
    static constexpr std::string_view kModuleName = "CampBossSceneInfo";
    static constexpr const char* UI_FILENAME = "ui/campBoss/CampBossSceneInfo.ui";
    static constexpr int64_t kInspireEffect = 8354;
    static constexpr double kSlideSeconds = 0.2;
    static constexpr int64_t kCampRankText = 10622;
    static constexpr int64_t kMyNameText = 70082;
    static constexpr int64_t kCampHelpText = 17164;
    static constexpr int64_t kPlayerHelpText = 17165;

    using TaskHudView::TaskHudView;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void setIsExtend(bool isExtend) override;

    bool isCounting() const { return mTimer.has_value(); }
    bool hasInspireEffect() const { return mEffect != nullptr; }
    double getInspireBaseX() const { return mInspireX; }

    // A bonus in hundredths of a percent as shown, without trailing zeros: 250 is "2.5%".
    static std::string hundredthsText(int64_t hundredths);
    static std::string percentText(int64_t hundredths);

private:
    void updatePlayerRank();
    void updateMyRank();
    void updateCampRank();
    void updateHurtRate();
    void updateTime();
    void updateInspireEffect();
    void showTimeLeft();
    void stopTimer();
    void onTipShow();
    void onTipHidden();

    double mInspireX = 0;
    std::optional<int64_t> mTimer;
    std::shared_ptr<engine::Widget> mEffect;
};
