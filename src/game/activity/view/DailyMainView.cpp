/*
 * Runs the tabbed daily window: tab descriptors become the base view's entries, two of them gated
 * by module unlock, while score, award marker and red points follow two managers. active() settles
 * on a tab and then draws red points and score from the managers' present state; after that the
 * events registered in addAllGlobalEventHandler() refresh them. Red point data and tabs share one
 * key, the tab's type. The page on show is asked to drop its selection on a tab change and again
 * when the window closes.
 */
#include "game/activity/view/DailyMainView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/model/ActivityManager.h"
#include "game/activity/model/DailyDoManager.h"
#include "game/activity/model/DailyManager.h"
#include "game/activity/view/ActivityViewUtil.h"
#include "game/base/view/ITabPage.h"
#include "game/common/ThingTipIcon.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"

namespace {
// Null while the client shuts down: the services leave before the windows.
constexpr std::string_view kAwardView = "ActivityAwardView";
} // namespace

// Built on the first call and kept in the view, so the labels are read once and later calls hand
// back the same vector.
const std::vector<TabEntry>& DailyMainView::getTabBtnList() {
    if (mTabs.empty()) {
        const auto& labels = app().modules().get<ActivityManager>();
        for (const TabDescriptor* d : ActivityConst::getTypeList()) {
            TabEntry e;
            e.type = d->type;
            e.viewName = std::string(d->viewName);
            e.tabLabel = labels.getTabLabel(*d);
            mTabs.push_back(std::move(e));
        }
    }
    return mTabs;
}

// Tavrin and BeStrong follow their function's unlock state, asked anew on each call; any other
// type is shown.
bool DailyMainView::checkTabBtnIsShow(int64_t type) {
    namespace F = ModuleOpenConst::FunctionId;
    const auto& unlock = app().modules().get<ModuleOpenManager>();
    if (type == ActivityConst::TabType::TavrinTab.type) {
        return unlock.getIsModuleOpenByTid(F::Tavrin);
    }
    if (type == ActivityConst::TabType::BeStrongTab.type) {
        return unlock.getIsModuleOpenByTid(F::BeStrong);
    }
    return true;
}

void DailyMainView::configUI() {
    BaseViewT101::configUI();
    mMbCon = getWidget("mbCon");
    mScoreIcon = getWidget<engine::Button>("scoreIcon");
    mLabScore = getWidget<engine::Label>("labScore");
    mConTips = getWidget("conTips");
    mImgTipsBg = getWidget("imgTipsBg");
    mLabTips = getWidget<engine::RichLabel>("labTips");
    mBtnAward = getWidget<engine::Button>("btnAward");
    mConTips->setVisible(false);
}

void DailyMainView::active(const ViewArgs& args) {
    // Shown again before the current page re-opens: a page that wants the room hides it then.
    mMbCon->setVisible(true);
    BaseViewT101::active(args);
    // DailyDo is the fallback when no tab is current; one set earlier is kept.
    if (!getNowTabType()) {
        setTab(ActivityConst::TabType::DailyDo.type);
    }
    setTitle("daily");
    updateAllRedPoint();
    updateScore();
}

bool DailyMainView::deactive() {
    const bool done = BaseViewT101::deactive();
    // Otherwise an open explanation would still be there at the next showing.
    mConTips->setVisible(false);
    return done;
}

void DailyMainView::bindAllEvents() {
    BaseViewT101::bindAllEvents();
    bindEvent<&DailyMainView::showTips>(mScoreIcon, engine::WidgetEvents::Clicked);
    bindEvent<&DailyMainView::onAwardClicked>(mBtnAward, engine::WidgetEvents::Clicked);
}

void DailyMainView::addAllGlobalEventHandler() {
    BaseViewT101::addAllGlobalEventHandler();
    auto& m = app().modules();
    m.get<DailyManager>().addEventListener<&DailyMainView::onRedPointChange>(DailyManager::LocalEvent::UPDATE_REDPOINT,
                                                                            this);
    auto& daily = m.get<DailyDoManager>();
    daily.addEventListener<&DailyMainView::updateScore>(DailyDoManager::LocalEvent::UPDATE_SCORE, this);
    // Both events lead to updateScore(), which reads score and award flag together, so it does not
    // matter which of them changed.
    daily.addEventListener<&DailyMainView::updateScore>(DailyDoManager::LocalEvent::UDPAETE_DAILY_DO_INFO, this);
}

// Mirrors addAllGlobalEventHandler() with the same event, method and object for each pair. The
// modules may already be gone, so the managers are looked up with find() and skipped when null;
// the base's removal runs either way.
void DailyMainView::removeAllGlobalEventHandler() {
    ModulesDefine* m = liveModules();
    if (auto* daily = m ? m->find<DailyManager>() : nullptr) {
        daily->removeEventListener<&DailyMainView::onRedPointChange>(DailyManager::LocalEvent::UPDATE_REDPOINT, this);
    }
    if (auto* points = m ? m->find<DailyDoManager>() : nullptr) {
        points->removeEventListener<&DailyMainView::updateScore>(DailyDoManager::LocalEvent::UPDATE_SCORE, this);
        points->removeEventListener<&DailyMainView::updateScore>(DailyDoManager::LocalEvent::UDPAETE_DAILY_DO_INFO,
                                                                 this);
    }
    BaseViewT101::removeAllGlobalEventHandler();
}

// The target type is ignored: the page on show loses its selection whatever comes next, and the
// answer is true in every case.
bool DailyMainView::beforeSetTab(std::optional<int64_t>) {
    clearPageSelection();
    return true;
}

void DailyMainView::onBtnCloseClickedHandler() {
    // Comes before setTab(), while getNowTabShowView() still gives the page being left. Moving to
    // DailyDo then makes it the current tab for the next active().
    clearPageSelection();
    setTab(ActivityConst::TabType::DailyDo.type);
    close();
}

void DailyMainView::clearPageSelection() {
    // The cast gives null both when no page is shown and when the page is not an ITabPage, so
    // neither case needs its own test.
    if (auto* page = dynamic_cast<ITabPage*>(getNowTabShowView())) {
        page->clearSelectData();
    }
}

void DailyMainView::setScoreConVisible(bool visible) { mMbCon->setVisible(visible); }

bool DailyMainView::isScoreConVisible() const { return mMbCon->isVisible(); }

void DailyMainView::showTips() {
    // The text goes in before measuring, because the height follows the label's content. A label
    // at y 30 with content 100 high gives 30 + 100 + 20 = 150, set on panel and background alike;
    // their widths stay.
    mLabTips->setText(ActivityViewUtil::dailyTipsText(app().modules().get<DailyDoManager>()));
    const double height = mLabTips->getPositionY() + mLabTips->getContentSize().height + kTipsPad;
    mConTips->setSize({mConTips->getSize().width, height});
    mImgTipsBg->setSize({mImgTipsBg->getSize().width, height});
    showFullScreenMaskView(mConTips, nullptr, engine::Color4F{0, 0, 0, 0}, false);
}

void DailyMainView::onAwardClicked() { app().game().ui().open(kAwardView); }

void DailyMainView::updateScore() {
    const auto& daily = app().modules().get<DailyDoManager>();
    mLabScore->setText(std::to_string(daily.getLeftScore()));
    if (daily.getIsHasScoreAward()) {
        ThingTipIcon::show(mBtnAward);
    } else {
        ThingTipIcon::hide(mBtnAward);
    }
}

void DailyMainView::updateAllRedPoint() {
    const auto& data = app().modules().get<DailyManager>().getRedPointData();
    for (const TabEntry& e : getTabBtnList()) {
        // A type without an entry counts as false, so its red point is hidden rather than left as
        // it was.
        auto it = data.find(e.type);
        showRedPoint(e.type, it != data.end() && it->second);
    }
}

void DailyMainView::onRedPointChange(const int64_t& key, const bool& flag) { showRedPoint(key, flag); }

void DailyMainView::showRedPoint(int64_t key, bool flag) {
    if (flag) {
        showTabThingTip(key);
    } else {
        hideTabThingTip(key);
    }
}
