#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/framework/View.h"

class FightSkillVo;
class Livething;

// The HUD's gathering button: the icon of the gathering skill the interaction object offers, a
// tap that casts it, a bar that fills while the role channels it, and at the faction war's gate
// repair points the gate's durability with a rising "+1%" while the repair runs.
class CollectView : public View {
public:
    GAME_VIEW(CollectView, View);
    static constexpr std::string_view kModuleName = "CollectView";
    static constexpr const char* UI_FILENAME = "ui/main/collect.ui";
    static constexpr double kRefreshPeriod = 1.2;
    static constexpr int64_t kDoorHpText = 20094;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    // The check flag: none counts as set.
    void setData(const FightSkillVo* skill, std::optional<bool> isCheck = std::nullopt);
    // Fills the bar from where it stands to 100 over `totalTime` ms.
    void startSing(int64_t totalTime, int64_t elapsed = 0, bool reverse = false);
    void closeView();

    void renderLightDoor();
    bool isShowLightDoorHp() const;
    Livething* getLightDoor() const;
    void showLightHp(bool showGain, bool fly);

    bool hasRefreshTimer() const { return mTimerIndex != 0; }
    bool getIsCheck() const { return mIsCheck; }

protected:
    void dtor() override;

private:
    void onClickedIconHandler();
    void onHpChangeHandler();
    void onStartSingHandler();
    void startTimer();
    void stopTimer();
    void timerUpdate();
    void listenRoleSing(bool on);
    void flyGain();

    bool mIsCheck = true;
    const FightSkillVo* mSkillBaseVo = nullptr;
    int64_t mTimerIndex = 0;
};
