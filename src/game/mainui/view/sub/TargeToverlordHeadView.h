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

// The head of the one-vs-many overlord: portrait with the player menu, faction tag and name,
// level, one animated bar with a trailing shadow and its text, and the award marks; another
// player's overlord hides the buff row.
class TargeToverlordHeadView : public TargetHeadBaseView {
public:
    GAME_VIEW(TargeToverlordHeadView, TargetHeadBaseView);
    static constexpr std::string_view kModuleName = "TargeToverlordHeadView";
    static constexpr const char* UI_FILENAME = "ui/main/targeToverlordHead.ui";

    TargeToverlordHeadView(const ViewInit& init);
    ~TargeToverlordHeadView() override;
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
    void stopDelay();
    void checkShowOneVsManyAward();
    void onNameChangeHandler() { setName(); }
    void setName();
    void onHpChangeHandler() { setHp(); }
    void setHp();
    void onClickHeadAreaHandler();

    engine::Widget::Ptr mShowArea;
    engine::Widget::Ptr mHeadArea;
    std::shared_ptr<engine::Picture> mImgHeadIcon;
    std::shared_ptr<engine::Label> mLabName;
    std::shared_ptr<engine::Label> mLabLevel;
    std::shared_ptr<engine::ProgressBar> mPbHp1;
    std::shared_ptr<engine::Label> mLabBar;
    std::shared_ptr<engine::ProgressBar> mPbHpShadow;
    double mPosY = 0;
    int64_t mDelayTimeId = 0;
    std::unique_ptr<OneVSManyHpStepAward> mHpStepAward;
};
