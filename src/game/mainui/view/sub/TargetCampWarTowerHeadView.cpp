/*
 * Adds two lines of text to the boss gauge: a count and the damage for the targeted tower. While
 * the head is open a one-second timer sends a request event with the target's id, and the answer
 * comes back as a separate global event that fills the labels. The two are matched by id alone.
 */
#include "game/mainui/view/sub/TargetCampWarTowerHeadView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/StringUtil.h"
#include "engine/ui/RichLabel.h"
#include "game/campWar/CampWarEvents.h"
#include "game/mainui/MainuiEvents.h"
#include "game/scene/vo/LivethingVo.h"

namespace {
constexpr double kBuffRowY = 79;
constexpr const char* kTextColour = "#fffcec";
constexpr const char* kNumberColour = "#70f350";
} // namespace

void TargetCampWarTowerHeadView::configUI() {
    TargetBossHeadView::configUI();
    mLabNum = getWidget<engine::RichLabel>("labNum");
    mLabHurt = getWidget<engine::RichLabel>("labHurt");
    // Only the height changes; both buff rows keep the horizontal place they have in the layout.
    mBuffItem->setPosition(mBuffItem->getPositionX(), kBuffRowY);
    mDebuffArea->setPosition(mDebuffArea->getPositionX(), kBuffRowY);
    mGetHurtTimer = 0;
}

bool TargetCampWarTowerHeadView::deactive() {
    const bool result = TargetBossHeadView::deactive();
    // Clearing the id lets the next setData start a new timer.
    if (mGetHurtTimer != 0) {
        killTimer(mGetHurtTimer);
        mGetHurtTimer = 0;
    }
    return result;
}

void TargetCampWarTowerHeadView::addAllGlobalEventHandler() {
    TargetBossHeadView::addAllGlobalEventHandler();
    addGlobalEventHandler<&TargetCampWarTowerHeadView::onHurtBackHandler>(Event::CAMP_WAR_TOWER_HURT_BACK);
}

void TargetCampWarTowerHeadView::setData(const std::shared_ptr<LivethingVo>& vo) {
    TargetBossHeadView::setData(vo);
    // A change of target keeps the running timer, as its callback reads getVo() on every tick and
    // so follows the new tower.
    if (mGetHurtTimer == 0) {
        mGetHurtTimer = setTimer(1, [this] { onTimerCallBackHandler(); });
    }
    // Asks at once instead of waiting a second for the first tick. The labels are then blanked so
    // that the previous tower's numbers do not stand under the new one.
    onTimerCallBackHandler();
    mLabNum->setText("");
    mLabHurt->setText("");
}

void TargetCampWarTowerHeadView::onTimerCallBackHandler() {
    if (auto vo = getVo()) {
        AppContext::current().globalEvents().dispatchEvent(Event::GET_CAMP_WAR_TOWER_HURT, vo->getID());
    }
}

void TargetCampWarTowerHeadView::onHurtBackHandler(const int64_t& id, const int64_t& count, const int64_t& damage) {
    auto vo = getVo();
    // An answer can arrive after the target has changed or gone, and is then dropped.
    if (!vo || vo->getID() != id) {
        return;
    }
    using LanguageUtil::getLanguage;
    mLabNum->setText(HtmlUtil::color(getLanguage(50040), kTextColour) +
                     HtmlUtil::color(std::to_string(count) + getLanguage(50041), kNumberColour) +
                     HtmlUtil::color(getLanguage(50042), kTextColour));
    mLabHurt->setText(
        HtmlUtil::color(getLanguage(50043) + ":", kTextColour) +
        HtmlUtil::color(ExtendString::convertNumberUnit(static_cast<double>(damage), 0.01) + "/" + getLanguage(50041),
                        kNumberColour));
}
