#pragma once
#include <memory>

#include "game/mainui/view/sub/TargetHeadBaseView.h"

namespace engine {
class Label;
class Picture;
class ProgressBar;
} // namespace engine
class OneVSManyHpStepAward;

// The head frame of role actors (players and the one-vs-many overlord): portrait with the
// player menu, faction tag and name, level, and the overlord's award marks; another player's
// overlord hides the buff row. A kind of head draws its name and its bars itself.
class TargetRoleHeadView : public TargetHeadBaseView {
public:
    GAME_VIEW_BASE(TargetRoleHeadView, TargetHeadBaseView);

    explicit TargetRoleHeadView(const ViewInit& init);
    ~TargetRoleHeadView() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    // Holds the record and shows its portrait.
    void setData(const std::shared_ptr<LivethingVo>& vo) override;

    const OneVSManyHpStepAward* getHpStepAward() const { return mHpStepAward.get(); }

protected:
    // Name and level on NAME_CHANGE and LEVEL_CHANGE, the bars on MAX_HP_CHANGE and SHOW_HP_CHANGE.
    void addVoEvent() override;
    void removeVoEvent() override;
    bool getIsShowBuff() const override;

    virtual void setName() = 0;
    virtual void setHp() = 0;
    // Whether a robot shows its sex's initial portrait.
    virtual bool getRobotPortrait() const = 0;

    // The award marks under `parent`, measured on `bar`.
    void checkShowOneVsManyAward(const engine::Widget::Ptr& parent, const engine::Widget::Ptr& bar);

    engine::Widget::Ptr mShowArea;
    engine::Widget::Ptr mHeadArea;
    std::shared_ptr<engine::Picture> mImgHeadIcon;
    std::shared_ptr<engine::Label> mLabName;
    std::shared_ptr<engine::Label> mLabLevel;

private:
    void onNameChangeHandler() { setName(); }
    void onHpChangeHandler() { setHp(); }
    void onClickHeadAreaHandler();

    double mPosY = 0;
    std::unique_ptr<OneVSManyHpStepAward> mHpStepAward;
};
