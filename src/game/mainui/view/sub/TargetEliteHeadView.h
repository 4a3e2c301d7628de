#pragma once
#include <memory>
#include <string_view>

#include "game/mainui/view/sub/TargetHeadBaseView.h"

namespace engine {
class RichLabel;
class ProgressBar;
} // namespace engine

// The head of pets, robot pets and elite monsters: one bar styled by the actor, and "Lv",
// the level and the name in the actor's name colour.
class TargetEliteHeadView : public TargetHeadBaseView {
public:
    GAME_VIEW(TargetEliteHeadView, TargetHeadBaseView);
    static constexpr std::string_view kModuleName = "TargetEliteHeadView";
    static constexpr const char* UI_FILENAME = "ui/main/targetEliteHead.ui";

    using TargetHeadBaseView::TargetHeadBaseView;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override { return TargetHeadBaseView::deactive(); }
    void setData(const std::shared_ptr<LivethingVo>& vo) override;

protected:
    void addVoEvent() override;
    void removeVoEvent() override;

private:
    double getPositionY() const { return mPosY; }
    void onNameChangeHandler() { setName(); }
    void onHpChangeHandler() { setHp(); }
    void setName();
    void setHp();

    engine::Widget::Ptr mShowArea;
    std::shared_ptr<engine::ProgressBar> mPbHp;
    std::shared_ptr<engine::RichLabel> mLabName;
    double mPosY = 0;
};
