#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "game/mainui/view/sub/TargetHeadBaseView.h"

namespace engine {
class Label;
class Picture;
class ProgressBar;
} // namespace engine
class OneVSManyHpStepAward;

// The head of players, robot players and teammates tapped in the team list: portrait with
// the player menu, faction tag and name (red for hostile actors), level, a bar and text for
// hostile and one for other actors, the pet shield bar, and the overlord's award marks.
class TargetPlayerHeadView : public TargetHeadBaseView {
public:
    GAME_VIEW(TargetPlayerHeadView, TargetHeadBaseView);
    static constexpr std::string_view kModuleName = "TargetPlayerHeadView";
    static constexpr const char* UI_FILENAME = "ui/main/targetPlayerHead.ui";

    TargetPlayerHeadView(const ViewInit& init);
    ~TargetPlayerHeadView() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void setData(const std::shared_ptr<LivethingVo>& vo) override;

    const OneVSManyHpStepAward* getHpStepAward() const { return mHpStepAward.get(); }

protected:
    void addVoEvent() override;
    void removeVoEvent() override;
    bool getIsShowBuff() const override;

private:
    double getPositionY() const;
    void startTimer();
    void stopTimer();
    void checkHostility();
    void checkShowOneVsManyAward();
    void onNameChangeHandler() { setName(); }
    void setName();
    void onHpChangeHandler() { setHp(); }
    void setHp();
    void onShieldChangeHandler() { setShield(); }
    void setShield();
    void onClickHeadAreaHandler();

    engine::Widget::Ptr mShowArea;
    engine::Widget::Ptr mHeadArea;
    std::shared_ptr<engine::Picture> mImgHeadIcon;
    std::shared_ptr<engine::Label> mLabName;
    std::shared_ptr<engine::Label> mLabLevel;
    std::shared_ptr<engine::ProgressBar> mPbHp;
    std::shared_ptr<engine::Label> mLabHp;
    std::shared_ptr<engine::ProgressBar> mPbHp1;
    std::shared_ptr<engine::Label> mLabHp1;
    std::shared_ptr<engine::ProgressBar> mPbShield;
    double mPosY = 0;
    int64_t mTimerId = 0;
    std::unique_ptr<OneVSManyHpStepAward> mHpStepAward;
};
