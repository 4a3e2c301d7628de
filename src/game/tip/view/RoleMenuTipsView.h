#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "game/tip/TipsConst.h"
#include "game/tip/model/vo/RoleMenuTipsVo.h"
#include "game/tip/view/TipsBaseView.h"

// The menu of what can be done with another player: the player's name (when the scene shows
// the player) over one button per action its module offers (`RoleMenuTipsConst::Action`) whose
// service is installed; a tap runs the action and closes the menu. The own character's menu
// offers nothing and does not stay open.
class RoleMenuTipsView : public TipsBaseView {
public:
    GAME_VIEW(RoleMenuTipsView, TipsBaseView);
    static constexpr std::string_view kModuleName = TipsConst::TipsType::RoleMenu;
    static constexpr const char* UI_FILENAME = "ui/tips/roleMenuTips.ui";
    static constexpr double kButtonStep = 54;

    using TipsBaseView::TipsBaseView;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;

    // The actions offered, in button order.
    const std::vector<int>& getActions() const { return mActions; }
    const std::vector<std::shared_ptr<engine::Widget>>& getButtons() const { return mButtons; }
    const RoleMenuTipsVo& getVo() const { return mVo; }
    // The actions a module's menu offers.
    static std::vector<int> actionsOf(int module);

protected:
    bool setData(const ViewArgs& args) override;

private:
    void onClickActionHandler(int action);

    std::shared_ptr<engine::RichLabel> mRlblName;
    std::shared_ptr<engine::Widget> mTemplateAction;
    std::vector<std::shared_ptr<engine::Widget>> mButtons;
    std::vector<int> mActions;
    RoleMenuTipsVo mVo;
};
