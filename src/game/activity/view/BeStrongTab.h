#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "engine/ui/Connection.h"
#include "game/activity/model/vo/BeStrongBaseVo.h"
#include "game/base/view/ITabPage.h"

namespace engine {
class Button;
class GridView;
} // namespace engine

// The become-stronger guide: a button per group of the table, the group's entries sorted
// unlocked and better rated first, each with its unlock condition or a go button. The daily
// hub's tab ("BeStrongTab"); the stand-alone window shows it as `FakeBeStrongTab`. A showing
// after `clearSelectData` (and the first) starts on the first group and clears the hub's red
// point; any other keeps the group.
class BeStrongTab : public View, public ITabPage {
public:
    GAME_VIEW(BeStrongTab, View);
    static constexpr std::string_view kModuleName = "BeStrongTab";
    static constexpr const char* UI_FILENAME = "ui/activity/beStrongTab.ui";
    static constexpr size_t kMaxGroups = 6;
    static constexpr double kButtonWidth = 150;
    static constexpr std::string_view kSelectedColour = "#cab679";
    static constexpr std::string_view kNotSelectedColour = "#bdb3a6";
    // The button parameter that names its group.
    static constexpr const char* kTypeParam = "type";

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override { return View::deactive(); }
    void bindAllEvents() override;
    void unbindAllEvents() override;
    // Selects the group of the arguments' `tabId` (a `TabRequest`) when the table has it.
    void setParam(const ViewArgs& args) override;
    void clearSelectData() override { mFresh = true; }

    // 0 before any.
    int64_t getSelectGroupId() const { return mGroupId; }
    void setSelectType(int64_t groupId);
    const std::vector<const BeStrongBaseVo*>& getList() const { return mList; }
    const std::vector<std::shared_ptr<engine::Button>>& getGroupButtons() const { return mButtons; }
    const std::shared_ptr<engine::GridView>& getGrid() const { return mGv; }

protected:
    // The parameter name the group buttons carry their group in.
    virtual const char* typeParam() const { return kTypeParam; }

private:
    void setUpButtons();
    void onItemEnter(size_t index, const engine::Widget::Ptr& item);

    std::vector<std::shared_ptr<engine::Button>> mButtons;
    std::shared_ptr<engine::GridView> mGv;
    engine::ScopedConnection mEnter;
    std::vector<const BeStrongBaseVo*> mList;
    int64_t mGroupId = 0;
    bool mFresh = true;
};
