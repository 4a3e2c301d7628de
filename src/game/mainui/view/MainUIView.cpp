/*
 * Carries the main screen's touch layer and its passing effects: flying item icons, flying effects
 * and experience numbers. Touches go out as global events and clicks go into the 3D scene.
 * Experience gains wait in one queue for the role and one for the pet, and each queue's timer
 * turns them into labels one by one. Icons and labels return to pools when their animation ends,
 * while flying effects are disposed of. What is in motion is kept in lists, so that closing the
 * view can stop it and finish its bookkeeping.
 */
#include "game/mainui/view/MainUIView.h"

#include <algorithm>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GameScene.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/effect/UIEffectManager.h"
#include "game/fightUp/FightUpConst.h"
#include "game/mainui/MainuiEvents.h"
#include "game/props/model/PropsManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneTypeManager.h"
#include "game/scene/URLManager.h"

namespace {

AppContext& ctxOf() { return AppContext::current(); }
UIEffectManager& effects() { return ctxOf().modules().get<UIEffectManager>(); }

void remove(std::vector<engine::Widget::Ptr>& list, const engine::Widget::Ptr& w) {
    list.erase(std::remove(list.begin(), list.end(), w), list.end());
}

} // namespace

void MainUIView::configUI() {
    // Role and pet share the queue code; this flag selects the pet's text form and label position.
    mPetExp.pet = true;
    mTouchArea = getWidget("touchArea");
    mFlyIconArea = getWidget("flyIconArea");
    mTaskFinishArea = getWidget("taskFinishArea");
    mRoleExp.area = getWidget("expArea");
    mRoleExp.templateLabel = mRoleExp.area->seekByName("labExp");
    mPetExp.area = getWidget("expPetArea");
    mPetExp.templateLabel = mPetExp.area->seekByName("labExp");
    GAME_ASSERT(mRoleExp.templateLabel && mPetExp.templateLabel, "the experience areas hold their label labExp");
    // The templates stay hidden and serve only as the source for clones in showNextGain().
    mRoleExp.templateLabel->setVisible(false);
    mPetExp.templateLabel->setVisible(false);
}

void MainUIView::bindAllEvents() {
    View::bindAllEvents();
    using namespace engine::WidgetEvents;
    for (const char* name : {TouchBegan, TouchMoved, TouchEnded, TouchLeaved}) {
        bindEvent<&MainUIView::onTouch>(mTouchArea, name);
    }
    bindEvent<&MainUIView::onClick>(mTouchArea, Clicked);
}

void MainUIView::active(const ViewArgs& args) { View::active(args); }

void MainUIView::addAllGlobalEventHandler() {
    addGlobalEventHandler<&MainUIView::onExpChange>(Event::MAIN_UI_EXP_CHANGE);
    addGlobalEventHandler<&MainUIView::onPetExpChange>(Event::MAIN_UI_PET_EXP_CHANGE);
    addGlobalEventHandler<&MainUIView::onFullScreenOpen>(Event::FULLSCREEN_OPEN);
    addGlobalEventHandler<&MainUIView::onFullScreenClose>(Event::FULLSCREEN_CLOSE);
}

bool MainUIView::deactive() {
    stopFlights();
    // Only the timers stop here. Gains still queued stay, and the next gain to arrive starts a
    // timer that shows them too.
    for (ExpQueue* q : {&mRoleExp, &mPetExp}) {
        if (q->timer) {
            killTimer(*q->timer);
            q->timer.reset();
        }
    }
    return View::deactive();
}

void MainUIView::dtor() {
    // Comes before the pools are cleared, because it puts the labels still rising back into them.
    stopFlights();
    mRoleExp.pool.clear();
    mPetExp.pool.clear();
    View::dtor();
}

std::optional<int> MainUIView::getFightUpType() { return static_cast<int>(FightUpConst::Type::Normal); }

void MainUIView::onTouch(const engine::WidgetEvent& e) {
    using namespace engine::WidgetEvents;
    auto& bus = ctxOf().globalEvents();
    if (e.name == TouchBegan) {
        bus.dispatchEvent(Event::ALPHA_TOUCHBEGIN, e);
    } else if (e.name == TouchMoved) {
        bus.dispatchEvent(Event::ALPHA_TOUCHMOVE, e);
    } else if (e.name == TouchEnded) {
        bus.dispatchEvent(Event::ALPHA_TOUCHEND, e);
    } else if (e.name == TouchLeaved) {
        bus.dispatchEvent(Event::ALPHA_TOUCHLEAVE, e);
    }
}

void MainUIView::onClick(const engine::WidgetEvent& e) {
    // A click made while there is no scene is dropped.
    if (const auto& scene = ctxOf().game().scene().getScene()) {
        scene->injectTouch(e.point, kScenePickDistance, kSceneTouchKind);
    }
}

// Flies an item's icon between two screen points. An unknown item id is logged and nothing flies.
void MainUIView::flyProps(int64_t tid, engine::Vector2 startPos, engine::Vector2 endPos, double duration) {
    const PropsBaseVo* props = ctxOf().modules().get<PropsManager>().getPropsBaseVoByTid(tid);
    if (!props) {
        log_error("飞行道具没有道具数据", tid);
        return;
    }
    engine::Widget::Ptr icon;
    if (!mIconPool.empty()) {
        icon = mIconPool.back();
        mIconPool.pop_back();
    } else {
        auto picture = engine::Picture::create("flyIcon");
        picture->setSize({kFlyIconSize, kFlyIconSize});
        // With the anchor in the corner, positions refer to the corner, which is why half the size
        // is taken off start and target below.
        picture->setAnchorPoint({0, 0});
        icon = picture;
    }
    icon->setVisible(true);
    icon->stopAllActions();
    const auto* role = ctxOf().modules().find<RoleManager>();
    // An item's icon can depend on the role's sex; 0 is passed while there is no role manager.
    std::static_pointer_cast<engine::Picture>(icon)->loadTexture(
        URLManager::getPropsIconURL(props->getIcon(role ? role->getRoleBaseVo().getSex() : 0)));
    // A pooled icon is only hidden and keeps its parent, so just a new one has to be added.
    if (!icon->getParent()) {
        mFlyIconArea->addChild(icon);
    }
    const engine::Size size = icon->getSize();
    icon->setScreenPosition(startPos);
    // Centres the icon on the start point: a 60 by 60 icon placed at (200, 100) moves to (170,
    // 70).
    icon->setPosition(icon->getPositionX() - size.width / 2, icon->getPositionY() - size.height / 2);
    mFlyingIcons.push_back(icon);
    // The move runs in the area's own coordinates, so the screen target is converted and then
    // centred in the same way.
    engine::Vector2 to = mFlyIconArea->convertFromScreen(endPos);
    to = {to.x - size.width / 2, to.y - size.height / 2};
    using namespace engine::act;
    // The callback can outlive the view, so it checks the token before it touches any member.
    const LifetimeToken token = lifetimeToken();
    icon->runAction(sequence(moveTo(duration, to), call([this, token, icon] {
                                 if (!token.expired()) {
                                     iconLanded(icon);
                                 }
                             })));
}

// Shared by the normal end of a flight and by stopFlights(). The icon must leave the flying list
// here, as stopFlights() loops until that list is empty.
void MainUIView::iconLanded(const engine::Widget::Ptr& icon) {
    remove(mFlyingIcons, icon);
    icon->setVisible(false);
    mIconPool.push_back(icon);
}

// Moves an effect between two screen points and, if finishTid is given, plays a second effect
// where it lands. Nothing happens when the first effect cannot be played.
void MainUIView::flyEffect(int64_t tid, engine::Vector2 startPos, engine::Vector2 endPos, double duration,
                           std::optional<int64_t> finishTid) {
    engine::Widget::Ptr effect = effects().play(tid, mFlyIconArea);
    if (!effect) {
        return;
    }
    effect->setScreenPosition(startPos);
    mFlyingEffects.push_back(effect);
    using namespace engine::act;
    const LifetimeToken token = lifetimeToken();
    effect->runAction(sequence(moveTo(duration, mFlyIconArea->convertFromScreen(endPos)),
                               call([this, token, effect, endPos, finishTid] {
                                   if (token.expired()) {
                                       return;
                                   }
                                   remove(mFlyingEffects, effect);
                                   effects().dispose(effect);
                                   if (finishTid) {
                                       if (auto landing = effects().play(*finishTid, mFlyIconArea)) {
                                           landing->setScreenPosition(endPos);
                                           landing->setAlwaysOnTop(true);
                                       }
                                   }
                               })));
}

void MainUIView::playTaskFinishEffect() {
    if (auto effect = effects().play(kTaskFinishEffect, mTaskFinishArea)) {
        effect->setPosition(135, 100);
    }
}

void MainUIView::playCampQuestionEffect() {
    if (auto effect = effects().play(kCampQuestionEffect, mTaskFinishArea)) {
        effect->setPosition(135, -50);
        effect->setAlwaysOnTop(true);
    }
}

// The role's total already contains the bonus, so it is split: 120 with a bonus of 20 reads
// "j100(+20)". For the pet the same numbers read "j120(+20)". With no bonus, or a negative one,
// the total stands alone as "j120".
std::string MainUIView::expText(int64_t addExp, int64_t vipAddExp, bool pet) {
    if (vipAddExp > 0) {
        // The pet's number is not reduced by the bonus.
        const int64_t base = pet ? addExp : addExp - vipAddExp;
        return "j" + std::to_string(base) + "(+" + std::to_string(vipAddExp) + ")";
    }
    return "j" + std::to_string(addExp);
}

void MainUIView::onExpChange(const int64_t& addExp, const int64_t& vipAddExp) {
    queueGain(mRoleExp, {addExp, vipAddExp});
}

void MainUIView::onPetExpChange(const int64_t& addExp, const int64_t& vipAddExp) {
    queueGain(mPetExp, {addExp, vipAddExp});
}

void MainUIView::queueGain(ExpQueue& q, Gain gain) {
    q.queue.push_back(gain);
    if (!q.timer) {
        // One timer serves the whole queue, so gains arriving together appear one interval apart,
        // the first of them after one interval too. Capturing q by reference works because both
        // queues are members of the view, and the timer is killed when it closes.
        q.timer = setTimer(kExpInterval, [this, &q] { showNextGain(q); });
    }
}

void MainUIView::showNextGain(ExpQueue& q) {
    // The timer ends on the first tick that finds nothing, not right after the last label. A gain
    // arriving in between therefore still keeps its distance from the label before it.
    if (q.queue.empty()) {
        killTimer(*q.timer);
        q.timer.reset();
        return;
    }
    const Gain gain = q.queue.front();
    q.queue.pop_front();
    engine::Widget::Ptr label;
    if (!q.pool.empty()) {
        label = q.pool.back();
        q.pool.pop_back();
    } else {
        label = q.templateLabel->clone();
    }
    label->setVisible(true);
    const auto* sceneType = ctxOf().modules().find<SceneTypeManager>();
    // The time dreamland scene has its own label positions, separate for role and pet.
    if (sceneType && sceneType->isInTimeDreamlandScene()) {
        label->setPosition(q.pet ? engine::Vector2{-50, 92} : engine::Vector2{-240, 75});
    } else {
        label->setPosition(0, 0);
    }
    std::static_pointer_cast<engine::Label>(label)->setText(expText(gain.addExp, gain.vipAddExp, q.pet));
    if (!q.pet) {
        label->setScale(1);
    }
    q.area->addChild(label);
    label->setAnchorPoint({0.5, 0.5});
    // A reused label was faded to 0.3 on its last run and has to start opaque again.
    label->setOpacity(1);
    q.rising.push_back(label);
    using namespace engine::act;
    const LifetimeToken token = lifetimeToken();
    // The label shrinks in two steps, 0.1 and 0.08 seconds, then fades while moving 80 units for
    // half a second: about 0.68 seconds in all before it goes back to the pool.
    label->runAction(sequence(ease(scaleTo(0.1, 0.85), engine::EaseKind::Out), scaleTo(0.08, 0.75),
                              spawn(fadeTo(0.5, 0.3), moveBy(0.5, {0, -80})), call([this, token, &q, label] {
                                  if (!token.expired()) {
                                      labelDone(q, label);
                                  }
                              })));
}

void MainUIView::labelDone(ExpQueue& q, const engine::Widget::Ptr& label) {
    remove(q.rising, label);
    label->setVisible(false);
    // Labels leave their parent, unlike the flying icons, because showNextGain() adds the label to
    // the area on each use.
    label->removeFromParent();
    q.pool.push_back(label);
}

// Stopping an action also drops its closing callback, so the work of that callback is done here by
// hand: icons and labels go back to their pools and effects are disposed of. The landing effect of
// a stopped flight is not played.
void MainUIView::stopFlights() {
    while (!mFlyingIcons.empty()) {
        // The pointer is copied because iconLanded() erases the list's own element.
        engine::Widget::Ptr icon = mFlyingIcons.back();
        icon->stopAllActions();
        iconLanded(icon);
    }
    // The member list is emptied up front and the loop walks the old contents, so no disposed
    // effect stays listed as flying.
    for (const auto& effect : std::exchange(mFlyingEffects, {})) {
        effect->stopAllActions();
        effects().dispose(effect);
    }
    for (ExpQueue* q : {&mRoleExp, &mPetExp}) {
        while (!q->rising.empty()) {
            engine::Widget::Ptr label = q->rising.back();
            label->stopAllActions();
            labelDone(*q, label);
        }
    }
}
