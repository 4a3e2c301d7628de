/*
 * Runs the gathering button: a tap casts the stored skill or selects the thing to gather, and a
 * bar fills during the channel. setData stores the skill and empties the bar, and startSing then
 * sets it filling. When the interaction target is one of two gate repair points, a repeating timer
 * redraws the gate's durability through showLightHp, and the role's start-of-channel event
 * restarts that timer. Timer, role listener and label tween reach back into this view or its
 * widgets, so deactive ends them.
 */
#include "game/mainui/view/sub/CollectView.h"

#include <cmath>
#include <string>

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "game/campWar/model/CampWarManager.h"
#include "game/fight/FightEvents.h"
#include "game/mainui/MainuiEvents.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/SceneManager.h"
#include "game/scene/ThingInteractiveManager.h"
#include "game/scene/URLManager.h"
#include "game/skill/model/SkillManager.h"
#include "game/skill/model/vo/FightSkillVo.h"

namespace {
// Resting place of the "+1%" label; flyGain starts from it and puts the label back on it.
constexpr engine::Vector2 kFlyTextAt{138, 4};
} // namespace

void CollectView::configUI() {
    mIsCheck = true;
    auto area = getWidget("areaTouch");
    // The middle of the area's left side, in its parent's coordinates: position (10, 20) and
    // height 80 give (10, 60). With a parent it is converted to the screen before it is sent out.
    const engine::Vector2 local{area->getPosition().x, area->getPosition().y + area->getSize().height / 2};
    const engine::Vector2 screen = area->getParent() ? area->getParent()->convertToScreen(local) : local;
    app().globalEvents().dispatchEvent(Event::SAVE_GATHER_POS, screen);
}

void CollectView::active(const ViewArgs& args) {
    View::active(args);
    getWidget("wtOther")->setVisible(false);
    startTimer();
    renderLightDoor();
}

bool CollectView::deactive() {
    const bool done = View::deactive();
    stopTimer();
    listenRoleSing(false);
    TweenLite::killTweenOf(getWidget("labFlyTxt"));
    // A fill under way stops where it stands: a cached button runs nothing.
    getWidget<engine::ProgressBar>("barTime")->setAnimationEnabled(false);
    getWidget("wtOther")->setVisible(false);
    return done;
}

// Repeats the stops of deactive for a view destroyed without it; after a deactive the timer index
// is 0 and stopTimer does nothing.
void CollectView::dtor() {
    stopTimer();
    listenRoleSing(false);
    View::dtor();
}

void CollectView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&CollectView::onClickedIconHandler>(getWidget("areaTouch"), engine::WidgetEvents::TouchBegan);
}

void CollectView::listenRoleSing(bool on) {
    auto& record = app().modules().get<RoleManager>().getRoleBaseVo();
    if (on) {
        // The same listener again is no second one.
        record.addEventListener<&CollectView::onStartSingHandler>(LivethingVoEvent::START_SING, this);
    } else {
        record.removeEventListener<&CollectView::onStartSingHandler>(LivethingVoEvent::START_SING, this);
    }
}

// The listener follows the gate: it is on while a repair point with a gate is the target and off
// otherwise, so a channel at another object doesn't touch this panel.
void CollectView::renderLightDoor() {
    if (getLightDoor() != nullptr) {
        listenRoleSing(true);
        showLightHp(false, false);
    } else {
        listenRoleSing(false);
        getWidget("wtOther")->setVisible(false);
    }
}

bool CollectView::isShowLightDoorHp() const {
    const Livething* thing = app().modules().get<ThingInteractiveManager>().getSelectTarget();
    if (!thing || !thing->isMonster()) {
        return false;
    }
    const int64_t tid = thing->getVo().getTid();
    return tid == LivethingConst::Monster_2006 || tid == LivethingConst::Monster_2011;
}

// The check has already ruled out a null target, so the second lookup can be used directly. The
// result may still be null when no gate belongs to the gathering point.
Livething* CollectView::getLightDoor() const {
    if (!isShowLightDoorHp()) {
        return nullptr;
    }
    const Livething* thing = app().modules().get<ThingInteractiveManager>().getSelectTarget();
    return app().modules().get<CampWarManager>().getDoorByGatherTid(thing->getVo().getTid());
}

// The skill is kept as a bare pointer that a later tap reads, so the record must outlive its use
// here. A null skill leaves the old icon in place but still empties the bar.
void CollectView::setData(const FightSkillVo* skill, std::optional<bool> isCheck) {
    renderLightDoor();
    mIsCheck = isCheck.value_or(true);
    mSkillBaseVo = skill;
    // The icon is the skill's base record's; the fight record carries none.
    const SkillBaseVo* base =
        skill ? app().modules().get<SkillManager>().getSkillBaseVoByTid(skill->getTid()) : nullptr;
    if (base) {
        getWidget<engine::Picture>("iconType")
            ->loadTexture(URLManager::getSkillIconByURL("collect/" + base->getIcon()));
    }
    auto bar = getWidget<engine::ProgressBar>("barTime");
    // Animation goes off before the values change, so the bar drops to empty at once, and the
    // target of 0 keeps an earlier fill from going on.
    bar->setAnimationEnabled(false);
    bar->setMaxValue(100);
    bar->setValue(0);
    bar->setTargetValue(0);
}

void CollectView::onClickedIconHandler() {
    auto& m = app().modules();
    // Copied now because setData may change both members before the continuation runs. Without a
    // skill the id is 0.
    const int64_t skillId = mSkillBaseVo ? mSkillBaseVo->getTid() : 0;
    const bool check = mIsCheck;
    // What is chosen at the moment of the tap; the continuation may run after a landing.
    struct Pick {
        int64_t id = 0;
        LivethingConst::LivethingType type = LivethingConst::Monster;
    };
    std::optional<Pick> thing;
    std::optional<Pick> selected;
    if (const Livething* t = m.get<ThingInteractiveManager>().getSelectTarget()) {
        thing = Pick{t->getID(), t->getType()};
    }
    // Two selections are compared: the interaction object this button belongs to and the scene's
    // current target.
    if (const Livething* s = m.get<SceneManager>().getSelectTarget()) {
        selected = Pick{s->getID(), s->getType()};
    }
    auto useSkill = [skillId] {
        app().globalEvents().dispatchEvent(Event::USE_SKILL, std::optional<Event::UseSkillRecord>({skillId, 0}));
    };
    // Captures values and not `this`, so it can still run after the button has closed. Without the
    // check flag it casts straight away.
    auto next = [check, thing, selected, useSkill] {
        if (!check) {
            useSkill();
            return;
        }
        if (!thing) {
            return;
        }
        // Ids are compared together with the type. If the thing was already the scene's target the
        // skill is cast; otherwise this tap just selects it.
        if (selected && selected->id == thing->id && selected->type == thing->type) {
            useSkill();
            return;
        }
        SceneManager& scene = app().modules().get<SceneManager>();
        // Looked up again by id, since the thing may have left the scene while the role was
        // landing; then nothing is selected.
        if (Livething* target = scene.getLivethingByID(thing->id, thing->type)) {
            scene.setSelectTarget(target);
        }
    };
    // A flying role is asked to land first, and the rest of the tap travels with the request as
    // its callback.
    if (m.get<RoleManager>().getRoleBaseVo().getIsFlying()) {
        Event::FlyStateRequest request;
        request.state = LivethingConst::FlyState::Exit;
        request.checkCd = true;
        request.callBack = next;
        app().globalEvents().dispatchEvent(Event::REQUEST_CHANGE_FLY_STATE, request);
        return;
    }
    next();
}

void CollectView::startSing(int64_t totalTime, int64_t /*elapsed*/, bool /*reverse*/) {
    auto bar = getWidget<engine::ProgressBar>("barTime");
    // A channel without length is done at once.
    if (totalTime <= 0) {
        bar->setAnimationEnabled(false);
        bar->setValue(100);
        return;
    }
    bar->setAnimationEnabled(true);
    // The speed is in bar units per second: a channel of 5000 ms gives 100 / 5 = 20, which fills
    // an empty bar in 5 s.
    bar->setAnimationSpeed(100.0 / (double(totalTime) / 1000.0));
    bar->setTargetValue(100);
}

void CollectView::closeView() { app().globalEvents().dispatchEvent(Event::CLOSE_ALL_THING_INTERACTIVE_VIEW); }

// Runs on the timer: the "+1%" rises when the role is channelling and stands still otherwise.
void CollectView::onHpChangeHandler() {
    showLightHp(true, app().modules().get<RoleManager>().getRoleBaseVo().isSinging());
}

// Restarting the timer puts the first rise a full period after the channel begins; until then the
// label is shown at rest.
void CollectView::onStartSingHandler() {
    startTimer();
    showLightHp(true, false);
}

// Draws the durability text and, if asked and the gate isn't full, the "+1%" beside it. `fly` has
// an effect just in that case.
void CollectView::showLightHp(bool showGain, bool fly) {
    auto panel = getWidget("wtOther");
    Livething* door = getLightDoor();
    // A gate without a maximum has no durability to show.
    if (!door || door->getVo().getMaxHp() <= 0) {
        panel->setVisible(false);
        return;
    }
    const LivethingVo& vo = door->getVo();
    // Rounded down, so a damaged gate doesn't read 100: 999 of 1000 shows 99.
    const auto rate = static_cast<int64_t>(std::floor(double(vo.getHp()) / double(vo.getMaxHp()) * 100.0));
    auto rich = getWidget<engine::RichLabel>("richText");
    rich->setText(LanguageUtil::getLanguage(kDoorHpText, rate));
    panel->setVisible(true);
    auto label = getWidget<engine::Label>("labFlyTxt");
    // A rise still under way, or its delayed return, would move or show the label again after the
    // lines below have set it.
    TweenLite::killTweenOf(label);
    if (showGain && !vo.isFullHp()) {
        rich->setPosition(4, rich->getPosition().y);
        label->setText("+1%");
        label->setPosition(kFlyTextAt);
        label->setOpacity(1);
        label->setVisible(true);
        if (fly) {
            flyGain();
        }
        return;
    }
    // Without the gain label the text stands at x 20; beside it, at x 4.
    rich->setPosition(20, rich->getPosition().y);
    label->setVisible(false);
}

// One rise: from y 4 to y -26 in 0.3 s while fading to 0.3, then hidden for 0.1 s, then back at
// rest. That takes about 0.4 s, well within the 1.2 s refresh period.
void CollectView::flyGain() {
    auto label = getWidget<engine::Label>("labFlyTxt");
    TweenOptions rise;
    rise.y = kFlyTextAt.y - 30;
    rise.alpha = 0.3;
    // Both callbacks hold the label weakly and do nothing if it is gone.
    std::weak_ptr<engine::Label> weak = label;
    rise.onComplete = [weak](const std::vector<std::any>&) {
        auto l = weak.lock();
        if (!l) {
            return;
        }
        l->setVisible(false);
        TweenOptions back;
        back.delay = 0.1;
        back.onComplete = [weak](const std::vector<std::any>&) {
            if (auto l2 = weak.lock()) {
                l2->setPosition(kFlyTextAt);
                l2->setOpacity(1);
                l2->setVisible(true);
            }
        };
        // A tween of no length serves as the delay. Being bound to the same label, it is ended by
        // the same killTweenOf calls in showLightHp and deactive.
        TweenLite::to(l, 0, std::move(back));
    };
    TweenLite::to(label, 0.3, std::move(rise));
}

// Stops the old timer first, so a restart from onStartSingHandler leaves one timer running and
// begins a new period. Index 0 means none.
void CollectView::startTimer() {
    stopTimer();
    mTimerIndex = app().game().timer().addTimer(
        kRefreshPeriod, [](CollectView& v) { v.timerUpdate(); }, this);
}

void CollectView::stopTimer() {
    if (mTimerIndex != 0) {
        app().game().timer().killTimer(mTimerIndex);
        mTimerIndex = 0;
    }
}

// A tick with another target, or none, leaves the panel as it is.
void CollectView::timerUpdate() {
    if (isShowLightDoorHp()) {
        onHpChangeHandler();
    }
}
