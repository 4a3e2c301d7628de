/*
 * Shows both fighters of a mine fight from the member list that CampMineManager holds, and runs
 * the countdown to the fight's end. Manager events drive it: a new member list redraws both sides
 * through showMembers, a hit point change goes through updateHp, and start and end of the fight
 * switch the timer on and off. The list is read afresh on each event and split by sides() into the
 * player's member and the other one. configUI has to run first, since the other methods use the
 * widgets it stores. Taps on the opponent set the scene's target, and the exit button asks before
 * it dispatches the leave event.
 */
#include "game/camp/view/mine/CampMineSceneView.h"

#include <string>
#include <vector>

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/StringUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "game/base/vo/AsynOneVsOneSceneMemberInfoVo.h"
#include "game/camp/CampEvents.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampMineManager.h"
#include "game/camp/view/CampMineViewUtil.h"
#include "game/fight/utils/FightUtil.h"
#include "game/pet/model/PetInfoManager.h"
#include "game/pet/model/vo/PetBaseVo.h"
#include "game/role/model/RoleInfoManager.h"
#include "game/role/model/RoleManager.h"
#include "game/role/model/vo/RoleBaseVo.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneManager.h"
#include "game/scene/URLManager.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/tip/Alert.h"

namespace {

using CampMineViewUtil::mine;

// The four text ids are keys for LanguageUtil::getLanguage.
constexpr int64_t kPetLevelText = 2031;
constexpr int64_t kPetFallenText = 10641;
constexpr int64_t kNoPetText = 10642;
constexpr int64_t kLeaveText = 23111;
constexpr double kSlideSeconds = 0.3;
// Shorter than the one-second tick, so a pulse has finished before the next one starts.
constexpr double kPulseTweenSeconds = 0.3;
constexpr double kPulseScale = 2;

// Member fields are optional; an absent one reads as 0 here, so a member without hit points shows
// "0" and not an error.
int64_t value(const std::optional<int64_t>& v) { return v.value_or(0); }

// Two lookups: the head icon id gives a resource id through RoleInfoManager, and that id gives the
// picture's URL.
std::string campMineSceneViewHeadUrl(int64_t headIcon) {
    return URLManager::getHeadIconURL(
        app().modules().get<RoleInfoManager>().getPlayerAvatarHeadIconResIdByTid(headIcon));
}

// The maximum is set first, so that the new value is measured against the new range and not the
// previous one.
void bar(engine::ProgressBar& bar, double max, double v) {
    bar.setMaxValue(max);
    bar.setValue(v);
}

} // namespace

std::string CampMineSceneView::hpText(int64_t hp, int64_t maxHp) {
    return ExtendString::convertNumberUnit(static_cast<double>(hp), 1) + "/" +
           ExtendString::convertNumberUnit(static_cast<double>(maxHp), 1);
}

// For 75 seconds timeConversion gives "01:15", which becomes "01：15". UTC keeps the local time
// zone's offset out of what is a duration, not a time of day. Only the first ASCII colon is
// replaced, and "mm:ss" has just one.
std::string CampMineSceneView::countdownText(int64_t remaining) {
    if (remaining <= 0) {
        return "00：00";
    }
    std::string text = TimeUtil::timeConversion(remaining, "mm:ss", TimeUtil::Zone::Utc);
    if (const size_t colon = text.find(':'); colon != std::string::npos) {
        text.replace(colon, 1, "：");
    }
    return text;
}

void CampMineSceneView::configUI() {
    View::configUI();
    mUpArea = getWidget("upArea");
    mLabTime = getWidget<engine::Label>("labTime");
    // Each pair holds a pointer to the side, so the lookups fill mLeft and mRight themselves. The
    // widget name is the prefix plus a fixed ending, such as "left" + "HpBar" = "leftHpBar", so
    // both halves of the layout must use the same endings.
    for (auto [side, prefix] : {std::pair{&mLeft, std::string("left")}, std::pair{&mRight, std::string("right")}}) {
        side->head = getWidget<engine::Picture>(prefix + "Head");
        side->name = getWidget<engine::Label>(prefix + "Name");
        side->level = getWidget<engine::Label>(prefix + "Level");
        side->hpBar = getWidget<engine::ProgressBar>(prefix + "HpBar");
        side->hpText = getWidget<engine::Label>(prefix + "HpText");
        side->campIcon = getWidget<engine::Picture>(prefix + "CampIcon");
        side->petHead = getWidget<engine::Picture>(prefix + "PetHead");
        side->petHeadBg = getWidget<engine::Picture>(prefix + "PetHeadBg");
        side->petLevel = getWidget<engine::Label>(prefix + "PetLevel");
        side->petHpBar = getWidget<engine::ProgressBar>(prefix + "PetHpBar");
        side->petState = getWidget<engine::Picture>(prefix + "PetState");
        side->petStateLab = getWidget<engine::Label>(prefix + "PetStateLab");
        side->petDead = getWidget<engine::Picture>(prefix + "PetDead");
    }
}

// Fills the sides before it looks at the fight's state. When the view opens into a running fight,
// no START_FIGHT event may follow, so onStartFight is called directly to slide the panel in and
// start the clock.
void CampMineSceneView::active(const ViewArgs& args) {
    View::active(args);
    showMembers();
    if (mine().getFightIsStart()) {
        onStartFight();
    } else {
        // Out of sight until the fight starts.
        mUpArea->setPosition(mUpArea->getPosition().x, kWaitY);
    }
}

// The timer's callback captures this view, and the tweens move its widgets, so all of them stop
// before the base class closes the view.
bool CampMineSceneView::deactive() {
    stopCountdown();
    TweenLite::killTweenOf(mUpArea);
    TweenLite::killTweenOf(mLabTime);
    return View::deactive();
}

void CampMineSceneView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&CampMineSceneView::onSelectOpponent>(getWidget("rightREventTarget"), engine::WidgetEvents::Clicked);
    bindEvent<&CampMineSceneView::onSelectOpponentPet>(getWidget("rightPEventTarget"), engine::WidgetEvents::Clicked);
    bindEvent<&CampMineSceneView::onExit>(getWidget("btnExit"), engine::WidgetEvents::Clicked);
}

// Each listener added here needs its counterpart in removeAllGlobalEventHandler, as the manager is
// handed a pointer to this view.
void CampMineSceneView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    CampMineManager& m = mine();
    m.addEventListener<&CampMineSceneView::showMembers>(CampMineManager::LocalEvent::SCENE_MEMEBER_LIST, this);
    m.addEventListener<&CampMineSceneView::updateHp>(CampMineManager::LocalEvent::MEMBER_HP_UPDATE, this);
    m.addEventListener<&CampMineSceneView::onStartFight>(CampMineManager::LocalEvent::START_FIGHT, this);
    m.addEventListener<&CampMineSceneView::onEndFight>(CampMineManager::LocalEvent::END_FIGHT, this);
}

void CampMineSceneView::removeAllGlobalEventHandler() {
    // At shutdown the modules, or this manager among them, may already be gone; then there is
    // nothing left to unregister from, and only the base class's part runs.
    if (ModulesDefine* modules = liveModules()) {
        if (CampMineManager* m = modules->find<CampMineManager>()) {
            m->removeEventListener<&CampMineSceneView::showMembers>(CampMineManager::LocalEvent::SCENE_MEMEBER_LIST, this);
            m->removeEventListener<&CampMineSceneView::updateHp>(CampMineManager::LocalEvent::MEMBER_HP_UPDATE, this);
            m->removeEventListener<&CampMineSceneView::onStartFight>(CampMineManager::LocalEvent::START_FIGHT, this);
            m->removeEventListener<&CampMineSceneView::onEndFight>(CampMineManager::LocalEvent::END_FIGHT, this);
        }
    }
    View::removeAllGlobalEventHandler();
}

namespace {
// The player's member and the other one; either may be missing.
std::pair<const AsynOneVsOneSceneMemberInfoVo*, const AsynOneVsOneSceneMemberInfoVo*> sides(
    const std::vector<AsynOneVsOneSceneMemberInfoVo>& list) {
    const AsynOneVsOneSceneMemberInfoVo* own = nullptr;
    const AsynOneVsOneSceneMemberInfoVo* other = nullptr;
    // The first member of each kind wins; later ones are ignored. The pointers lead into the list
    // passed in, so they must not be kept beyond a change to it.
    for (const auto& member : list) {
        if (member.isRole()) {
            own = own ? own : &member;
        } else {
            other = other ? other : &member;
        }
    }
    return {own, other};
}
} // namespace

void CampMineSceneView::showMembers() {
    const auto& list = mine().getScenePlayerList();
    // An empty list leaves the panel as it stands and does not blank it.
    if (list.empty()) {
        return;
    }
    const auto [own, other] = sides(list);
    // Greying is left over from a fallen pet in updateSideHp and would otherwise stay on the new
    // member's pictures.
    for (Side* side : {&mLeft, &mRight}) {
        side->petHead->setGrey(false);
        side->petHeadBg->setGrey(false);
    }
    showMember(mLeft, own, true);
    showMember(mRight, other, false);
}

void CampMineSceneView::showMember(Side& side, const AsynOneVsOneSceneMemberInfoVo* member, bool left) {
    // A missing member blanks the side. On the left both bars read 1 of 1 with the text "0/0"; on
    // the right they read 0 of 1 with no text. The maximum of 1 keeps the bars' range above zero.
    if (!member) {
        side.head->loadTexture("");
        side.campIcon->loadTexture("");
        side.name->setText("");
        side.level->setText("");
        side.petHead->loadTexture("");
        side.petLevel->setText("");
        // The player's side reads full, the opponent's empty.
        const double full = left ? 1 : 0;
        bar(*side.hpBar, 1, full);
        bar(*side.petHpBar, 1, full);
        side.hpText->setText(left ? "0/0" : "");
        return;
    }
    side.head->loadTexture(campMineSceneViewHeadUrl(value(member->getHeadIcon())));
    side.name->setText(member->getPlayerName().value_or(""));
    side.level->setText(std::to_string(value(member->getLevel())));
    bar(*side.hpBar, static_cast<double>(value(member->getMaxHp())), static_cast<double>(value(member->getHp())));
    side.campIcon->loadTexture(CampConst::CampIcon(value(member->getCampId())));
    bar(*side.petHpBar, static_cast<double>(value(member->getPetMaxHp())),
        static_cast<double>(value(member->getPetHp())));
    // The pet's picture and level stay empty here and are filled by updateSideHp at the next hit
    // point update.
    side.petHead->loadTexture("");
    side.petLevel->setText("");
    side.petHeadBg->loadTexture(kPetBg);
    side.hpText->setText(hpText(value(member->getHp()), value(member->getMaxHp())));
}

// Unlike showMembers, this leaves the side of a missing member untouched, so what was last drawn
// there stays.
void CampMineSceneView::updateHp() {
    const auto& list = mine().getScenePlayerList();
    if (list.empty()) {
        return;
    }
    const auto [own, other] = sides(list);
    if (own) {
        updateSideHp(mLeft, *own, true);
    }
    if (other) {
        updateSideHp(mRight, *other, false);
    }
}

void CampMineSceneView::updateSideHp(Side& side, const AsynOneVsOneSceneMemberInfoVo& member, bool left) {
    // Sets the value alone: the bar's maximum is the one showMember gave it, while the text takes
    // the maximum from the member.
    side.hpBar->setValue(static_cast<double>(value(member.getHp())));
    side.hpText->setText(hpText(value(member.getHp()), value(member.getMaxHp())));
    // A null result means that the member has no known pet, and the branches below choose the pet
    // widgets by it.
    const PetBaseVo* pet = app().modules().get<PetInfoManager>().getPetBaseVoByTid(value(member.getPetTid()));
    // Shown on the player's side alone, while the player's role is mounted; on the right it is
    // hidden at each update.
    side.petState->setVisible(left && app().modules().get<RoleManager>().getRoleBaseVo().isUpHorse());
    side.petStateLab->setVisible(false);
    if (pet) {
        side.petHead->loadTexture(URLManager::getPetHeadIconMonsterSmallURL(pet->getMonsterIcon()));
        side.petHeadBg->loadTexture("common2.PropQualityBg" + std::to_string(pet->getQuality()) + "_1.png");
        side.petLevel->setText(std::to_string(value(member.getPetLv())) + LanguageUtil::getLanguage(kPetLevelText));
    } else {
        // No pet fights: shown as a member without one, never as fallen.
        side.petHead->loadTexture("");
        side.petHeadBg->loadTexture(kPetBg);
        side.petLevel->setText("");
        side.petStateLab->setText(LanguageUtil::getLanguage(kNoPetText));
        side.petStateLab->setVisible(true);
    }
    side.petHead->setGrey(false);
    side.petHeadBg->setGrey(false);
    const int64_t petMax = value(member.getPetMaxHp());
    const int64_t petHp = value(member.getPetHp());
    // Without a pet maximum the bar is given 0 of 1, an empty bar with a valid range.
    if (petMax <= 0) {
        bar(*side.petHpBar, 1, 0);
    } else {
        bar(*side.petHpBar, static_cast<double>(petMax), static_cast<double>(petHp));
    }
    side.petDead->setVisible(false);
    // Runs after the general pet display and overrides it: with a pet at 0 of 500 the level set
    // above is cleared, the pictures turn grey and the fallen text and mark appear. The test for
    // the pet keeps a member without one out of this state.
    if (pet && (petMax <= 0 || petHp <= 0)) {
        side.petHead->setGrey(true);
        side.petHeadBg->setGrey(true);
        side.petLevel->setText("");
        side.petStateLab->setText(LanguageUtil::getLanguage(kPetFallenText));
        side.petStateLab->setVisible(true);
        side.petDead->setVisible(true);
    }
}

// Reached from START_FIGHT and from active, so it may run more than once in a showing. Old tweens
// and the old timer are stopped first, which leaves one countdown running at a time.
void CampMineSceneView::onStartFight() {
    TweenLite::killTweenOf(mUpArea);
    TweenOptions o;
    o.y = 0;
    o.ease = Ease::Out;
    TweenLite::to(mUpArea, kSlideSeconds, std::move(o));
    TweenLite::killTweenOf(mLabTime);
    // A pulse cut short by the kill would leave the label enlarged, so its scale is put back.
    mLabTime->setScale(1);
    stopCountdown();
    mEndTime = mine().getEndTime();
    // The timer id is stored before the first tick, because tick stops the timer itself if the end
    // time has already passed. Calling tick at once also spares the label a second of old text.
    mTimer = setTimer(1, [this] { tick(); });
    tick();
}

void CampMineSceneView::onEndFight() { stopCountdown(); }

void CampMineSceneView::stopCountdown() {
    // The empty optional marks that no timer runs, so calling this twice does no harm, and
    // isCounting reports the same state.
    if (mTimer) {
        killTimer(*mTimer);
        mTimer.reset();
    }
}

void CampMineSceneView::tick() {
    // Recomputed from the end time on each tick and not counted down, so a late or skipped tick
    // adds no error. With 61 seconds left the label is white, from 60 on it is red.
    const int64_t remaining = mEndTime - app().gameManager().getClientTime();
    Color::setLabelColor(*mLabTime, remaining <= kRedSeconds ? "#ff3333" : "#ffffff");
    mLabTime->setText(countdownText(remaining));
    if (remaining <= 0) {
        stopCountdown();
        TweenLite::killTweenOf(mLabTime);
        mLabTime->setScale(1);
        return;
    }
    // From 10 seconds down to 1, each tick jumps the label to double size and lets it shrink back
    // to 1. The previous tween is killed first, so that it can't pull at the scale just set.
    if (remaining <= kPulseSeconds) {
        TweenLite::killTweenOf(mLabTime);
        mLabTime->setScale(kPulseScale);
        TweenOptions o;
        o.scaleX = 1;
        o.scaleY = 1;
        o.ease = Ease::In;
        TweenLite::to(mLabTime, kPulseTweenSeconds, std::move(o));
    }
}

void CampMineSceneView::onSelectOpponent() {
    const auto [own, other] = sides(mine().getScenePlayerList());
    // The player id is optional and is dereferenced below, so a member without one can't be
    // selected.
    if (!other || !other->getPlayerID()) {
        return;
    }
    SceneManager& scene = app().modules().get<SceneManager>();
    // The opponent's actor is looked up among the scene's monsters by the member's player id; with
    // no such actor the target stays as it was.
    if (Livething* actor = scene.getLivethingByID(*other->getPlayerID(), LivethingConst::LivethingType::Monster)) {
        scene.setSelectTarget(actor, false, true);
    }
}

void CampMineSceneView::onSelectOpponentPet() {
    const auto [own, other] = sides(mine().getScenePlayerList());
    if (!other) {
        return;
    }
    SceneManager& scene = app().modules().get<SceneManager>();
    const FightUtil& fight = app().modules().get<FightUtil>();
    // Every enemy robot pet in turn: the last one stays selected.
    std::vector<Livething*> pets;
    for (const auto& [id, actor] : scene.getSceneObjectDic(LivethingConst::LivethingType::Monster)) {
        if (actor && actor->getVo().getIsRobotPet() && fight.isEnemyThing(&actor->getVo())) {
            pets.push_back(actor.get());
        }
    }
    for (Livething* pet : pets) {
        scene.setSelectTarget(pet, false, true);
    }
}

void CampMineSceneView::onExit() {
    AlertData data;
    data.type = 2;
    data.content = LanguageUtil::getLanguage(kLeaveText);
    data.sender = this;
    // Captures nothing, so confirming does not depend on this view still being there. Leaving is
    // up to the listeners of the event; the view does not close itself here.
    data.yesCallback = [] { app().globalEvents().dispatchEvent(Event::CAMP_MINE_EXIT_SCENE); };
    app().modules().get<Alert>().show(std::move(data));
}
