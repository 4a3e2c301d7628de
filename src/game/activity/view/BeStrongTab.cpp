/*
 * Runs a guide with a strip of group buttons above a grid of entries. configUI() collects the
 * buttons in use in mButtons, so it has to run before bindAllEvents() and before a group can be
 * chosen. Clicks, setParam() and the first activation all meet in setSelectType(), which refills
 * mList and reloads the grid. The grid then asks for its cells one at a time through
 * onItemEnter(), which reads mList by index.
 */
#include "game/activity/view/BeStrongTab.h"

#include <algorithm>
#include <string>

#include "core/common/AppContext.h"
#include "core/utils/LogUtil.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/activity/model/BeStrongManager.h"
#include "game/activity/view/ActivityViewUtil.h"
#include "game/event/Event.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/URLManager.h"

namespace {
constexpr int kStarPictures = 5;
} // namespace

void BeStrongTab::configUI() {
    View::configUI();
    mGv = getWidget<engine::GridView>("gv");
    setUpButtons();
    mFresh = true;
}

void BeStrongTab::setUpButtons() {
    const auto& groups = app().modules().get<BeStrongManager>().getBeStrongTypeList();
    if (groups.size() > kMaxGroups) {
        log_warn("be_strong holds ", groups.size(), " groups; the guide shows the first ", kMaxGroups);
    }
    const size_t shown = std::min(groups.size(), kMaxGroups);
    // Goes over all the buttons of the layout, not just the groups, so that the spare ones are
    // hidden. Only used buttons enter mButtons, and the last of them gets no dividing line.
    for (size_t i = 0; i < kMaxGroups; ++i) {
        auto button = getWidget<engine::Button>("btn_" + std::to_string(i + 1));
        button->setParam("scale_disabled", int64_t{1});
        const bool used = i < shown;
        button->setVisible(used);
        if (used) {
            button->setParam(typeParam(), groups[i].type);
            button->seek<engine::Label>("lblName")->setText(std::string(groups[i].name));
            button->seekByName("imgLine")->setVisible(i + 1 < shown);
            mButtons.push_back(std::move(button));
        }
    }
    auto strip = getWidget("imgStripBg");
    // Three groups give 3 * kButtonWidth - 1. No groups are handled apart, as the formula would
    // give -1.
    const double width = shown == 0 ? 0 : static_cast<double>(shown) * kButtonWidth - 1;
    strip->setSize({width, strip->getSize().height});
}

void BeStrongTab::bindAllEvents() {
    View::bindAllEvents();
    for (const auto& button : mButtons) {
        // A strong pointer here could keep the button alive through its own handler.
        std::weak_ptr<engine::Button> weak = button;
        bindEvent(button, engine::WidgetEvents::Clicked, [this, weak](const engine::WidgetEvent&) {
            if (auto b = weak.lock()) {
                setSelectType(b->getParamInt(typeParam()));
            }
        });
    }
    // This connection is made on the grid directly, so unbindAllEvents() has to clear mEnter
    // itself. The index is checked before the cast because a negative one would become a huge
    // size_t.
    mEnter = mGv->connect(engine::WidgetEvents::ItemEnter, [this](const engine::WidgetEvent& e) {
        if (e.item && e.index >= 0) {
            onItemEnter(static_cast<size_t>(e.index), e.item);
        }
    });
}

void BeStrongTab::unbindAllEvents() {
    View::unbindAllEvents();
    mEnter = {};
}

void BeStrongTab::active(const ViewArgs& args) {
    View::active(args);
    // Only the first activation after configUI() picks the first group and clears the red dot;
    // later ones keep the player's selection.
    if (!mFresh) {
        return;
    }
    mFresh = false;
    const auto& groups = app().modules().get<BeStrongManager>().getBeStrongTypeList();
    if (!groups.empty()) {
        // Reset so that setSelectType() does not take the group for the current one and return
        // before filling the grid.
        mGroupId = 0;
        setSelectType(groups.front().type);
    }
    app().modules().get<BeStrongManager>().setBeStrongRedPont(false);
}

void BeStrongTab::setParam(const ViewArgs& args) {
    if (const auto* request = args.find<TabRequest>(0); request && request->tabId) {
        setSelectType(*request->tabId);
    }
}

void BeStrongTab::setSelectType(int64_t groupId) {
    if (groupId == mGroupId) {
        return;
    }
    // A group from a link is matched against the buttons, never used as an index.
    const auto it = std::find_if(mButtons.begin(), mButtons.end(),
                                 [&](const auto& b) { return b->getParamInt(typeParam()) == groupId; });
    // An unknown group, or one past the buttons shown, leaves the selection and the list as they
    // were.
    if (it == mButtons.end()) {
        return;
    }
    mGroupId = groupId;
    for (const auto& button : mButtons) {
        const bool selected = button == *it;
        button->seek<engine::Label>("lblName")->setTextColor(
            Color::convertToColor(selected ? kSelectedColour : kNotSelectedColour));
        button->seekByName("imgSelect")->setVisible(selected);
    }
    mList.clear();
    if (const auto* sorted = app().modules().get<BeStrongManager>().getSortedListByType(groupId)) {
        for (const BeStrongBaseVo& vo : *sorted) {
            // These are addresses of the manager's entries, not copies, so the entries must stay
            // in place for as long as mList is in use.
            mList.push_back(&vo);
        }
    }
    mGv->setItemCount(mList.size());
    mGv->reloadData();
    // Otherwise the scroll position of the previous group could carry over to the new one.
    mGv->jumpToTop();
}

void BeStrongTab::onItemEnter(size_t index, const engine::Widget::Ptr& item) {
    if (index >= mList.size()) {
        return;
    }
    const BeStrongBaseVo& vo = *mList[index];
    const int64_t functionId = vo.getFunctionId();
    // An entry with 3 stars shows star_1 to star_3 and hides the other two; a picture the cell
    // lacks is skipped.
    for (int i = 1; i <= kStarPictures; ++i) {
        if (auto star = item->seekByName("star_" + std::to_string(i))) {
            star->setVisible(i <= vo.getStar());
        }
    }
    const auto& unlock = app().modules().get<ModuleOpenManager>();
    const bool open = unlock.getIsModuleOpenByTid(functionId);
    auto lblNotOpen = item->seek<engine::Label>("lblNotOpen");
    auto btnGoto = item->seek<engine::Button>("btnGoto");
    lblNotOpen->setVisible(!open);
    btnGoto->setVisible(open);
    if (!open) {
        const int64_t level = app().modules().get<RoleManager>().getRoleBaseVo().getLevel();
        lblNotOpen->setText(ActivityViewUtil::beStrongUnlockText(unlock.getModuleOpenTidCfgDic(functionId), level));
    }
    item->seek<engine::RichLabel>("lblDesc")->setText(std::string(vo.getDesc()));
    item->seek<engine::Label>("lblTitle")->setText(std::string(vo.getTitle()));
    item->seek<engine::Label>("lblName")->setText(std::string(vo.getFunctionName()));
    item->seek<engine::Picture>("imgIcon")->loadTexture(URLManager::getBestrongIconById(std::to_string(functionId)));
    // The same cell can enter again for another entry; without the unbind, its button would keep
    // the earlier link as well.
    unbindEvent(btnGoto, engine::WidgetEvents::Clicked);
    bindEvent(btnGoto, engine::WidgetEvents::Clicked,
              [functionId](const engine::WidgetEvent&) { app().modules().get<OpenLinkUtil>().open(functionId); });
}
