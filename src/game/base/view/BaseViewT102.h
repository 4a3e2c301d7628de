#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/common/Lifetime.h"
#include "game/base/view/TabEntry.h"
#include "game/base/view/TabWindowBase.h"
#include "game/common/ThingTipIcon.h"

// The base of the medium framed windows: a title picture, a close button and a column of
// text tabs following the full-screen base's protocol without sub-tabs. Every opening starts
// without a tab.
class BaseViewT102 : public TabWindowBase {
public:
    GAME_VIEW_BASE(BaseViewT102, TabWindowBase);
    static constexpr const char* UI_FILENAME = "ui/base/baseViewT102.ui";

    using TabWindowBase::TabWindowBase;

    void configUI() override;
    void active(const ViewArgs& args) override;
    // Closes the page and selects no tab.
    bool deactive() override;
    void bindAllEvents() override;

    void setTab(std::optional<int64_t> type, const ViewArgs& args = {});
    void updateTabBtnShowState();
    void showTabThingTip(int64_t type, const BadgeValue& num = {});
    void setTitle(const std::string& name);

protected:
    void initTabBtn();
    void onBtnCloseClickedHandler();
    void onClickTabBtnHandler(const std::shared_ptr<engine::Button>& button);
    virtual void showTabShowView(const ViewArgs& args);
    std::string getNeedShowViewName() const;
    void updateTabLineShowState();

    std::shared_ptr<engine::Widget> mTabBtnArea;
    std::shared_ptr<engine::Button> mTemplateTabBtn;
    std::shared_ptr<engine::Widget> mTitleArea;
    std::shared_ptr<engine::Button> mBtnClose;
    std::shared_ptr<engine::Picture> mImgTitle;

private:
    void setTabLook(const std::shared_ptr<engine::Button>& button, bool selected);
};
