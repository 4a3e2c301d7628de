/*
 * Shows the tutorial's arrow box by cloning a hidden template from the layout, filling in its text
 * and attaching the clone to the widget or list the step points at. The base `show` must run
 * first, because it makes `mBox` and stores the direction and the 2D or 3D mode; the variants then
 * attach, position and pick the arrow image. The slide, the shake and the effect all work on that
 * one clone, so a new `show` and `deactive` both stop them before the box goes. A shake runs as a
 * chain of tweens whose completion callbacks call each other until the cycle count is reached.
 */
#include "game/guide/view/GuideView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/common/TweenLite.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/effect/UIEffectManager.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/GuideGeometry.h"
#include "game/guide/view/IBossView.h"

namespace {

// The layout's arrow pictures are named `imgArrow1` to `imgArrow4`.
constexpr int kArrowImages = 4;

} // namespace

void GuideView::configUI() {
    mTemplate = getWidget("showArea");
    mTemplate->setVisible(false);
    mTouchArea = getWidget("touchArea");
    mTouchArea->setVisible(false);
}

void GuideView::active(const ViewArgs& args) {
    View::active(args);
    // The shake's starting point is measured once per activation, by the first shake after this
    // reset.
    mShakeFrom.reset();
}

bool GuideView::deactive() {
    const bool was = View::deactive();
    // Has to come before `mBox` is dropped: the tweens are looked up by the box, and their
    // callbacks hold a bare `this`.
    stopArrowShake();
    hideArrowEffect();
    if (mBox) {
        mBox->setOrder(0);
        mBox->setAlwaysOnTop(false);
        mBox->setVisible(false);
        mBox->removeFromParent();
        mBox.reset();
    }
    mTarget.reset();
    mTouchArea->setVisible(false);
    mStepId.reset();
    return was;
}

void GuideView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&GuideView::onTouchCloseHandler>(mTouchArea, engine::WidgetEvents::Clicked);
}

// Builds a fresh box but leaves it without a parent; placing it is left to the variants.
void GuideView::show(const ShowArgs& args) {
    const GuideManager& guide = app().modules().get<GuideManager>();
    // A text given by the caller wins; otherwise the running step's "taskword" is used. Without
    // either, or with id 0, the box shows an empty text.
    std::optional<int64_t> textId = args.languageId;
    if (guide.getCurrentGuideTid() != 0) {
        mStepId = guide.getCurrentGuideStepId();
        if (!textId) {
            if (const GuideManager::Row row = guide.getGuideBaseDicByGuideTid(guide.getCurrentGuideTid())) {
                if (const cfg::View step = row->getGuideStep(*mStepId)) {
                    textId = step.getInt("taskword");
                }
            }
        }
    }
    mTarget = args.node;
    mDirection = args.directionType;
    mIs3d = args.is3dView;

    // Any box of an earlier show goes first.
    stopArrowShake();
    hideArrowEffect();
    if (mBox) {
        mBox->removeFromParent();
    }
    mBox = mTemplate->clone();
    // The clone is taken from a template that `configUI` has hidden.
    mBox->setVisible(true);
    // All arrows start hidden, so that the placement can switch on just the one it needs.
    for (int i = 1; i <= kArrowImages; ++i) {
        if (auto image = mBox->seekByName("imgArrow" + std::to_string(i))) {
            image->setVisible(false);
        }
    }
    auto desc = mBox->seek<engine::RichLabel>("richDesc");
    // The text is laid out within the 304 by 72 area first, then the label takes the size its
    // content really has.
    desc->setSize(GuideGeometry::kTextArea);
    desc->setText(textId && *textId != 0 ? LanguageUtil::getLanguage(*textId) : std::string());
    desc->setSize(desc->getContentSize());
    showArrowEffect();
    mTouchArea->setVisible(args.isTouchClose);
}

void GuideView::placeBeside(const ShowArgs& args) {
    using namespace GuideGeometry;
    if (!args.node) {
        return;
    }
    const BoxSide side = sideOf(args.directionType);
    args.node->addChild(mBox);
    if (mIs3d) {
        // In 3D the box becomes a child placed in the target's own coordinates, and its anchor
        // depends on the side.
        mBox->setAnchorPoint(side == BoxSide::LeftOfTarget ? engine::Vector2{0, 0} : engine::Vector2{0.5, 0.5});
        mArrowPos = kRest3D;
        if (args.isTween) {
            // Here the box itself slides, so anything that kills the tweens of `mBox` also ends
            // the slide.
            mBox->setPosition(slideStart3D(side));
            TweenOptions options;
            options.x = kRest3D.x;
            TweenLite::to(mBox, kSlideSeconds, std::move(options));
        } else {
            mBox->setPosition(kRest3D);
        }
    } else {
        mBox->setAnchorPoint({0.5, 0.5});
        // Read after the box has been added to the target and its anchor set; the result is a
        // screen position, hence `setScreenPosition` below.
        mArrowPos = boxPosition2D(side, args.node->getScreenPosition(), args.node->getScreenScale(),
                                  args.node->getSize(), mBox->getSize());
        mBox->setScreenPosition(mArrowPos);
        if (args.isTween) {
            // In 2D only the inner `moveArea` slides to x 0, while the box already stands at its
            // resting place. A shake moves the box, so the two do not compete for one widget.
            auto moveArea = mBox->seekByName("moveArea");
            TweenLite::killTweenOf(moveArea);
            moveArea->setPosition({slideStart2D(side, moveArea->getSize().width), moveArea->getPositionY()});
            TweenOptions options;
            options.x = 0;
            TweenLite::to(moveArea, kSlideSeconds, std::move(options));
        }
    }
    // The direction's numeric value picks the picture: value 2 shows `imgArrow2`. The enum's
    // values and the layout's names must stay in step.
    showArrowImage(static_cast<int>(args.directionType));
    raiseBox(args.uiTop, args.allTop);
}

void GuideView::showArrowImage(int number) {
    if (auto image = mBox->seekByName("imgArrow" + std::to_string(number))) {
        image->setVisible(true);
    }
}

// The two flags are independent: one raises the draw order to `kRaisedOrder`, the other sets
// always-on-top. `deactive` undoes both.
void GuideView::raiseBox(bool uiTop, bool allTop) {
    if (uiTop) {
        mBox->setOrder(kRaisedOrder);
    }
    if (allTop) {
        mBox->setAlwaysOnTop(true);
    }
}

// Starts the shake from the beginning, also when one is already running.
void GuideView::showArrowShake() {
    if (!mBox) {
        return;
    }
    // Kept from the first shake on: one restarted in mid-leg would otherwise measure a box up to
    // 30 away from its place and drift further with each restart.
    if (!mShakeFrom) {
        mShakeFrom = mBox->getScreenPosition();
    }
    stopArrowShake();
    if (mIs3d) {
        // Stopping may have cut the 3D slide short, so the box is put straight on its resting
        // point.
        mBox->setPosition(mArrowPos);
    } else {
        mBox->setScreenPosition(*mShakeFrom);
    }
    arrowShakeOut();
}

void GuideView::stopArrowShake() {
    if (mBox) {
        TweenLite::killTweenOf(mBox);
    }
    // Back to 0 so that the next shake gets its full number of cycles; a finished shake leaves the
    // count at the limit.
    mShakeCount = 0;
}

// Starts one away-and-back cycle, or ends the shake. With 3 cycles of two 0.15 second legs the
// count goes 1, 2, 3 and the fourth call stops, after about 0.9 seconds.
void GuideView::arrowShakeOut() {
    if (mShakeCount >= GuideGeometry::kShakeCycles) {
        TweenLite::killTweenOf(mBox);
        return;
    }
    ++mShakeCount;
    TweenOptions options;
    options.offX = GuideGeometry::shakeOffset(mDirection);
    options.onComplete = [this](const std::vector<std::any>&) { arrowShakeIn(); };
    TweenLite::to(mBox, GuideGeometry::kShakeLegSeconds, std::move(options));
}

void GuideView::arrowShakeIn() {
    TweenOptions options;
    // The exact opposite of the outward leg, so every full cycle ends where it began.
    options.offX = -GuideGeometry::shakeOffset(mDirection);
    options.onComplete = [this](const std::vector<std::any>&) { arrowShakeOut(); };
    TweenLite::to(mBox, GuideGeometry::kShakeLegSeconds, std::move(options));
}

// Needs `mBox`. The old effect is disposed of first, so one box never carries two.
void GuideView::showArrowEffect() {
    hideArrowEffect();
    auto bg = mBox->seekByName("imgBg");
    mArrowEffect = app().modules().get<UIEffectManager>().play(kArrowEffect, bg);
    // `play` may give no effect; the box is then shown without one.
    if (mArrowEffect) {
        mArrowEffect->setPosition(kArrowEffectPos);
    }
}

void GuideView::hideArrowEffect() { UIEffectManager::disposeIfLive(mArrowEffect); }

void GuideView::onTouchCloseHandler() { app().globalEvents().dispatchEvent(Event::GUIDE_MODULE_END, std::nullopt); }

void GuideLeftView::show(const ShowArgs& args) {
    GuideView::show(args);
    placeBeside(args);
}

void GuideRightView::show(const ShowArgs& args) {
    GuideView::show(args);
    placeBeside(args);
}

void GuideSingleBossView::show(const ShowArgs& args) {
    ShowArgs own = args;
    // Works on a copy, since the caller's arguments are const.
    own.isTouchClose = false;
    GuideView::show(own);
    UI& ui = app().game().ui();
    const auto* hub = dynamic_cast<const IBossView*>(ui.getOpenedUI("BossView"));
    if (!hub || !args.node) {
        // Without the hub or a target the box stays held but detached, so nothing is drawn.
        return;
    }
    const std::optional<engine::Vector2> pos = hub->getSingblBossItemScreenPosition(args.node->getParamInt("_index"));
    if (!pos) {
        log_error(kNoPosition);
        log_traceback(kTraceHead);
        return;
    }
    if (View* list = ui.getOpenedUI("SingleBossView")) {
        // The position comes from the hub, but the box is attached to the list window; if that is
        // not open, it stays detached.
        list->getUI()->addChild(mBox);
        mArrowPos = *pos;
        mBox->setAnchorPoint({0.5, 0.5});
        // The box is anchored at its centre, so half its height is taken off y: at y 300 a box 100
        // high is centred on 250 and meets the entry's position with its edge.
        mBox->setScreenPosition({pos->x, pos->y - mBox->getSize().height / 2});
    }
    showArrowImage(3);
}
