/*
 * Draws both arena fighters, their pets and the countdown from the state held by
 * AsynOneVsOneManager. The widgets of each side are looked up once and reused by later redraws. A
 * member-list event redraws the sides in full, while a hit-point event refreshes hit points and
 * the pet's look. The start of the fight slides the panels in and starts a timer, which ends at
 * zero, on the result or when the view is deactivated.
 */
#include "game/asynOneVsOne/view/AsynOneVsOneBattleView.h"

#include <cstdio>
#include <utility>

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/StringUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/WidgetEvent.h"
#include "game/asynOneVsOne/AsynOneVsOneEvents.h"
#include "game/asynOneVsOne/model/AsynOneVsOneManager.h"
#include "game/camp/model/CampConst.h"
#include "game/fight/utils/FightUtil.h"
#include "game/message/Message.h"
#include "game/pet/model/PetInfoManager.h"
#include "game/pet/model/vo/PetBaseVo.h"
#include "game/role/model/RoleInfoManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/SceneManager.h"
#include "game/scene/URLManager.h"
#include "game/scene/vo/LivethingVo.h"

namespace {

using Event_ = AsynOneVsOneManager::LocalEvent;
using Member = AsynOneVsOneSceneMemberInfoVo;

constexpr int64_t kPetLevelSuffix = 2031;
constexpr int64_t kPetDead = 10641;
constexpr int64_t kNoPet = 10642;
constexpr int64_t kSkipMissing = 10611;
constexpr int64_t kSkipCaption = 10612;
// Seconds left, both limits included: 60 is already red and 10 already pulses.
constexpr int64_t kRedAt = 60;
constexpr int64_t kPulseAt = 10;
constexpr const char* kWhite = "#ffffff";

// Member fields may be unset; the display counts those as 0.
int64_t num(const std::optional<int64_t>& v) { return v.value_or(0); }

// The maximum goes first so that the value is set against the new range, not the previous one.
void setBar(engine::ProgressBar& bar, double max, double value) {
    bar.setMaxValue(max);
    bar.setValue(value);
}

} // namespace

// Decides the pet's look from plain values and touches no widget; drawHp applies the result. A
// null pet means the side has none.
AsynOneVsOneBattleView::PetLook AsynOneVsOneBattleView::petLookOf(const PetBaseVo* pet, int64_t petLv, int64_t petHp,
                                                                 int64_t petMaxHp, bool mounted, Side side) {
    PetLook look;
    // The mounted state belongs to the own role, so it counts for the left side only.
    look.statePicture = side == Side::Left && mounted;
    if (pet) {
        look.head = URLManager::getPetHeadIconMonsterSmallURL(pet->getMonsterIcon());
        look.frame = "common2.PropQualityBg" + std::to_string(pet->getQuality()) + "_1.png";
        look.level = std::to_string(petLv) + LanguageUtil::getLanguage(kPetLevelSuffix);
        // A known pet without hit points is dead. With 0 of 500 it turns grey, loses its level
        // text and shows the dead text and icon; a maximum of 0 gives the same.
        if (petMaxHp <= 0 || petHp <= 0) {
            look.grey = true;
            look.level.clear();
            look.stateText = kPetDead;
            look.dead = true;
        }
    } else {
        // The head stays empty here, which clears a head picture drawn earlier.
        look.frame = kNoPetFrame;
        look.stateText = kNoPet;
    }
    return look;
}

// Maps seconds to a look: 75 gives 01：15 in white, 45 gives 00：45 in red, and 10 gives 00：10 in
// red with a pulse. At 0 or below the text is fixed and nothing pulses.
AsynOneVsOneBattleView::TimeLook AsynOneVsOneBattleView::timeLookOf(int64_t left) {
    TimeLook look;
    look.red = left <= kRedAt;
    if (left <= 0) {
        look.text = "00：00";
        return look;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld：%02lld", static_cast<long long>(left % 3600 / 60),
                  static_cast<long long>(left % 60));
    look.text = buf;
    look.pulse = left <= kPulseAt;
    return look;
}

std::string AsynOneVsOneBattleView::hpText(int64_t hp, int64_t maxHp) {
    return ExtendString::convertNumberUnit(double(hp), 1) + "/" + ExtendString::convertNumberUnit(double(maxHp), 1);
}

// Both sides use the same child names, so each search starts at the side's own area instead of the
// whole layout.
AsynOneVsOneBattleView::SideWidgets AsynOneVsOneBattleView::sideOf(const std::string& name) {
    auto area = getWidget(name);
    auto part = [&]<class T>(std::string_view child) {
        auto w = area->seek<T>(child);
        // A part missing from the layout fails here with its name, not later at its first use.
        GAME_ASSERT(w != nullptr, "the widget is nil! " + std::string(child));
        return w;
    };
    SideWidgets s;
    s.imgHead = part.operator()<engine::Picture>("imgHead");
    s.labName = part.operator()<engine::Label>("labName");
    s.labLv = part.operator()<engine::Label>("labLv");
    s.imgCamp = part.operator()<engine::Picture>("imgCamp");
    s.barHp = part.operator()<engine::ProgressBar>("barHp");
    s.labHp = part.operator()<engine::Label>("labHp");
    s.imgPetHead = part.operator()<engine::Picture>("imgPetHead");
    s.imgPetFrame = part.operator()<engine::Picture>("imgPetFrame");
    s.labPetLv = part.operator()<engine::Label>("labPetLv");
    s.barPetHp = part.operator()<engine::ProgressBar>("barPetHp");
    s.imgPetState = part.operator()<engine::Picture>("imgPetState");
    s.labPetState = part.operator()<engine::Label>("labPetState");
    s.imgPetDeadIcon = part.operator()<engine::Picture>("imgPetDeadIcon");
    // The state parts start hidden because drawMember does not touch them; drawHp decides their
    // visibility at the first hit-point update.
    s.imgPetState->setVisible(false);
    s.labPetState->setVisible(false);
    s.imgPetDeadIcon->setVisible(false);
    return s;
}

void AsynOneVsOneBattleView::configUI() {
    View::configUI();
    mUpArea = getWidget("upArea");
    mLeftArea = getWidget("leftArea");
    mLabTime = getWidget<engine::Label>("labTime");
    mLeft = sideOf("leftInfo");
    mRight = sideOf("rightInfo");
    getWidget<engine::Label>("labTxt")->setText(LanguageUtil::getLanguage(kSkipCaption));
}

void AsynOneVsOneBattleView::bindAllEvents() {
    View::bindAllEvents();
    namespace W = engine::WidgetEvents;
    bindEvent<&AsynOneVsOneBattleView::onSkip>(getWidget("btnSkip"), W::Clicked);
    bindEvent<&AsynOneVsOneBattleView::onTapOpponent>(getWidget("rightREventTarget"), W::Clicked);
    bindEvent<&AsynOneVsOneBattleView::onTapOpponentPet>(getWidget("rightPEventTarget"), W::Clicked);
}

void AsynOneVsOneBattleView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    // START_FIGHT is left out on purpose of these three: active adds it when the fight has not
    // begun yet.
    AsynOneVsOneManager& m = service<AsynOneVsOneManager>();
    m.addEventListener<&AsynOneVsOneBattleView::onMemberList>(Event_::SCENE_MEMEBER_LIST, this);
    m.addEventListener<&AsynOneVsOneBattleView::onHpUpdate>(Event_::MEMBER_HP_UPDATE, this);
    m.addEventListener<&AsynOneVsOneBattleView::onResult>(Event_::RESULT, this);
}

void AsynOneVsOneBattleView::removeAllGlobalEventHandler() {
    View::removeAllGlobalEventHandler();
    // The manager may already be gone at this point, in which case there is nothing to unregister
    // from.
    if (AsynOneVsOneManager* m = AsynOneVsOneManager::live()) {
        using V = AsynOneVsOneBattleView;
        m->removeEventListener<&V::onMemberList>(Event_::SCENE_MEMEBER_LIST, this);
        m->removeEventListener<&V::onHpUpdate>(Event_::MEMBER_HP_UPDATE, this);
        m->removeEventListener<&V::onResult>(Event_::RESULT, this);
        m->removeEventListener<&V::onStartFight>(Event_::START_FIGHT, this);
    }
    mStartListening = false;
}

void AsynOneVsOneBattleView::active(const ViewArgs& args) {
    View::active(args);
    // Draws the members already known, since their event may have come before this view was
    // listening.
    onMemberList();
    AsynOneVsOneManager& m = service<AsynOneVsOneManager>();
    // If the fight is already running, no start event is awaited and the slide begins at once.
    // Otherwise the panels wait at their start positions, from which onStartFight moves the upper
    // one from y -120 to 0 and the left one from x 180 to -37.
    if (m.getFightStart()) {
        onStartFight();
    } else {
        m.addEventListener<&AsynOneVsOneBattleView::onStartFight>(Event_::START_FIGHT, this);
        mStartListening = true;
        mUpArea->setPosition({0, kUpStartY});
        mLeftArea->setPosition({kLeftStartX, kLeftY});
    }
    // Read once: the panel stays as it is while the display is open.
    mLeftArea->setVisible(m.getWeekAttendNum() >= m.getSkipNumLimit2());
}

bool AsynOneVsOneBattleView::deactive() {
    // The timer's callback works on this view, so it must not run on after the view is
    // deactivated.
    stopCountdown();
    return View::deactive();
}

// The pointers lead into the manager's member list, so use them at once and do not keep them
// across a change of that list.
std::pair<const Member*, const Member*> AsynOneVsOneBattleView::members() const {
    const Member* own = nullptr;
    const Member* other = nullptr;
    for (const Member& m : service<AsynOneVsOneManager>().getSceneMemberList()) {
        (m.isRole() ? own : other) = &m;
    }
    return {own, other};
}

void AsynOneVsOneBattleView::onMemberList() {
    // An empty list keeps the current picture. Without this check both sides would be drawn as
    // absent.
    if (service<AsynOneVsOneManager>().getSceneMemberList().empty()) {
        return;
    }
    auto [own, other] = members();
    drawMember(mLeft, own, Side::Left);
    drawMember(mRight, other, Side::Right);
}

// Redraws a whole side. The pet's head, level and grey state are reset here and stay blank until
// drawHp fills them from the pet data.
void AsynOneVsOneBattleView::drawMember(SideWidgets& w, const Member* m, Side side) {
    w.imgPetHead->setGrey(false);
    w.imgPetFrame->setGrey(false);
    w.imgPetHead->loadTexture("");
    w.labPetLv->setText("");
    if (!m) {
        w.imgHead->loadTexture("");
        w.imgCamp->loadTexture("");
        w.labName->setText("");
        w.labLv->setText("");
        // An absent own side shows full bars and 0/0, while an absent opponent shows empty bars
        // and no text.
        const double value = side == Side::Left ? 1 : 0;
        setBar(*w.barHp, 1, value);
        setBar(*w.barPetHp, 1, value);
        w.labHp->setText(side == Side::Left ? "0/0" : "");
        return;
    }
    const auto& roles = app().modules().get<RoleInfoManager>();
    w.imgHead->loadTexture(URLManager::getHeadIconURL(roles.getPlayerAvatarHeadIconResIdByTid(num(m->getHeadIcon()))));
    w.labName->setText(m->getPlayerName().value_or(""));
    w.labLv->setText(std::to_string(num(m->getLevel())));
    w.imgCamp->loadTexture(CampConst::CampIcon(num(m->getCampId())));
    setBar(*w.barHp, double(num(m->getMaxHp())), double(num(m->getHp())));
    const int64_t petMax = num(m->getPetMaxHp());
    // Without a pet maximum the bar is set to 0 of 1, which shows it empty and avoids a range of
    // zero.
    if (petMax <= 0) {
        setBar(*w.barPetHp, 1, 0);
    } else {
        setBar(*w.barPetHp, double(petMax), double(num(m->getPetHp())));
    }
    w.imgPetFrame->loadTexture(kNoPetFrame);
    w.labHp->setText(hpText(num(m->getHp()), num(m->getMaxHp())));
}

void AsynOneVsOneBattleView::onHpUpdate() {
    if (service<AsynOneVsOneManager>().getSceneMemberList().empty()) {
        return;
    }
    auto [own, other] = members();
    // A side without a member is skipped and keeps what it last showed, unlike in onMemberList,
    // which blanks it.
    if (own) {
        drawHp(mLeft, *own, Side::Left);
    }
    if (other) {
        drawHp(mRight, *other, Side::Right);
    }
}

void AsynOneVsOneBattleView::drawHp(SideWidgets& w, const Member& m, Side side) {
    // Only the value is set: the bar's maximum comes from the last drawMember, so a full draw has
    // to come before this. The text reads the maximum afresh.
    w.barHp->setValue(double(num(m.getHp())));
    w.labHp->setText(hpText(num(m.getHp()), num(m.getMaxHp())));
    // An unset pet id is looked up as 0, and a null result is handled by petLookOf as no pet.
    const PetBaseVo* pet = app().modules().get<PetInfoManager>().getPetBaseVoByTid(num(m.getPetTid()));
    const bool mounted = app().modules().get<RoleManager>().getRoleBaseVo().isUpHorse();
    const int64_t petMax = num(m.getPetMaxHp());
    const PetLook look = petLookOf(pet, num(m.getPetLv()), num(m.getPetHp()), petMax, mounted, side);
    w.imgPetState->setVisible(look.statePicture);
    w.imgPetHead->loadTexture(look.head);
    w.imgPetFrame->loadTexture(look.frame);
    w.labPetLv->setText(look.level);
    // The text is replaced only when there is one; otherwise the label is hidden and its old text
    // does not matter.
    w.labPetState->setVisible(look.stateText.has_value());
    if (look.stateText) {
        w.labPetState->setText(LanguageUtil::getLanguage(*look.stateText));
    }
    if (petMax <= 0) {
        setBar(*w.barPetHp, 1, 0);
    } else {
        setBar(*w.barPetHp, double(petMax), double(num(m.getPetHp())));
    }
    // Set on every update in both directions, so a pet that has hit points again loses the grey.
    w.imgPetHead->setGrey(look.grey);
    w.imgPetFrame->setGrey(look.grey);
    w.imgPetDeadIcon->setVisible(look.dead);
}

// Runs from the event or straight from active. Calling it again is harmless to the countdown,
// because startCountdown drops the running timer first.
void AsynOneVsOneBattleView::onStartFight() {
    TweenOptions up;
    up.y = kUpRestY;
    up.ease = Ease::Out;
    TweenLite::to(mUpArea, kSlideTime, std::move(up));
    TweenOptions left;
    left.x = kLeftRestX;
    left.ease = Ease::Out;
    TweenLite::to(mLeftArea, kSlideTime, std::move(left));
    startCountdown();
}

void AsynOneVsOneBattleView::startCountdown() {
    // An earlier pulse may have left the label enlarged.
    mLabTime->setScale(1);
    stopCountdown();
    // The end time is read once per start; a later change in the manager does not reach a running
    // countdown.
    mEndTime = service<AsynOneVsOneManager>().getEndTime();
    Timer& timer = app().game().timer();
    mCountdown = TimerHandle(timer, timer.addTimer(1.0, [](AsynOneVsOneBattleView& v) { v.updateCountdown(); }, this));
    // Shows the time at once instead of after the first tick. It must follow the assignment of
    // mCountdown: if the time is already up, this call stops the timer through that handle.
    updateCountdown();
}

void AsynOneVsOneBattleView::updateCountdown() {
    // Computed from the clock on each tick, not counted down, so late or lost ticks add no drift.
    // With an end time of 1000 and a clock of 955, 45 seconds are left.
    const int64_t left = mEndTime - app().gameManager().getClientTime();
    const TimeLook look = timeLookOf(left);
    Color::setLabelColor(*mLabTime, look.red ? Color::getNotEnoughRedStr() : kWhite);
    mLabTime->setText(look.text);
    // The last tick ends the timer itself and restores the normal scale, so the label rests at
    // 00：00.
    if (left <= 0) {
        stopCountdown();
        mLabTime->setScale(1);
        return;
    }
    if (look.pulse) {
        // The previous shrink is ended first, or two tweens would set the scale at once. The label
        // then jumps to double size and returns to normal in 0.3, well before the next tick.
        TweenLite::killTweenOf(mLabTime);
        mLabTime->setScale(2);
        TweenOptions back;
        back.scaleX = 1;
        back.scaleY = 1;
        back.ease = Ease::In;
        TweenLite::to(mLabTime, 0.3, std::move(back));
    }
}

void AsynOneVsOneBattleView::onSkip() {
    const AsynOneVsOneManager& m = service<AsynOneVsOneManager>();
    const int64_t have = m.getWeekAttendNum();
    const int64_t need = m.getSkipNumLimit2();
    // Reaching the limit exactly is enough. With 3 fights of 5 needed, the message names the 2
    // still missing and no skip is sent.
    if (have < need) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kSkipMissing, need - have));
        return;
    }
    // The view only announces the skip; it neither stops the countdown nor closes itself here.
    app().globalEvents().dispatchEvent(Event::ASYN_ONEVSONE_SKIP);
}

// Takes the first member that is not the own role and stops there, even if no scene object is
// found for it.
void AsynOneVsOneBattleView::onTapOpponent() {
    for (const Member& m : service<AsynOneVsOneManager>().getSceneMemberList()) {
        if (m.isRole()) {
            continue;
        }
        auto& scene = app().modules().get<SceneManager>();
        // The opponent is looked up among the monsters, by its player id; one not in the scene
        // leaves the selection unchanged.
        if (Livething* thing = scene.getLivethingByID(num(m.getPlayerID()), LivethingConst::LivethingType::Monster)) {
            scene.setSelectTarget(thing, false, true);
        }
        return;
    }
}

void AsynOneVsOneBattleView::onTapOpponentPet() {
    auto [own, other] = members();
    (void)own;
    // The opponent serves only as a condition here: its pet is found by scanning the scene, not
    // through the member's data.
    if (!other) {
        return;
    }
    auto& scene = app().modules().get<SceneManager>();
    const auto& fight = app().modules().get<FightUtil>();
    // Each hostile robot pet in turn; the last stays selected.
    for (const auto& [id, thing] : scene.getSceneObjectDic(LivethingConst::LivethingType::Monster)) {
        (void)id;
        // The null check comes first because the other two conditions read the object.
        if (thing && thing->getVo().getIsRobotPet() && fight.isEnemyThing(&thing->getVo())) {
            scene.setSelectTarget(thing.get(), false, true);
        }
    }
}
