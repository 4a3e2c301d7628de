/*
 * Lets the player turn three factions round like a carousel and pass one on for confirmation. Taps
 * and swipes both end in selectCamp, which works out which faction belongs in which slot, moves
 * the items there and remembers the one in the centre. A swipe is measured between the first and
 * last point of one tracked touch and steps to a neighbour of the centre faction, so it needs an
 * earlier selection. Joining reads the same selection, refuses the player's own faction and
 * otherwise closes the view and raises the event for the change view.
 */
#include "game/camp/view/CampChooseView.h"

#include <string>
#include <utility>

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetEvent.h"
#include "game/camp/CampEvents.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/message/Message.h"
#include "game/scene/URLManager.h"

namespace {

constexpr int64_t kOwnCampText = 70120;

// The faction before and after one, counting 1, 2, 3 round.
int previousCamp(int camp) { return camp == CampConst::CAMP_1 ? CampConst::CAMP_3 : camp - 1; }
int nextCamp(int camp) { return camp == CampConst::CAMP_3 ? CampConst::CAMP_1 : camp + 1; }

} // namespace

// The neighbours wrap round, so each faction appears once: 1 gives {3, 1, 2} and 3 gives {2, 3,
// 1}.
std::array<int, 3> CampChooseView::slotsFor(int selected) {
    return {previousCamp(selected), selected, nextCamp(selected)};
}

void CampChooseView::configUI() {
    // Widget names count from 1 and the arrays from 0. The positions are read here, before
    // selectCamp moves anything, because they serve as the fixed places of the slots from then on.
    for (int i = 0; i < 3; ++i) {
        mItems[i] = getWidget("campItem_" + std::to_string(i + 1));
        mSlotPositions[i] = mItems[i]->getPosition();
    }
    mTouchArea = getWidget("campItemTouchArea");
    mLabNow = getWidget("labNow");
    mBtnJoin = getWidget("btnJoin");
    mBtnExit = getWidget("btnExit");
}

void CampChooseView::active(const ViewArgs& args) {
    View::active(args);
    mRecommendedCamp = args.as<Args>().recommendedCamp;
    const CampManager::JoinCamp own = app().modules().get<CampManager>().isJoinCamp();
    // The faction number becomes an array index, so it is checked as well as the joined flag. As a
    // child of the item, the label moves and scales along with it.
    if (own.joined && CampConst::isCamp(own.camp)) {
        const auto& item = mItems[static_cast<size_t>(own.camp - 1)];
        if (mLabNow->getParent() != item.get()) {
            mLabNow->removeFromParent();
            item->addChild(mLabNow);
        }
    }
}

bool CampChooseView::deactive() {
    disposeEffect();
    // A touch whose end never arrived would otherwise make onTouchBegan ignore every touch after
    // the view is opened again.
    mTouching = false;
    mTouchId = -1;
    return View::deactive();
}

void CampChooseView::bindAllEvents() {
    View::bindAllEvents();
    for (const auto& item : mItems) {
        bindEvent<&CampChooseView::onItemClick>(item, engine::WidgetEvents::Clicked);
    }
    bindEvent<&CampChooseView::onTouchBegan>(mTouchArea, engine::WidgetEvents::TouchBegan);
    bindEvent<&CampChooseView::onTouchMoved>(mTouchArea, engine::WidgetEvents::TouchMoved);
    bindEvent<&CampChooseView::onTouchEnded>(mTouchArea, engine::WidgetEvents::TouchEnded);
    // Leaving the area ends a swipe just as lifting the finger does. Whichever comes first clears
    // the touch, and the other is then ignored.
    bindEvent<&CampChooseView::onTouchEnded>(mTouchArea, engine::WidgetEvents::TouchLeaved);
    bindEvent<&CampChooseView::onJoinClick>(mBtnJoin, engine::WidgetEvents::Clicked);
    bindEvent<&CampChooseView::onExitClick>(mBtnExit, engine::WidgetEvents::Clicked);
}

void CampChooseView::disposeEffect() { UIEffectManager::disposeIfLive(mSelectEffect); }

// Expects a faction from 1 to 3, as it indexes mItems with camp - 1. Effect and sound are played
// again even for the faction already in the centre; only the movement is skipped then.
void CampChooseView::selectCamp(int camp) {
    disposeEffect();
    app().game().audio().playEffect(URLManager::getAudioURL(std::optional<std::string_view>("ui_qiehuan")), 1, 1);
    const auto& item = mItems[static_cast<size_t>(camp - 1)];
    const auto holder = item->seekByName("effectArea");
    mSelectEffect = app().modules().get<UIEffectManager>().play(kSelectEffect, holder ? holder : item);
    if (mSelectEffect) {
        const engine::Size s = item->getSize();
        mSelectEffect->setPosition(s.width / 2, s.height / 2);
    }
    // An empty mSelectCamp equals no number, so the first selection always lays out the items.
    if (mSelectCamp == camp) {
        return;
    }
    mSlots = slotsFor(camp);
    for (size_t slot = 0; slot < 3; ++slot) {
        // For faction 3 the slots are {2, 3, 1}: mItems[1] goes left, mItems[2] to the centre and
        // mItems[0] right. A tween still running from a quick earlier selection is stopped first,
        // or both would pull at the same item.
        const auto& w = mItems[static_cast<size_t>(mSlots[slot] - 1)];
        const bool centre = slot == 1;
        TweenLite::killTweenOf(w);
        TweenOptions o;
        o.x = mSlotPositions[slot].x;
        o.y = mSlotPositions[slot].y;
        o.scaleX = centre ? kCentreScale : kSideScale;
        o.scaleY = centre ? kCentreScale : kSideScale;
        o.ease = Ease::ExponentialOut;
        TweenLite::to(w, kTweenSeconds, std::move(o));
        w->setOrder(centre ? 2 : 1);
    }
    mSelectCamp = camp;
}

void CampChooseView::onItemClick(const engine::WidgetEvent& e) {
    for (int i = 0; i < 3; ++i) {
        if (e.sender == mItems[static_cast<size_t>(i)]) {
            selectCamp(i + 1);
            return;
        }
    }
}

// Only one touch is followed at a time; a second finger is ignored until the first one has ended.
void CampChooseView::onTouchBegan(const engine::WidgetEvent& e) {
    if (mTouching) {
        return;
    }
    mTouching = true;
    mTouchId = e.touchId;
    mBeginPoint = e.point;
    mLastPoint = e.point;
}

void CampChooseView::onTouchMoved(const engine::WidgetEvent& e) {
    if (mTouching && e.touchId == mTouchId) {
        mLastPoint = e.point;
    }
}

void CampChooseView::onTouchEnded(const engine::WidgetEvent& e) {
    if (!mTouching || e.touchId != mTouchId) {
        return;
    }
    mTouching = false;
    mTouchId = -1;
    mLastPoint = e.point;
    // The touch is released above before this return, so a swipe without a selection does not
    // block the next one.
    if (!mSelectCamp) {
        return;
    }
    const double offset = mLastPoint.x - mBeginPoint.x;
    // There is no minimum distance, and an offset of 0 selects nothing. Dragging right brings in
    // the left neighbour: from x 200 to 260 with faction 1 in the centre, the offset is 60 and
    // faction 3 is selected.
    if (offset > 0) {
        selectCamp(previousCamp(*mSelectCamp));
    } else if (offset < 0) {
        selectCamp(nextCamp(*mSelectCamp));
    }
}

void CampChooseView::onJoinClick() {
    if (!mSelectCamp) {
        return;
    }
    const int camp = *mSelectCamp;
    const CampManager::JoinCamp own = app().modules().get<CampManager>().isJoinCamp();
    if (own.joined && own.camp == camp) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kOwnCampText));
        return;
    }
    // The faction was copied to a local above, so the event does not depend on the view's state
    // after closing.
    close();
    app().globalEvents().dispatchEvent(Event::CAMP_OPEN_CHANGE_CAMP_VIEW, camp);
}

void CampChooseView::onExitClick() { close(); }
