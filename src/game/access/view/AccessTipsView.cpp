/*
 * Shows one access hint as a tip panel. active takes the hint id from the view arguments and
 * passes it to setData, which looks up the hint, sorts its features and builds one button for
 * each. A click goes through OpenLinkUtil, whose answer decides whether the panel closes.
 * mShownList mirrors the buttons, so both are emptied together.
 */
#include "game/access/view/AccessTipsView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/access/model/AccessManager.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/scene/URLManager.h"
#include "game/tip/TipsHelper.h"

void AccessTipsView::configUI() {
    mLabTitle = getWidget<engine::Label>("labTitle");
    mLvSource = getWidget<engine::ListView>("lvSource");
    mTemplateSource = getWidget("templateSource");
    mRlblDes = getWidget<engine::RichLabel>("rlblDes");
    // Serves only as the pattern that setData clones for each button.
    mTemplateSource->setVisible(false);
}

void AccessTipsView::active(const ViewArgs& args) {
    View::active(args);
    // Stays 0 when the argument is absent or holds another kind of tip data; setData then looks up
    // 0 like any other id.
    int64_t id = 0;
    if (const auto* data = args.find<TipsHelper::TipsData>(1)) {
        if (const auto* access = std::get_if<TipsConst::AccessData>(data)) {
            id = access->accessId;
        }
    }
    setData(id);
}

bool AccessTipsView::deactive() {
    // The base's answer is kept and returned after the clean-up.
    bool was = View::deactive();
    mLvSource->removeAllItems();
    mShownList.clear();
    return was;
}

void AccessTipsView::setData(int64_t accessId) {
    // Cleared first, so a repeated call replaces the old buttons instead of adding to them, and a
    // missing row leaves none behind.
    mLvSource->removeAllItems();
    mShownList.clear();
    AppContext& ctx = AppContext::current();
    const AccessManager& access = ctx.modules().get<AccessManager>();
    const AccessVo* vo = access.getAccessListById(accessId);
    mLabTitle->setText(vo ? std::string(vo->getTitle()) : std::string());
    const std::string des = vo ? std::string(vo->getDes()) : std::string();
    mRlblDes->setText(des);
    // The note is hidden when there is no text to show.
    mRlblDes->setVisible(!des.empty());
    if (!vo) {
        return;
    }
    // Ordered now, so that a feature unlocked since start-up comes first.
    mShownList = access.sortList(vo->getList());
    const ModuleOpenManager* open = ctx.modules().find<ModuleOpenManager>();
    for (int64_t functionId : mShownList) {
        engine::Widget::Ptr item = mTemplateSource->clone();
        item->setVisible(true);
        item->setParam("functionId", functionId);
        // Grey unless the manager exists and reports the feature open, the same test sortList
        // uses, so grey buttons follow the coloured ones.
        item->setGrey(!(open && open->getIsModuleOpenByTid(functionId)));
        if (auto icon = item->seek<engine::Picture>("imgIcon")) {
            icon->loadTexture(URLManager::getAccessIconURL(std::to_string(functionId)));
        }
        mLvSource->pushBackItem(item);
        // The id is captured by value because the loop variable is gone by the time a click
        // arrives.
        bindEvent(item, engine::WidgetEvents::Clicked,
                  [this, functionId](const engine::WidgetEvent&) { onClickSourceHandler(functionId); });
    }
    mLvSource->doLayout();
}

void AccessTipsView::onClickSourceHandler(int64_t functionId) {
    OpenLinkUtil& link = AppContext::current().modules().get<OpenLinkUtil>();
    // Only a definite true closes the panel; an empty result or false leaves it open.
    if (link.open(functionId) == std::optional<bool>(true)) {
        close();
    }
}
