#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "game/mainui/view/sub/TargetRoleHeadView.h"

// The head of players, robot players and teammates tapped in the team list: the role head
// frame with the name red for hostile actors, a bar and text for hostile and one for other
// actors, and the pet shield bar.
class TargetPlayerHeadView : public TargetRoleHeadView {
public:
    GAME_VIEW(TargetPlayerHeadView, TargetRoleHeadView);
    static constexpr std::string_view kModuleName = "TargetPlayerHeadView";
    static constexpr const char* UI_FILENAME = "ui/main/targetPlayerHead.ui";

    TargetPlayerHeadView(const ViewInit& init);
    ~TargetPlayerHeadView() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void setData(const std::shared_ptr<LivethingVo>& vo) override;

protected:
    void addVoEvent() override;
    void removeVoEvent() override;
    void setName() override;
    void setHp() override;
    bool getRobotPortrait() const override { return true; }

private:
    void startTimer();
    void stopTimer();
    void checkHostility();
    void onShieldChangeHandler() { setShield(); }
    void setShield();

    std::shared_ptr<engine::ProgressBar> mPbHp;
    std::shared_ptr<engine::Label> mLabHp;
    std::shared_ptr<engine::ProgressBar> mPbHp1;
    std::shared_ptr<engine::Label> mLabHp1;
    std::shared_ptr<engine::ProgressBar> mPbShield;
    int64_t mTimerId = 0;
};
