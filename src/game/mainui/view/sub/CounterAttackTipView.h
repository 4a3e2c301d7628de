#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/View.h"
#include "game/scene/LivethingConst.h"

class LivethingVo;

// The HUD prompt that offers a hostile player who struck the own role: level, name and
// portrait; a tap strikes back at that player. It closes when the player is gone, on its close
// button, or when the role's cast at that player is seen after a tap; closing forgets the offer.
class CounterAttackTipView : public View {
public:
    GAME_VIEW(CounterAttackTipView, View);
    static constexpr std::string_view kModuleName = "CounterAttackTipView";
    static constexpr const char* UI_FILENAME = "ui/main/counterAttackTip.ui";
    static constexpr double kCheckPeriod = 0.5;

    using View::View;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void configUI() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    // Fills the widgets from the offered player at once.
    void showView();
    bool getHasClick() const { return mHasClick; }
    bool hasCheckTimer() const { return mTimerIndex != 0; }

protected:
    void dtor() override;

private:
    void onAreaClickHandler();
    void onRoleAttTargetHandler(int64_t skillId, int64_t targetId, LivethingConst::LivethingType targetType);
    void onBtnCloseClickHandler();
    void renderView(const LivethingVo& record);
    void checkData();
    void startTimer();
    void stopTimer();

    bool mHasClick = false;
    bool initData = false;
    int64_t mTimerIndex = 0;
};
