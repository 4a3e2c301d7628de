#include "game/mainui/view/sub/PlayerHeadView.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/StringUtil.h"
#include "engine/actions/Actions.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "game/bag/model/BagManager.h"
#include "game/buff/model/vo/BuffVo.h"
#include "game/cool/CoolEntry.h"
#include "game/cool/CoolManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/event/Event.h"
#include "game/growArmor/GrowArmorManager.h"
#include "game/growShield/GrowShieldManager.h"
#include "game/mainui/MainuiEvents.h"
#include "game/common/model/MainUIManager.h"
#include "game/mainui/view/sub/HeadBarUtil.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/pet/PetConst.h"
#include "game/pet/model/PetInfoManager.h"
#include "game/role/PkModeConst.h"
#include "game/role/model/RoleInfoManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/scene/SceneTypeManager.h"
#include "game/scene/URLManager.h"
#include "game/skill/SkillConst.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"
#include "game/transform/TransformConst.h"

namespace {

constexpr int kSegments = 5;
constexpr int64_t kSegmentOutEffect = 16102;
constexpr int64_t kVipLandEffect = 100705;
constexpr int64_t kLineupLevelText = 2031;
constexpr int64_t kFlyingText = 202106;
constexpr int64_t kNoBuffText = 236;
constexpr double kWatchPeriod = 0.5;
constexpr double kFlashTime = 0.7;
constexpr double kFlyHeadTime = 0.15;
constexpr int kOrderOpen = 999;
constexpr int kOrderClosed = 888;
constexpr double kRowStep = 70;
constexpr double kPkRowStep = 65;
constexpr double kBuffWithPkX = 190;
constexpr double kRowY = 106;

RoleBaseVo& roleBase() { return service<RoleManager>().getRoleBaseVo(); }
PetInfoManager& pets() { return app().modules().get<PetInfoManager>(); }
bool isOpen(int64_t functionId) { return service<ModuleOpenManager>().getIsModuleOpenByTid(functionId); }
int64_t clientTime() { return app().gameManager().getClientTime(); }

template <class T>
std::shared_ptr<T> playerHeadViewChild(const engine::Widget::Ptr& w, std::string_view name) {
    auto found = std::dynamic_pointer_cast<T>(w->seekByName(name));
    GAME_ASSERT(found != nullptr, "the widget is nil!");
    return found;
}
void setText(const engine::Widget::Ptr& w, std::string_view name, std::string text) {
    playerHeadViewChild<engine::Label>(w, name)->setText(std::move(text));
}
// The screen point of a widget's position, from its parent's space.
engine::Vector2 screenOf(const engine::Widget& w) {
    const engine::Widget* parent = w.getParent();
    return parent ? parent->convertToScreen(w.getPosition()) : w.getPosition();
}

void setX(engine::Widget& w, double x) { w.setPosition(x, w.getPositionY()); }

// What a debuff cell shows, kept on the cell as its "data".
struct DebuffCellData {
    std::shared_ptr<const BuffVo> buff;
};

} // namespace

void PlayerHeadView::configUI() {
    mHeadArea = getWidget("headArea");
    mImgHead = playerHeadViewChild<engine::Picture>(mHeadArea, "imgHead");
    mLabLv = getWidget<engine::Label>("labLv");
    mHpBarArea = getWidget("hpBarArea");
    mPbHp = getWidget<engine::ProgressBar>("pbHp");
    mLabHp = getWidget<engine::Label>("labHp");
    mColosseumHpArea = getWidget("colosseumHpArea");
    mPbShield = getWidget<engine::ProgressBar>("pbShield");
    mPbRideShield = getWidget<engine::ProgressBar>("pbRideShield");
    mImgRideShieldBg = getWidget("imgRideShieldBg");
    mLabPower = getWidget<engine::Label>("labPower");
    mVipArea = getWidget("vipArea");
    mImgVip = getWidget("imgVip");
    mLabVip = getWidget<engine::Label>("labVip");
    mAreaMoney = getWidget("areaMoney");
    mImgTavrinCoin = getWidget("imgTavrinCoin");
    mTxtGold = getWidget<engine::Label>("txtGold");
    mTxtTavrin = getWidget<engine::Label>("txtTavrin");
    mConBtns = getWidget("conBtns");
    mArmor.button = playerHeadViewChild<engine::Widget>(mConBtns, "btnArmor");
    mArmor.bar = playerHeadViewChild<engine::ProgressBar>(mArmor.button, "pb");
    mShield.button = playerHeadViewChild<engine::Widget>(mConBtns, "btnShield");
    mShield.bar = playerHeadViewChild<engine::ProgressBar>(mShield.button, "pb");
    mBtnBossWarn = getWidget("btnBossWarn");
    mBtnBossWarn->setVisible(false);
    mPetOtherArea = getWidget("petOtherArea");
    mHidePetArea = getWidget("hidePetArea");
    mBuffItem = getWidget("buffItem");
    mGvDebuff = getWidget<engine::GridView>("gvDebuff");
    mBtnPk = getWidget<engine::Picture>("btnPk");
    mLvPkModeBg = getWidget("lvPkModeBg");
    mLvPkMode = getWidget("lvPkMode");
    mHidePkArea = getWidget("hidePkArea");

    // The PK rows, one per listed mode, kept for the view's life.
    engine::Widget::Ptr model = getWidget("templatePkBtn");
    model->setVisible(false);
    const auto& modes = PkModeConst::getShowList();
    for (size_t i = 0; i < modes.size(); ++i) {
        engine::Widget::Ptr row = model->clone();
        row->setParam("type", int64_t(modes[i]));
        row->setVisible(false);
        setX(*row, 0);
        playerHeadViewChild<engine::Widget>(row, "imgSelected")->setVisible(false);
        setText(row, "labPk", std::string(PkModeConst::PKMatterStr[i]));
        setText(row, "labMode", std::string(PkModeConst::PKNameStr[i]));
        mPkModeBtnList.push_back(row);
        mLvPkMode->addChild(row);
    }
    for (int i = 1; i <= PetConst::BATTLE_COUNT; ++i) {
        engine::Widget::Ptr button = getWidget("btnPet" + std::to_string(i));
        button->setParam("index", int64_t(i));
        mPetBtnList.push_back(button);
    }
    mPetOtherArea->setVisible(false);
    mBuffItemPoX = mBuffItem->getPositionX();
    mSegmentShown.assign(kSegments, false);

    MainUIManager& hud = app().modules().get<MainUIManager>();
    app().modules().get<BagManager>().setExchangeTavrinCoinPos(screenOf(*mImgTavrinCoin));
    hud.setVipIconGemPos(screenOf(*mImgVip));
    hud.setHeadIconPos(screenOf(*mImgHead));
}

void PlayerHeadView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&PlayerHeadView::onClickHeadAreaHandler>(mHeadArea, engine::WidgetEvents::Clicked);
    bindEvent<&PlayerHeadView::onClickVipHandler>(mImgVip, engine::WidgetEvents::Clicked);
    bindEvent<&PlayerHeadView::onBtnArmorClickedHandler>(mArmor.button, engine::WidgetEvents::Clicked);
    bindEvent<&PlayerHeadView::onBtnShieldClickedHandler>(mShield.button, engine::WidgetEvents::Clicked);
    bindEvent<&PlayerHeadView::onClickHidePetAreaHandler>(mHidePetArea, engine::WidgetEvents::Clicked);
    bindEvent<&PlayerHeadView::onClickBuffItemHandler>(mBuffItem, engine::WidgetEvents::Clicked);
    bindEvent<&PlayerHeadView::onClickPkModelHandler>(mBtnPk, engine::WidgetEvents::Clicked);
    bindEvent<&PlayerHeadView::onClickHidePkAreaHandler>(mHidePkArea, engine::WidgetEvents::Clicked);
    bindEvent<&PlayerHeadView::onDeBuffGvItemEnterHandler>(mGvDebuff, engine::WidgetEvents::ItemEnter);
    bindEvent<&PlayerHeadView::onDeBuffGvItemLeaveHandler>(mGvDebuff, engine::WidgetEvents::ItemLeave);
    for (size_t i = 0; i < mPetBtnList.size(); ++i) {
        bindEvent(mPetBtnList[i], engine::WidgetEvents::Clicked,
                  [this, i](const engine::WidgetEvent&) { onClickPetBtnHandler(i); });
    }
    for (size_t i = 0; i < mPkModeBtnList.size(); ++i) {
        bindEvent(mPkModeBtnList[i], engine::WidgetEvents::Clicked,
                  [this, i](const engine::WidgetEvent&) { onClickPkRowHandler(i); });
    }
    addRoleListeners();
}

void PlayerHeadView::addAllGlobalEventHandler() {
    addGlobalEventHandler<&PlayerHeadView::onVipIconFlyOverHandler>(Event::VIP_ICON_FLY_OVER);
    addGlobalEventHandler<&PlayerHeadView::onEnterWorldCompleteHandler>(Event::ENTER_WORLD_COMP_CLIENT);
}

// The records' listeners, in the order the head redraws from them. The role's records are
// one object each for the run, so the view owns these registrations and drops them itself.
void PlayerHeadView::addRoleListeners() {
    namespace E = LivethingVoEvent;
    using P = PetInfoManager::LocalEvent;
    RoleBaseVo& base = roleBase();
    RoleVo& role = service<RoleManager>().getRoleVo();
    PetInfoManager& pet = pets();
    base.addEventListener<&PlayerHeadView::onLvChangeHandler>(E::LEVEL_CHANGE, this);
    base.addEventListener<&PlayerHeadView::onHpChangeHandler>(E::MAX_HP_CHANGE, this);
    base.addEventListener<&PlayerHeadView::onHpChangeHandler>(E::SHOW_HP_CHANGE, this);
    base.addEventListener<&PlayerHeadView::onActivityHpChangeHandler>(E::ACTIVITY_MAX_HP_CHANGE, this);
    base.addEventListener<&PlayerHeadView::onActivityHpChangeHandler>(E::ACTIVITY_HP_CHANGE, this);
    base.addEventListener<&PlayerHeadView::onShieldChangeHandler>(E::PET_SHIELD_CHANGE, this);
    base.addEventListener<&PlayerHeadView::onShieldChangeHandler>(E::PET_MAX_SHIELD_CHANGE, this);
    base.addEventListener<&PlayerHeadView::onCareerChangeHandler>(E::CAREER_CHANGE, this);
    base.addEventListener<&PlayerHeadView::onBuffChangeHandler>(E::BUFF_INIT, this);
    base.addEventListener<&PlayerHeadView::onBuffChangeHandler>(E::BUFF_ADD, this);
    base.addEventListener<&PlayerHeadView::onBuffChangeHandler>(E::BUFF_REMOVE, this);
    base.addEventListener<&PlayerHeadView::onBuffChangeHandler>(E::BUFF_UPDATE, this);
    base.addEventListener<&PlayerHeadView::onFightChangeHandler>(E::FIGHT_CHANGE, this);
    base.addEventListener<&PlayerHeadView::onVipChangeHandler>(E::VIP_CHANGE, this);
    role.addEventListener<&PlayerHeadView::upUpdateTavrinHandler>(RoleVo::changeEventOf(
                                                                      ShopConst::CurrencyType::TavrinCoin),
                                                                  this);
    role.addEventListener<&PlayerHeadView::onUpdateGoldHandler>(RoleVo::changeEventOf(ShopConst::CurrencyType::Gold),
                                                                this);
    base.addEventListener<&PlayerHeadView::onArmorChangeHandler>(E::GOD_ARMOR_CHANGE, this);
    base.addEventListener<&PlayerHeadView::onGodShieldChangeHandler>(E::GOD_SHIELD_CHANGE, this);
    pet.addEventListener<&PlayerHeadView::onPetInfoChangeHandler>(P::UPDATE_PET_DATA, this);
    pet.addEventListener<&PlayerHeadView::onPetInfoChangeHandler>(P::UPDATE_BATTLE_ID, this);
    pet.addEventListener<&PlayerHeadView::onPetInfoChangeHandler>(P::UPDATE_FIGHT_PET, this);
    pet.addEventListener<&PlayerHeadView::onPetInfoChangeHandler>(P::INIT_PET_LIST_COMPLETE, this);
    pet.addEventListener<&PlayerHeadView::onPetHpChangeHandler>(P::PET_HP_CHANGE, this);
    base.addEventListener<&PlayerHeadView::onHeadIconChangeHandler>(E::HEAD_ICON_CHANGE, this);
    base.addEventListener<&PlayerHeadView::onHorseStateChangeHandler>(E::HORSE_STATE_CHANGE, this);
    pet.addEventListener<&PlayerHeadView::onFightUpdateHandler>(P::UPDATE_FIGHT_PET, this);
    base.addEventListener<&PlayerHeadView::onPkModeChangeHandler>(E::PK_MODE_CHANGE, this);
    service<ModuleOpenManager>().addEventListener<&PlayerHeadView::onModuleListAddUpdateHandler>(
        ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD, this);
}

void PlayerHeadView::removeRoleListeners() {
    namespace E = LivethingVoEvent;
    using P = PetInfoManager::LocalEvent;
    RoleBaseVo& base = roleBase();
    RoleVo& role = service<RoleManager>().getRoleVo();
    base.removeEventListener<&PlayerHeadView::onLvChangeHandler>(E::LEVEL_CHANGE, this);
    base.removeEventListener<&PlayerHeadView::onHpChangeHandler>(E::MAX_HP_CHANGE, this);
    base.removeEventListener<&PlayerHeadView::onHpChangeHandler>(E::SHOW_HP_CHANGE, this);
    base.removeEventListener<&PlayerHeadView::onActivityHpChangeHandler>(E::ACTIVITY_MAX_HP_CHANGE, this);
    base.removeEventListener<&PlayerHeadView::onActivityHpChangeHandler>(E::ACTIVITY_HP_CHANGE, this);
    base.removeEventListener<&PlayerHeadView::onShieldChangeHandler>(E::PET_SHIELD_CHANGE, this);
    base.removeEventListener<&PlayerHeadView::onShieldChangeHandler>(E::PET_MAX_SHIELD_CHANGE, this);
    base.removeEventListener<&PlayerHeadView::onCareerChangeHandler>(E::CAREER_CHANGE, this);
    base.removeEventListener<&PlayerHeadView::onBuffChangeHandler>(E::BUFF_INIT, this);
    base.removeEventListener<&PlayerHeadView::onBuffChangeHandler>(E::BUFF_ADD, this);
    base.removeEventListener<&PlayerHeadView::onBuffChangeHandler>(E::BUFF_REMOVE, this);
    base.removeEventListener<&PlayerHeadView::onBuffChangeHandler>(E::BUFF_UPDATE, this);
    base.removeEventListener<&PlayerHeadView::onFightChangeHandler>(E::FIGHT_CHANGE, this);
    base.removeEventListener<&PlayerHeadView::onVipChangeHandler>(E::VIP_CHANGE, this);
    role.removeEventListener<&PlayerHeadView::upUpdateTavrinHandler>(RoleVo::changeEventOf(
                                                                         ShopConst::CurrencyType::TavrinCoin),
                                                                     this);
    role.removeEventListener<&PlayerHeadView::onUpdateGoldHandler>(RoleVo::changeEventOf(ShopConst::CurrencyType::Gold),
                                                                   this);
    base.removeEventListener<&PlayerHeadView::onArmorChangeHandler>(E::GOD_ARMOR_CHANGE, this);
    base.removeEventListener<&PlayerHeadView::onGodShieldChangeHandler>(E::GOD_SHIELD_CHANGE, this);
    if (auto* pet = app().modules().find<PetInfoManager>()) {
        pet->removeEventListener<&PlayerHeadView::onPetInfoChangeHandler>(P::UPDATE_PET_DATA, this);
        pet->removeEventListener<&PlayerHeadView::onPetInfoChangeHandler>(P::UPDATE_BATTLE_ID, this);
        pet->removeEventListener<&PlayerHeadView::onPetInfoChangeHandler>(P::UPDATE_FIGHT_PET, this);
        pet->removeEventListener<&PlayerHeadView::onPetInfoChangeHandler>(P::INIT_PET_LIST_COMPLETE, this);
        pet->removeEventListener<&PlayerHeadView::onPetHpChangeHandler>(P::PET_HP_CHANGE, this);
        pet->removeEventListener<&PlayerHeadView::onFightUpdateHandler>(P::UPDATE_FIGHT_PET, this);
    }
    base.removeEventListener<&PlayerHeadView::onHeadIconChangeHandler>(E::HEAD_ICON_CHANGE, this);
    base.removeEventListener<&PlayerHeadView::onHorseStateChangeHandler>(E::HORSE_STATE_CHANGE, this);
    base.removeEventListener<&PlayerHeadView::onPkModeChangeHandler>(E::PK_MODE_CHANGE, this);
    if (auto* open = app().modules().find<ModuleOpenManager>()) {
        open->removeEventListener<&PlayerHeadView::onModuleListAddUpdateHandler>(
            ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD, this);
    }
}

void PlayerHeadView::active(const ViewArgs& args) {
    View::active(args);
    setData();
    setOrder(2000);
    checkPkBtnShowState();
    onPkModeChangeHandler();
    onEnterWorldCompleteHandler();
}

bool PlayerHeadView::deactive() {
    const bool result = View::deactive();
    removeRoleListeners();
    stopDebuffTimer();
    stopPetTimer();
    mShield.button->stopAllActions();
    killShieldTime();
    mArmor.button->stopAllActions();
    killArmorTime();
    return result;
}

void PlayerHeadView::setData() {
    setLv();
    setHp();
    setColosseumHp();
    setShield();
    setHeadIcon();
    setBuffList();
    setVipLv();
    setPower();
    onUpdateGoldHandler();
    upUpdateTavrinHandler();
    setPetData();
    setBuffItemState();
    checkVipItemShow();
    onArmorChangeHandler();
    onGodShieldChangeHandler();
}

void PlayerHeadView::onEnterWorldCompleteHandler() {
    const bool colosseum = app().modules().get<SceneTypeManager>().isInColosseumDupScene();
    mColosseumHpArea->setVisible(colosseum);
    mHpBarArea->setVisible(!colosseum);
    mAreaMoney->setVisible(!colosseum);
}

void PlayerHeadView::showOrHideWatchBossBornIcon(bool /*show*/) { mBtnBossWarn->setVisible(false); }

void PlayerHeadView::setLv() { mLabLv->setText(std::to_string(roleBase().getLevel())); }

void PlayerHeadView::setHp() {
    const RoleBaseVo& base = roleBase();
    mLabHp->setText(std::to_string(base.getShowHP()) + "/" + std::to_string(base.getMaxHp()));
    mPbHp->setPercent(HeadBarUtil::percent(base.getShowHP(), base.getMaxHp()));
}

void PlayerHeadView::setColosseumHp() {
    const RoleBaseVo& base = roleBase();
    const int64_t hp = base.getActivityHp();
    const int64_t max = base.getActivityMaxHp();
    // No maximum yet lights nothing.
    const double p = max > 0 ? std::ceil(static_cast<double>(hp) / static_cast<double>(max) * 100) : 0;
    const int lit = static_cast<int>(std::ceil(p / 20));
    for (int i = 1; i <= kSegments; ++i) {
        engine::Widget::Ptr bar = playerHeadViewChild<engine::Widget>(mColosseumHpArea, "hpBar" + std::to_string(i));
        const bool shown = i <= lit;
        if (mSegmentShown[i - 1] && !shown) {
            engine::Widget::Ptr effect =
                app().modules().get<UIEffectManager>().play(kSegmentOutEffect, mColosseumHpArea);
            if (effect) {
                effect->setOrder(999);
                effect->setPosition(bar->getPositionX(), bar->getPositionY() - 18);
            }
        }
        mSegmentShown[i - 1] = shown;
        bar->setVisible(shown);
        playerHeadViewChild<engine::Widget>(mColosseumHpArea, "hpBg" + std::to_string(i))->setVisible(!shown);
    }
}

void PlayerHeadView::setShield() {
    PetInfoManager& pet = pets();
    const PetVo* fighting = pet.getPetVoById(pet.getFightId());
    if (fighting == nullptr) {
        return;
    }
    const RoleBaseVo& base = roleBase();
    if (base.isUpHorse()) {
        mPbRideShield->setVisible(true);
        mPbRideShield->setPercent(HeadBarUtil::percent(base.getPetShield(), base.getPetMaxShield()));
        mPbShield->setVisible(false);
        mImgRideShieldBg->setColor(Color::convertToColor("#2f3b41"));
    } else {
        mPbShield->setVisible(true);
        mPbShield->setPercent(HeadBarUtil::percent(fighting->getHp(), fighting->getMaxHp()));
        mPbRideShield->setVisible(false);
        mImgRideShieldBg->setColor(Color::convertToColor("#283f30"));
    }
}

void PlayerHeadView::setHeadIcon() {
    const int64_t res =
        app().modules().get<RoleInfoManager>().getPlayerAvatarHeadIconResIdByTid(roleBase().getHeadIcon());
    mImgHead->loadTexture(URLManager::getSquareHeadIconURL(res));
}

void PlayerHeadView::setVipLv() { mLabVip->setText(std::to_string(roleBase().getVipLv())); }

void PlayerHeadView::setPower() {
    mLabPower->setText(ExtendString::convertFightNumber(static_cast<double>(roleBase().getFight())));
}

void PlayerHeadView::onUpdateGoldHandler() {
    mTxtGold->setText(ExtendString::convertNumberUnit(static_cast<double>(service<RoleManager>().getRoleVo().getGold()), 0.1));
}

void PlayerHeadView::upUpdateTavrinHandler() {
    mTxtTavrin->setText(ExtendString::convertNumberUnit(static_cast<double>(service<RoleManager>().getRoleVo().getTavrinCoin()), 0.1));
}

void PlayerHeadView::checkVipItemShow() { mVipArea->setVisible(isOpen(ModuleOpenConst::FunctionId::Vip)); }

void PlayerHeadView::onModuleListAddUpdateHandler() {
    checkVipItemShow();
    checkPkBtnShowState();
}

void PlayerHeadView::onVipIconFlyOverHandler() {
    engine::Widget::Ptr effect = app().modules().get<UIEffectManager>().play(kVipLandEffect, mVipArea);
    if (effect) {
        effect->setPosition(mVipArea->getSize().width / 2, mVipArea->getSize().height / 2);
    }
}

void PlayerHeadView::onClickHeadAreaHandler() {
    app().globalEvents().dispatchEvent(Event::OPEN_ROLE_INFO_VIEW, std::nullopt);
}

void PlayerHeadView::onClickVipHandler() { app().modules().get<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::Vip); }

// Transformation buttons.

double PlayerHeadView::skillRemainTime(int64_t skillId, double lastTime) {
    CoolManager& cool = app().modules().get<CoolManager>();
    if (!cool.isCoolSkill(skillId)) {
        return 0;
    }
    const CoolEntry* entry = cool.getCoolData(skillId);
    if (entry == nullptr) {
        return 0;
    }
    const int64_t now = app().game().getTimer();
    const double elapsed = static_cast<double>(entry->coolTime - (entry->endTime - now));
    return (lastTime * 1000 - elapsed) / 1000;
}

double PlayerHeadView::getArmorSkillRemainTime() {
    return skillRemainTime(SkillConst::SKILL_ID_GOD_ARMOR_TAKE, app().modules().get<GrowArmorManager>().getLastTime());
}

double PlayerHeadView::getShieldSkillRemainTime() {
    return skillRemainTime(SkillConst::SKILL_ID_GOD_SHIELD, app().modules().get<GrowShieldManager>().getLastTime());
}

void PlayerHeadView::killTransTimer(TransButton& b) {
    if (b.timer != 0) {
        killTimer(b.timer);
        b.timer = 0;
    }
}
void PlayerHeadView::killArmorTime() { killTransTimer(mArmor); }
void PlayerHeadView::killShieldTime() { killTransTimer(mShield); }

void PlayerHeadView::onArmorChangeHandler() {
    updateTransButton(mArmor, mShield, roleBase().canShowGodArmor(),
                      app().modules().get<GrowArmorManager>().getLastTime(), getArmorSkillRemainTime());
}

void PlayerHeadView::onGodShieldChangeHandler() {
    updateTransButton(mShield, mArmor, !roleBase().getGodShieldIndexList().empty(),
                      app().modules().get<GrowShieldManager>().getLastTime(), getShieldSkillRemainTime());
}

void PlayerHeadView::updateTransButton(TransButton& mine, TransButton& other, bool shown, double lastTime,
                                       double remain) {
    killTransTimer(mine);
    if (shown) {
        mine.button->setVisible(true);
        mine.bar->setMaxValue(lastTime * 100);
        mine.bar->setValue(remain * 100);
        mine.bar->setTargetValue(0);
        const bool isArmor = &mine == &mArmor;
        mine.timer = setTimer(kWatchPeriod, [this, isArmor] {
            TransButton& b = isArmor ? mArmor : mShield;
            const double left = isArmor ? getArmorSkillRemainTime() : getShieldSkillRemainTime();
            if (left <= 3) {
                killTransTimer(b);
                b.button->stopAllActions();
                flashBtn(1, b.button);
            }
        });
    } else {
        mine.button->stopAllActions();
        mine.button->setOpacity(1);
        mine.button->setVisible(false);
    }
    if (shown && other.button->isVisible()) {
        setX(*mine.button, kSlotX[1]);
        setX(*other.button, kSlotX[0]);
    } else if (shown) {
        setX(*mine.button, kSlotX[0]);
    } else {
        setX(*other.button, kSlotX[0]);
    }
}

void PlayerHeadView::flashBtn(int step, const engine::Widget::Ptr& button) {
    button->setParam("index", int64_t(step));
    button->setOpacity(0.2 + 0.8 * (step % 2));
    button->stopAllActions();
    std::weak_ptr<engine::Widget> weak = button;
    button->runAction(engine::act::sequence(engine::act::fadeTo(kFlashTime, 0.2 + 0.8 * ((step + 1) % 2)),
                                            engine::act::call([this, step, weak] {
                                                if (auto b = weak.lock()) {
                                                    flashBtn(step + 1, b);
                                                }
                                            })));
}

void PlayerHeadView::onBtnArmorClickedHandler() {
    using TransformConst::TransType;
    const TipsHelper::TipsRequest* tip = TipsHelper::getOpenedTipsByType(TipsConst::TipsType::ArmorShiledOverView);
    if (tip && tip->getOverViewType() == static_cast<int>(TransType::Armor)) {
        TipsHelper::hideTips(TipsConst::TipsType::ArmorShiledOverView);
        return;
    }
    TipsHelper::showTips(TipsConst::TipsType::ArmorShiledOverView, mArmor.button,
                         TipsConst::ArmorShieldOverViewData{static_cast<int>(TransType::Armor),
                                                            static_cast<int>(TransformConst::SourceType::MainUI)});
}

void PlayerHeadView::onBtnShieldClickedHandler() {
    using TransformConst::TransType;
    const TipsHelper::TipsRequest* tip = TipsHelper::getOpenedTipsByType(TipsConst::TipsType::ArmorShiledOverView);
    if (tip && tip->getOverViewType() == static_cast<int>(TransType::Shield)) {
        TipsHelper::hideTips(TipsConst::TipsType::ArmorShiledOverView);
        return;
    }
    TipsHelper::showTips(TipsConst::TipsType::ArmorShiledOverView, mShield.button,
                         TipsConst::ArmorShieldOverViewData{static_cast<int>(TransType::Shield),
                                                            static_cast<int>(TransformConst::SourceType::MainUI)});
}

// Pets.

void PlayerHeadView::setPetData() {
    PetInfoManager& pet = pets();
    const int64_t fightId = pet.getFightId();
    std::set<int64_t> placed;
    for (size_t i = 0; i < mPetBtnList.size(); ++i) {
        const engine::Widget::Ptr& button = mPetBtnList[i];
        const PetVo* vo = nullptr;
        if (pet.checkHasFightPet()) {
            if (i == 0) {
                vo = pet.getPetVoById(fightId);
                if (vo) {
                    setText(button, "labPetLv", std::to_string(vo->getLv()));
                    playerHeadViewChild<engine::Picture>(button, "imgHead")
                        ->loadTexture(URLManager::getPetHeadIconMonsterSmallURL(vo->getMonsterIcon()));
                    playerHeadViewChild<engine::Picture>(playerHeadViewChild<engine::Widget>(button, "imgPetBg"), "imgBg")
                        ->loadTexture("main.petItemBgColor" + std::to_string(vo->getColor()) + ".png");
                }
            } else {
                const auto& battle = pet.getBattleData();
                for (auto it = battle.rbegin(); it != battle.rend(); ++it) {
                    if (placed.count(it->second) != 0 || it->second == fightId) {
                        continue;
                    }
                    placed.insert(it->second);
                    vo = pet.getPetVoById(it->second);
                    if (vo) {
                        if (i == 1) {
                            playerHeadViewChild<engine::Widget>(button, "imgFly")->setVisible(it->first == PetConst::FLY_PET_POS);
                        }
                        setText(button, "labPetLv",
                                std::to_string(vo->getLv()) + LanguageUtil::getLanguage(kLineupLevelText));
                        setText(button, "labPetName", vo->getName());
                        playerHeadViewChild<engine::Picture>(button, "imgHead")
                            ->loadTexture(URLManager::getPetHeadIconMonsterCircularURL(vo->getMonsterIcon()));
                        playerHeadViewChild<engine::Picture>(button, "imgPetBg")
                            ->loadTexture("main.petBgColor" + std::to_string(vo->getColor()) + ".png");
                    }
                    break;
                }
            }
        }
        button->setParam("data", int64_t(vo ? vo->getId() : 0));
        playerHeadViewChild<engine::Widget>(button, "hasArea")->setVisible(vo != nullptr);
        playerHeadViewChild<engine::Widget>(button, "noArea")->setVisible(vo == nullptr);
        setPetHp(button);
    }
    checkPetState();
}

void PlayerHeadView::setPetHp(const engine::Widget::Ptr& button) {
    const PetVo* vo = pets().getPetVoById(button->getParamInt("data"));
    if (vo == nullptr) {
        return;
    }
    playerHeadViewChild<engine::ProgressBar>(button, "imgHp")->setValue(1 - HeadBarUtil::fraction(vo->getHp(), vo->getMaxHp()));
}

void PlayerHeadView::onPetHpChangeHandler(const int64_t& petId) {
    for (const engine::Widget::Ptr& button : mPetBtnList) {
        if (button->getParamInt("data") == petId && petId != 0) {
            setPetHp(button);
        }
    }
    checkPetState();
    setShield();
}

void PlayerHeadView::checkPetState() {
    const int64_t now = clientTime();
    bool counting = false;
    for (const engine::Widget::Ptr& button : mPetBtnList) {
        const PetVo* vo = pets().getPetVoById(button->getParamInt("data"));
        const bool dead = vo && vo->getHp() == 0 && vo->getReliveTime() > now;
        playerHeadViewChild<engine::Widget>(button, "cdArea")->setVisible(dead);
        playerHeadViewChild<engine::Widget>(button, "imgHead")->setGrey(dead);
        if (dead) {
            setText(button, "labCd", std::to_string(vo->getReliveTime() - now));
            counting = true;
        }
    }
    if (counting && mPetTimer == 0) {
        mPetTimer = setTimer(1, [this] { checkPetState(); });
    } else if (!counting) {
        stopPetTimer();
    }
}

void PlayerHeadView::stopPetTimer() {
    if (mPetTimer != 0) {
        killTimer(mPetTimer);
        mPetTimer = 0;
    }
}

void PlayerHeadView::onClickPetBtnHandler(size_t index) {
    const engine::Widget::Ptr& button = mPetBtnList[index];
    const int64_t petId = button->getParamInt("data");
    if (petId == 0) {
        mPetOtherArea->setVisible(false);
        app().globalEvents().dispatchEvent(Event::OPEN_PET_ARRAY_VIEW);
        return;
    }
    if (petId == pets().getFightId()) {
        const bool open = !mPetOtherArea->isVisible();
        mPetOtherArea->setVisible(open);
        setDrawOrder(open ? kOrderOpen : kOrderClosed);
        return;
    }
    if (roleBase().getIsFlying()) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kFlyingText));
        return;
    }
    flyHead(screenOf(*playerHeadViewChild<engine::Widget>(button, "imgHead")), petId);
    if (mPetOtherArea->isVisible()) {
        mPetOtherArea->setVisible(false);
        setDrawOrder(kOrderClosed);
    }
}

void PlayerHeadView::onClickHidePetAreaHandler() { mPetOtherArea->setVisible(false); }

void PlayerHeadView::flyHead(engine::Vector2 screenPos, int64_t petId) {
    engine::Widget::Ptr head = playerHeadViewChild<engine::Widget>(mPetBtnList.front(), "imgFlyHead");
    head->stopAllActions();
    head->setVisible(true);
    head->setScale(0.75);
    head->setScreenPosition(screenPos);
    std::weak_ptr<engine::Widget> weak = head;
    head->runAction(engine::act::sequence(engine::act::spawn(engine::act::scaleTo(kFlyHeadTime, 1.0),
                                                             engine::act::moveTo(kFlyHeadTime, {1, 1})),
                                          engine::act::call([weak, petId] {
                                              if (auto h = weak.lock()) {
                                                  h->setVisible(false);
                                              }
                                              pets().changeFightPetById(petId);
                                          })));
}

// Buffs.

void PlayerHeadView::onBuffChangeHandler() {
    setBuffList();
    setBuffItemState();
}

void PlayerHeadView::setBuffItemState() {
    mBuffItem->setVisible(!roleBase().getBuffShowList().empty());
    // Each element before the group that is hidden moves it one slot toward the first.
    const double first = mBtnPk->isVisible() ? kBuffWithPkX : kBuffWithPkX - kRowStep;
    mBuffItem->setPosition(first, kRowY);
    setX(*mConBtns, mBuffItem->isVisible() ? first + kRowStep : first);
}

void PlayerHeadView::onClickBuffItemHandler() {
    if (roleBase().getBuffShowList().empty()) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kNoBuffText));
        return;
    }
    showBuffTips(false, nullptr);
}

void PlayerHeadView::setBuffList() {
    mDeBuffShowItemList.clear();
    const RoleBaseVo& base = roleBase();
    mGvDebuff->setParam("direction", int64_t(base.getBuffShowList().size() > 6 ? 1 : 0));
    mGvDebuff->setItemCount(base.getDebuffShowList().size());
    mGvDebuff->reloadData();
    if (!base.getDebuffShowList().empty()) {
        if (mDebuffTimer == 0) {
            mDebuffTimer = setTimer(1, [this] { onDebuffTimerCallBackHandler(); });
        }
    } else {
        stopDebuffTimer();
    }
}

void PlayerHeadView::stopDebuffTimer() {
    if (mDebuffTimer != 0) {
        killTimer(mDebuffTimer);
        mDebuffTimer = 0;
    }
}

void PlayerHeadView::onDeBuffGvItemEnterHandler(const engine::WidgetEvent& e) {
    const auto& debuffs = roleBase().getDebuffShowList();
    if (!e.item || e.index < 0 || static_cast<size_t>(e.index) >= debuffs.size()) {
        return;
    }
    const size_t k = static_cast<size_t>(e.index);
    engine::Widget::Ptr cell = e.item;
    cell->setParamObject("data", std::make_shared<DebuffCellData>(DebuffCellData{debuffs[k]}));
    setDebuffItemState(cell);
    playerHeadViewChild<engine::Picture>(cell, "imgIcon")
        ->loadTexture(URLManager::getBuffSmallIconURL(std::to_string(debuffs[k]->getIcon())));
    unbindEvent(cell, engine::WidgetEvents::Clicked);
    std::weak_ptr<engine::Widget> weak = cell;
    bindEvent(cell, engine::WidgetEvents::Clicked, [this, weak](const engine::WidgetEvent&) {
        if (auto c = weak.lock()) {
            showBuffTips(true, c);
        }
    });
    mDeBuffShowItemList[k + 1] = cell;
}

void PlayerHeadView::onDeBuffGvItemLeaveHandler(const engine::WidgetEvent& e) {
    if (e.index >= 0) {
        mDeBuffShowItemList.erase(static_cast<size_t>(e.index) + 1);
    }
}

void PlayerHeadView::onDebuffTimerCallBackHandler() {
    for (const auto& [pos, cell] : mDeBuffShowItemList) {
        setDebuffItemState(cell);
    }
}

void PlayerHeadView::setDebuffItemState(const engine::Widget::Ptr& cell) {
    auto data = cell->getParamObject<DebuffCellData>("data");
    if (!data || !data->buff) {
        return;
    }
    playerHeadViewChild<engine::ProgressBar>(cell, "ptBlack")
        ->setValue(HeadBarUtil::sweep(data->buff->getEndTime(), data->buff->getTime(), clientTime()));
}

void PlayerHeadView::showBuffTips(bool isDebuff, const engine::Widget::Ptr& debuffCell) {
    std::shared_ptr<const BuffVo> buff;
    if (isDebuff && debuffCell) {
        if (auto data = debuffCell->getParamObject<DebuffCellData>("data")) {
            buff = data->buff;
        }
    }
    const engine::Widget& anchor = isDebuff ? static_cast<engine::Widget&>(*mGvDebuff) : *mBuffItem;
    const engine::Vector2 pos = screenOf(anchor);
    TipsHelper::showTips(TipsConst::TipsType::BuffDetailView, nullptr,
                         TipsConst::BuffDetailData{service<RoleManager>().getRoleBaseVoPtr(), isDebuff, buff});
    TipsHelper::setPos(TipsConst::TipsType::BuffDetailView,
                       {pos.x, pos.y - 5, static_cast<int>(engine::Widget::HAlign::Left),
                        static_cast<int>(engine::Widget::VAlign::Bottom), 0, 1});
}

// PK mode.

void PlayerHeadView::setDrawOrder(int order) { setOrder(order); }

void PlayerHeadView::setPkListOpen(bool open) {
    mLvPkModeBg->setVisible(open);
    setDrawOrder(open ? kOrderOpen : kOrderClosed);
}

void PlayerHeadView::onClickPkModelHandler() { setPkListOpen(!mLvPkModeBg->isVisible()); }

void PlayerHeadView::onClickHidePkAreaHandler() { setPkListOpen(false); }

void PlayerHeadView::onClickPkRowHandler(size_t index) {
    SceneManager& scenes = app().modules().get<SceneManager>();
    const SceneManager::SceneConfigData* config = scenes.getSceneConfigDataByTid(scenes.curSceneTid());
    if (config == nullptr) {
        return;
    }
    const int type = static_cast<int>(mPkModeBtnList[index]->getParamInt("type"));
    const auto& allowed = config->getMapModeList();
    if (std::find(allowed.begin(), allowed.end(), type) == allowed.end()) {
        setPkListOpen(false);
        return;
    }
    app().globalEvents().dispatchEvent(Event::CHANGE_PK_MODEL, type);
}

void PlayerHeadView::checkPkBtnShowState() {
    const bool open = isOpen(ModuleOpenConst::FunctionId::Forces);
    mBtnPk->setVisible(open);
    mBuffItem->setPosition(open ? kBuffWithPkX : kBuffWithPkX - kRowStep, kRowY);
}

void PlayerHeadView::onPkModeChangeHandler() {
    const int mode = roleBase().getPkMode();
    const bool shown = (mode == PkModeConst::PK_MODE_PEACE || mode == PkModeConst::PK_MODE_CAMP) &&
                       isOpen(ModuleOpenConst::FunctionId::Forces);
    mBtnPk->setVisible(shown);
    setX(*mBuffItem, shown ? mBuffItemPoX : mBuffItemPoX - kRowStep);
    mBtnPk->loadTexture("main.PlayerHeadPkBtn" + std::to_string(mode) + ".png");
    setPkListOpen(false);
    const size_t n = mPkModeBtnList.size();
    for (size_t i = n; i-- > 0;) {
        const engine::Widget::Ptr& row = mPkModeBtnList[i];
        row->setVisible(true);
        playerHeadViewChild<engine::Widget>(row, "imgSelected")->setVisible(row->getParamInt("type") == mode);
        row->setPosition(row->getPositionX(), 7 - kPkRowStep * static_cast<double>(n - 1 - i));
    }
}
