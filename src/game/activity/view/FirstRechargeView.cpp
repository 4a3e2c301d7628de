/*
 * Draws one day's package at a time: tabs, a reward grid, a showcase and a main button. The static
 * functions decide looks and outcomes from plain values, and the members fetch those values and
 * apply the results to widgets. On opening and on a new award list, copyStatus() refreshes the
 * local copies, then setTab() with autoDay()'s day redraws tabs, button and award. A day without a
 * package closes the window from updateAward(), which active() learns through mHasAward. Stages
 * and effects belong to one selection, so showModel() drops the old ones before it builds.
 */
#include "game/activity/view/FirstRechargeView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/DynTable.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/activity/model/FirstRechargeManager.h"
#include "game/activity/model/vo/FirstRechargeBaseVo.h"
#include "game/activity/view/RewardCell.h"
#include "game/common/view3D/View3DModelComponent.h"
#include "game/common/view3D/View3DSimpleModelComponentWithUrl.h"
#include "game/effect/UIEffectManager.h"
#include "game/fashion/model/FashionManager.h"
#include "game/fashion/model/vo/FashionBaseVo.h"
#include "game/message/Message.h"
#include "game/model/ViewModelConst.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/ModelManager.h"
#include "game/scene/URLManager.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {
using Status = ActivityConst::AwardStatus;

constexpr const char* kSprites = "activity.firstRecharge.";
std::string sprite(const std::string& name) { return kSprites + name; }
std::string firstRechargeViewTabName(int64_t day) { return "dayBtn_" + std::to_string(day); }
} // namespace

// A claimed day counts as got under Enable but not under NotEnable; Finish makes every day got.
// Enable, claimed and unselected gives background 3, caption 3 and text 202007. The same day
// selected gives background 4 but caption 2, which a selected day not yet got uses too.
FirstRechargeView::TabLook FirstRechargeView::tabLook(Status status, bool claimed, bool selected) {
    const bool got = status == Status::Finish || (status == Status::Enable && claimed);
    if (got) {
        return {selected ? 4 : 3, selected ? 2 : 3, status == Status::Finish ? 202006 : 202007, kGotColour};
    }
    return {selected ? 2 : 1, selected ? 2 : 1, 202008, kNotGotColour};
}

// The order of the tests is their precedence: NotEnable, then a day still ahead, then a day
// already taken. With Enable and today 1, day 2 gives tomorrow.png and day 3 acquired.png. Day 3
// keeps acquired.png when today is 2, since the day's number decides and not its distance.
FirstRechargeView::ButtonLook FirstRechargeView::buttonLook(Status status, int64_t today, bool claimed,
                                                            int64_t day) {
    if (status == Status::NotEnable) {
        return {sprite("gotoLab.png"), "component2.Btn_31.png"};
    }
    if (day > today) {
        return {sprite(day == 2 ? "tomorrow.png" : "acquired.png"), ""};
    }
    if (status == Status::Finish || claimed) {
        return {sprite("hasGetLab.png"), sprite("btnHasGet.png")};
    }
    return {sprite("getLab.png"), "component2.Btn_31.png"};
}

bool FirstRechargeView::redPoint(int64_t day, int64_t today, bool claimed) { return !claimed && day <= today; }

// A claimed day is answered before the date is looked at, and a day ahead toasts its own text:
// with Enable and today 1, an unclaimed day 3 gives 35002. What is left for Claim is an unclaimed
// day up to today.
FirstRechargeView::Press FirstRechargeView::press(Status status, int64_t today, bool claimed, int64_t day) {
    if (status == Status::NotEnable) {
        return {Press::Recharge};
    }
    if (claimed) {
        return {Press::Toast, kClaimedText};
    }
    if (day > today) {
        return day == 2 ? Press{Press::Toast, 35001} : day == 3 ? Press{Press::Toast, 35002} : Press{Press::Nothing};
    }
    return {Press::Claim};
}

// Finds gaps, not just the end of a run: {1, 3} gives 2 and an empty set gives 1. The fallback
// keeps the result a valid day for setTab().
int64_t FirstRechargeView::autoDay(const std::set<int64_t>& claimed) {
    for (int64_t day = 1; day <= kDayCount; ++day) {
        if (claimed.count(day) == 0) {
            return day;
        }
    }
    return kDayCount;
}

int64_t FirstRechargeView::weaponEffect3D(int64_t career) { return career >= 1 && career <= 3 ? 2800 + career : 0; }

// The ids do not follow the career order (2 gives 2308, 3 gives 2307), so they cannot be worked
// out from a base as in weaponEffect3D().
int64_t FirstRechargeView::weaponEffect2D(int64_t career) {
    switch (career) {
    case 1:
        return 2306;
    case 2:
        return 2308;
    case 3:
        return 2307;
    default:
        return 0;
    }
}

// Works on its own copy of the look. With body model 0 and leg model 40 the result has the
// player's own body, legs 40, and neither weapons nor wing.
AvatarAppearance FirstRechargeView::costumeLook(AvatarAppearance own, int64_t bodyModel, int64_t legModel) {
    // A costume the table lacks (0) leaves the player's own part.
    if (bodyModel != 0) {
        own.body = bodyModel;
    }
    if (legModel != 0) {
        own.leg = legModel;
    }
    own.leftWeapon = 0;
    own.rightWeapon = 0;
    own.wing = 0;
    return own;
}

FirstRechargeView::FirstRechargeView(const ViewInit& init) : View(init) {}

FirstRechargeView::~FirstRechargeView() = default;

void FirstRechargeView::configUI() {
    for (int64_t day = 1; day <= kDayCount; ++day) {
        auto tab = getWidget(firstRechargeViewTabName(day));
        tab->setParam("scale_disabled", int64_t{1});
        tab->seek<engine::Picture>("imgBg")->loadTexture(sprite("btnBg_1.png"));
        tab->seek<engine::Picture>("imgCaption")->loadTexture(sprite("btnLab" + std::to_string(day) + "_1.png"));
        tab->seek<engine::Label>("lblText")->setText(LanguageUtil::getLanguage(202008));
    }
    mGv = getWidget<engine::GridView>("gvList");
    // The grid's resting x, read before the first slide; slideIn() and stopSlide() are both handed
    // it, so a value read during a slide would be wrong for them.
    mListX = mGv->getPositionX();
}

void FirstRechargeView::bindAllEvents() {
    View::bindAllEvents();
    for (int64_t day = 1; day <= kDayCount; ++day) {
        // The day is captured by value, so each tab keeps its own number. Without force, pressing
        // the selected tab does nothing and the showcase is not rebuilt.
        bindEvent(getWidget(firstRechargeViewTabName(day)), engine::WidgetEvents::Clicked,
                  [this, day](const engine::WidgetEvent&) { setTab(day, false); });
    }
    bindEvent<&FirstRechargeView::onRechargeClick>(getWidget("rechargeBtn"), engine::WidgetEvents::Clicked);
    bindEvent<&FirstRechargeView::onCloseClick>(getWidget("closeBtn"), engine::WidgetEvents::Clicked);
    bindEvent<&FirstRechargeView::onModelClick>(getWidget("modelClickArea"), engine::WidgetEvents::Clicked);
    RewardCell::bindGrid(*mGv, mEnter, mLeave,
                         [this](size_t index, const engine::Widget::Ptr& cell) { onItemEnter(index, cell); });
}

// Heard only while shown: a status for a closed window builds no showcase.
void FirstRechargeView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    service<FirstRechargeManager>().addEventListener<&FirstRechargeView::onAwardList>(FirstRechargeManager::LocalEvent::UPDATE_AWARD_LIST,
                                                              this);
}

// Tolerates a missing context, module table or manager by testing each lookup, where subscribing
// simply asks for the service. If one is gone there is nothing to unsubscribe from, and the base
// class still gets its turn.
void FirstRechargeView::removeAllGlobalEventHandler() {
    AppContext* ctx = AppContext::currentOrNull();
    if (ModulesDefine* m = ctx ? ctx->modulesOrNull() : nullptr) {
        if (auto* offer = m->find<FirstRechargeManager>()) {
            offer->removeEventListener<&FirstRechargeView::onAwardList>(
                FirstRechargeManager::LocalEvent::UPDATE_AWARD_LIST, this);
        }
    }
    View::removeAllGlobalEventHandler();
}

// isClaimed() answers from this copy, so it must be refreshed before anything is drawn. mStatus
// serves the tabs; the main button asks the manager for the status again.
void FirstRechargeView::copyStatus() {
    mStatus = service<FirstRechargeManager>().getStatus();
    mGotDays = service<FirstRechargeManager>().getGetDayData();
}

// No force is needed: mSelected is 0 at first and again after deactive(), which no day equals, so
// setTab() goes through.
void FirstRechargeView::active(const ViewArgs& args) {
    View::active(args);
    copyStatus();
    setTab(autoDay(mGotDays), false);
    // updateAward() has already called close() here. Returning early also leaves mSlideIn set, so
    // a slide still owed is played at the next opening that finds a package.
    if (!mHasAward) {
        return;
    }
    updateRedPoint();
    if (mSlideIn) {
        RewardCell::slideIn(mGv, mListX);
    }
    // Of the ways to close, onCloseClick() is the one that sets this again. After leaving for the
    // recharge page the flag stays false, and the list reappears without sliding.
    mSlideIn = false;
}

// mWeaponEffect is disposed separately because clearModel() covers the stages and the day-2 effect
// but not this one. Resetting mSelected lets the next active() rebuild even for the same day.
bool FirstRechargeView::deactive() {
    UIEffectManager::disposeIfLive(mWeaponEffect);
    RewardCell::stopSlide(mGv, mListX);
    clearModel();
    mSelected = 0;
    return View::deactive();
}

// Forced, because the day may stay the same while its status has changed. Once day 1 is claimed,
// autoDay() gives 2 and the window moves on by itself; a tab the player picked by hand is given up
// for that choice.
void FirstRechargeView::onAwardList() {
    copyStatus();
    setTab(autoDay(mGotDays), true);
    updateRedPoint();
}

// mSelected is set first because the three updates read it. updateAward() comes last since it may
// close the window.
void FirstRechargeView::setTab(int64_t day, bool force) {
    if (day == mSelected && !force) {
        return;
    }
    mSelected = day;
    updateTabs();
    updateBtnRecharge();
    updateAward();
}

void FirstRechargeView::updateTabs() {
    for (int64_t day = 1; day <= kDayCount; ++day) {
        auto tab = getWidget(firstRechargeViewTabName(day));
        const bool selected = day == mSelected;
        const TabLook look = tabLook(mStatus, isClaimed(day), selected);
        tab->seek<engine::Picture>("imgBg")->loadTexture(sprite("btnBg_" + std::to_string(look.background) + ".png"));
        tab->seek<engine::Picture>("imgCaption")
            ->loadTexture(sprite("btnLab" + std::to_string(day) + "_" + std::to_string(look.caption) + ".png"));
        auto text = tab->seek<engine::Label>("lblText");
        text->setText(LanguageUtil::getLanguage(look.text));
        Color::setLabelColor(*text, look.colour);
        // The selected tab is drawn above its neighbours.
        tab->setOrder(selected ? 1 : 0);
    }
}

void FirstRechargeView::updateBtnRecharge() {
    auto& m = service<FirstRechargeManager>();
    const ButtonLook look = buttonLook(m.getStatus(), m.getToDay(), isClaimed(mSelected), mSelected);
    auto btn = getWidget<engine::Button>("rechargeBtn");
    if (!look.background.empty()) {
        btn->loadTextures(look.background);
    }
    auto caption = btn->seek<engine::Picture>("imgCaption");
    caption->loadTexture(look.caption);
    caption->sizeToImage();
}

bool FirstRechargeView::updateAward() {
    const FirstRechargeBaseVo* award = service<FirstRechargeManager>().getAwardByDay(mSelected);
    mHasAward = award != nullptr;
    if (!award) {
        // The status message has not brought the packages yet.
        close();
        return false;
    }
    // onItemEnter() reads this as the grid fills its cells, so it must be set before reloadData(),
    // or new cells could show the previous day's state.
    mClaimed = isClaimed(mSelected);
    if (mSelected == 1) {
        const int64_t career = ViewModelConst::getRoleModeParams(app().modules().get<RoleManager>()).career;
        getWidget<engine::Picture>("imgWeaponName")
            ->loadTexture(sprite("weaponLab_" + std::to_string(career) + ".png"));
    }
    mGv->setItemCount(award->getAwardList().size());
    mGv->reloadData();
    mGv->jumpToLeft();
    showModel(*award);
    return true;
}

// Stages are deactivated while still owned, then dropped. The null tests let this run with nothing
// to clear, as on the first selection.
void FirstRechargeView::clearModel() {
    if (mWeaponStage) {
        mWeaponStage->deactive();
        mWeaponStage.reset();
    }
    if (mRoleStage) {
        mRoleStage->deactive();
        mRoleStage.reset();
    }
    UIEffectManager::disposeIfLive(mDay2Effect);
}

void FirstRechargeView::showModel(const FirstRechargeBaseVo& award) {
    UIEffectManager::disposeIfLive(mWeaponEffect);
    clearModel();
    auto area = getWidget("conModel");
    StageParams params;
    params.parent = area;
    params.scene = URLManager::getMapResURL("firstmoney_empty");
    params.showRP = false;
    params.showLightMap = true;
    const AvatarAppearance own = ViewModelConst::getRoleModeParams(app().modules().get<RoleManager>());
    if (mSelected == 1) {
        // The stage is made first but activated only once the weapon row is found. Model 0 leaves
        // it inactive without a log line, an unknown model is logged, and in both cases the effect
        // over the showcase is left out too.
        mWeaponStage = framework::make<View3DSimpleModelComponentWithUrl>(app(), params);
        const int64_t effect2D = weaponEffect2D(own.career);
        if (award.getModel() != 0) {
            const auto weapon = ModelManager::getWeaponModelVo(award.getModel());
            if (!weapon) {
                log_warn("first recharge: no weapon model ", award.getModel());
            } else {
                mWeaponStage->active();
                mWeaponStage->makeSceneThrough();
                ModelUpdate update;
                update.modelType = ViewModelConst::ModelType::Player;
                update.url = std::string(weapon->getViewRes());
                // Career 2 gives node2 here and, through weaponEffect3D(), effect 2802 on
                // Dummy001.
                update.subNodeStr = "node" + std::to_string(own.career);
                if (const int64_t effect3D = weaponEffect3D(own.career)) {
                    update.effectId = effect3D;
                    update.effectNodeType = View3DSimpleModelComponent::EffectNodeType::Avatar;
                    update.effectNode = "Dummy001";
                }
                mWeaponStage->update(update);
                mWeaponStage->dirRevert();
                mWeaponStage->adaptView3DToSamllWindowHeight();
                if (effect2D == 0) {
                    log_warn("first recharge: no weapon effect for career ", own.career);
                } else {
                    auto holder = getWidget("wt1");
                    mWeaponEffect = app().modules().get<UIEffectManager>().play(effect2D, holder);
                    if (mWeaponEffect) {
                        mWeaponEffect->setPosition(0, 0);
                        mWeaponEffect->setOrder(999);
                    }
                }
            }
        }
    } else if (mSelected == 2) {
        mDay2Effect = app().modules().get<UIEffectManager>().play(kDay2Effect, area);
        if (mDay2Effect) {
            // Offset from the middle of the area: at 400 by 300 the effect sits at 230, 220.
            mDay2Effect->setPosition(area->getSize().width / 2 + 30, area->getSize().height / 2 + 70);
        }
    } else if (mSelected == 3) {
        const auto& items = award.getAwardList();
        // The package's order matters: the first item is taken as the body and the second as the
        // legs, each looked up as a fashion id. A list that is too short or an id without a row
        // gives 0, on which costumeLook() keeps the player's own part.
        const auto costumeModel = [&items](size_t at) -> int64_t {
            if (items.size() <= at) {
                return 0;
            }
            const auto* vo = app().modules().get<FashionManager>().getBaseVoByTid(items[at]->getSubSubType());
            return vo ? vo->getModelId() : 0;
        };
        const AvatarAppearance look = costumeLook(own, costumeModel(0), costumeModel(1));
        mRoleStage = framework::make<View3DModelComponent>(app(), params);
        mRoleStage->active();
        mRoleStage->makeSceneThrough();
        mRoleStage->update(look);
        mRoleStage->setModelToNode("show_node");
        mRoleStage->adaptView3DToSamllWindow();
        getWidget<engine::Picture>("imgFashionName")
            ->loadTexture(sprite(own.sex == LivethingConst::Sex::Man ? "fashionName.png" : "fashionName2.png"));
    }
    getWidget("oneDayName")->setVisible(mSelected == 1);
    getWidget("twoDayName")->setVisible(mSelected == 2);
    getWidget("threeDayName")->setVisible(mSelected == 3);
}

void FirstRechargeView::updateRedPoint() {
    const int64_t today = service<FirstRechargeManager>().getToDay();
    for (int64_t day = 1; day <= kDayCount; ++day) {
        getWidget(firstRechargeViewTabName(day))->seekByName("imgRed")->setVisible(redPoint(day, today, isClaimed(day)));
    }
}

void FirstRechargeView::onRechargeClick() {
    auto& m = service<FirstRechargeManager>();
    const Press p = press(m.getStatus(), m.getToDay(), isClaimed(mSelected), mSelected);
    switch (p.kind) {
    case Press::Recharge: {
        close();
        TablePtr params = DynTable::make();
        params->set("specialShow", true);
        app().modules().get<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::DailyLuxuryGift, params);
        break;
    }
    case Press::Claim:
        // Nothing is marked as claimed here; tabs, button and cells change when the award list
        // event reaches onAwardList().
        m.reqGetAward(mSelected);
        break;
    case Press::Toast:
        app().modules().get<Message>().show(LanguageUtil::getLanguage(p.text));
        break;
    case Press::Nothing:
        break;
    }
}

void FirstRechargeView::onCloseClick() {
    mSlideIn = true;
    close();
}

void FirstRechargeView::onModelClick() {
    const FirstRechargeBaseVo* award = service<FirstRechargeManager>().getAwardByDay(mSelected);
    if (!award || award->getAwardList().empty() || mSelected > 2) {
        return;
    }
    // The package's first item supplies the tip, shown as equipment on day 1 and as a prop on day
    // 2.
    const auto& item = award->getAwardList().front();
    if (mSelected == 1) {
        TipsHelper::showTips(TipsConst::TipsType::NormalEquips, nullptr,
                             TipsConst::NormalEquipsData{item, TipsConst::PropsTipsSource::JustLook, 0, 0});
    } else {
        TipsHelper::showTips(TipsConst::TipsType::NormalProps, nullptr,
                             TipsConst::NormalPropsData{item, TipsConst::PropsTipsSource::JustLook});
    }
}

// A cell the current package does not cover is released, so it does not go on to show a reward
// from another day.
void FirstRechargeView::onItemEnter(size_t index, const engine::Widget::Ptr& cell) {
    const FirstRechargeBaseVo* award = service<FirstRechargeManager>().getAwardByDay(mSelected);
    if (!award || index >= award->getAwardList().size()) {
        RewardCell::release(cell);
        return;
    }
    RewardCell::show(cell, award->getAwardList()[index], mClaimed);
}
