#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "game/mainui/view/sub/TargetRoleHeadView.h"

// The head of the one-vs-many overlord: the role head frame with one animated bar, a trailing
// shadow and its text.
class TargeToverlordHeadView : public TargetRoleHeadView {
public:
    GAME_VIEW(TargeToverlordHeadView, TargetRoleHeadView);
    static constexpr std::string_view kModuleName = "TargeToverlordHeadView";
    static constexpr const char* UI_FILENAME = "ui/main/targeToverlordHead.ui";

    TargeToverlordHeadView(const ViewInit& init);
    ~TargeToverlordHeadView() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void setData(const std::shared_ptr<LivethingVo>& vo) override;

protected:
    void setName() override;
    void setHp() override;
    bool getRobotPortrait() const override { return false; }

private:
    void stopDelay();

    std::shared_ptr<engine::ProgressBar> mPbHp1;
    std::shared_ptr<engine::Label> mLabBar;
    std::shared_ptr<engine::ProgressBar> mPbHpShadow;
    int64_t mDelayTimeId = 0;
};
