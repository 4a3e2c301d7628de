/*
 * Draws the pass ladder, the special weapon and the claim button from the activity manager's
 * current records, and turns taps into global events or toasts. Opening the tab and the order and
 * progress events all lead to refresh, which rereads the records and rebuilds every row. Released
 * rows wait in mSpareRows for the next rebuild. When the pass state changes to open, a timed
 * sequence plays: an effect, then a widget flying to the claim button, then the fire. Hiding the
 * tab must stop the timer and the flight, because both reach back into the tab.
 */
#include "game/activity/sevenDayActivity/view/tab/WeaponOrderTab.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/common/TweenLite.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/NumberText.h"
#include "core/utils/StringUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "game/activity/sevenDayActivity/SevenDayActivityEvents.h"
#include "game/activity/sevenDayActivity/model/SevenDayActivityConst.h"
#include "game/activity/sevenDayActivity/model/SevenDayActivityManager.h"
#include "game/activity/sevenDayActivity/view/tab/SevenDayOrderLadder.h"
#include "game/activity/sevenDayActivity/view/tab/SevenDayTabEffect.h"
#include "game/message/Message.h"
#include "game/effect/UIEffectManager.h"
#include "game/event/Event.h"
#include "game/effect/UIEffectPlayQueueHelper.h"
#include "game/props/model/PropsManager.h"
#include "game/tip/PropsGrid.h"

namespace {
namespace Get = SevenDayActivityConst::GiftGetState;
namespace Stage = SevenDayActivityConst::RewardGiftState;
namespace Open = SevenDayActivityConst::OrderOpenState;
constexpr int64_t kOpenNeedText = 200014;
constexpr int64_t kOpenText = 200015;
constexpr int64_t kOpenLessText = 200013;
constexpr int64_t kNeedMoreText = 200005;
constexpr int64_t kTakenText = 200006;
constexpr int64_t kPassOpenText = 200007;
constexpr int64_t kPassAndMoreText = 200009;
constexpr int64_t kWeaponOrderTabClaimText = 14282;
constexpr int64_t kBaseTakenText = 201025;
constexpr int64_t kWeaponOrderTabGoText = 201034;
constexpr int64_t kNeedsPassText = 201035;
// The tab that a row's button asks for while its stage is not reached.
constexpr int kOrderTaskTab = 5;
// Offset of the first row; row i stands at 50 + i × the template's height.
constexpr double kRowTop = 50;
constexpr double kSequenceDelay = 3;
constexpr double kFlyTime = 0.8;

void toast(const std::string& text) { app().modules().get<Message>().show(text); }

// Null while there is no activity info or no order in it, so callers check before use;
// rebuildLadder instead relies on refresh having done so.
const SevenDayActivityOrderVo* order() {
    const SevenDayActivityVo* vo = service<SevenDayActivityManager>().getSevenDayActivityInfo();
    return vo ? vo->getActivityOrderInfo() : nullptr;
}
int64_t progress() {
    const SevenDayActivityVo* vo = service<SevenDayActivityManager>().getSevenDayActivityInfo();
    return vo ? vo->getProgress() : 0;
}
// Shifts the effect from the parent's centre by the given offset. showSevenDayEffect centres an
// effect only when it starts one, so the position is set here on every call, also for one already
// running.
void playAt(std::shared_ptr<engine::Widget>& slot, int64_t effectId, const engine::Widget::Ptr& parent, double dx,
            double dy) {
    showSevenDayEffect(slot, effectId, parent, true);
    if (slot) {
        slot->setPosition(parent->getSize().width / 2 + dx, parent->getSize().height / 2 + dy);
    }
}
} // namespace

void WeaponOrderTab::configUI() {
    View::configUI();
    // The template row is only a source for clones and is never shown itself.
    getWidget("templteItem")->setVisible(false);
    mStage.build(app(), getWidget("model"), {.sceneName = "weapon_task_empty", .seeThrough = true, .fitByHeight = true});
}

void WeaponOrderTab::dtor() {
    // Releasing moves the shown rows into mSpareRows, so it must come before the clearing; the
    // other way round, those rows would stay behind.
    releaseRows();
    mSpareRows.clear();
    mStage.release();
    View::dtor();
}

void WeaponOrderTab::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&WeaponOrderTab::onIconTap>(getWidget("imgIcon"), engine::WidgetEvents::Clicked);
    bindEvent<&WeaponOrderTab::onMakeTap>(getWidget("btnMake"), engine::WidgetEvents::Clicked);
    bindEvent<&WeaponOrderTab::onModelTap>(getWidget("modelTouch"), engine::WidgetEvents::Clicked);
}

void WeaponOrderTab::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    addGlobalEventHandler<&WeaponOrderTab::onOrderUpdate>(Event::SEVEN_DAY_ACTIVITY_ORDER_UPDATE);
    addGlobalEventHandler<&WeaponOrderTab::onProgressUpdate>(Event::SEVEN_DAY_ACTIVITY_PROGRESS_UPDATE);
}

void WeaponOrderTab::active(const ViewArgs& args) {
    View::active(args);
    // A flight cut short by hiding the tab never reaches the step that hides this widget, so it is
    // hidden on each opening.
    getWidget("effectSp")->setVisible(false);
    refresh(true);
}

bool WeaponOrderTab::deactive() {
    mStage.hide();
    UIEffectManager::disposeIfLive(mIconGlow);
    UIEffectManager::disposeIfLive(mFire);
    UIEffectManager::disposeIfLive(mReady);
    // The delayed call holds a plain pointer to this tab and would otherwise run on a hidden one.
    if (mPendingCall) {
        app().game().timer().stopDelayCallback(*mPendingCall);
        mPendingCall.reset();
    }
    // The flight's completion handler keeps a reference to the tab, so the flight may not outlive
    // the tab's active time.
    TweenLite::killTweenOf(getWidget("effectSp"));
    releaseRows();
    return View::deactive();
}

// Redraws everything from the current records; without an order it leaves the widgets as they are.
// firstOpen allows the ladder to scroll to a stage that is not claimable and lets the fire start.
void WeaponOrderTab::refresh(bool firstOpen) {
    const SevenDayActivityOrderVo* o = order();
    if (!o) {
        return;
    }
    const int64_t p = progress();
    const int64_t n = o->getWeaponGetNeedCount();
    const int open = o->getOrderGetState();
    const int weapon = o->getOrderWeaponGetState();
    std::string desc;
    // The text depends on the pass and on whether progress covers the weapon's need. With a need
    // of 100 and progress 70 the remaining 30 goes into the text; from 100 on, a text without a
    // number is used.
    if (open == Open::notGet) {
        desc = p >= n ? LanguageUtil::getLanguage(kOpenNeedText) : LanguageUtil::getLanguage(o->getLanguageId(), n - p);
    } else {
        desc = p >= n ? LanguageUtil::getLanguage(kOpenText) : LanguageUtil::getLanguage(kOpenLessText, n - p);
    }
    getWidget<engine::RichLabel>("richDesc")->setText(desc);
    getWidget<engine::Picture>("imgBg")->loadTexture("image/sevenDayActivity/" + o->getBgRes() + ".jpg");
    getWidget<engine::Picture>("imgTitle")->loadTexture("image/sevenDayActivity/" + o->getTopBgRes() + ".png");
    getWidget("labGetState")->setVisible(open == Open::notGet);
    getWidget("labHammerGet")->setVisible(open != Open::notGet);
    // Once the weapon is taken, the description and the claim button give way to the taken mark.
    getWidget("richDesc")->setVisible(weapon != Get::get);
    getWidget("btnMake")->setVisible(weapon != Get::get);
    getWidget("imgEquipGetState")->setVisible(weapon == Get::get);
    const SpecialWeaponStage::Kind kind = mStage.show(o->getSpecialWeaponTid());
    mShowsDivineWeapon = kind == SpecialWeaponStage::Kind::RightWeapon || kind == SpecialWeaponStage::Kind::LeftWeapon;
    getWidget<engine::Label>("labFight")->setText(ExtendString::convertFightNumber(static_cast<double>(o->getFight())));
    rebuildLadder(firstOpen);
    // Safe to ask for on every refresh, as a filled slot keeps the running effect.
    playAt(mIconGlow, kIconEffect, getWidget("imgIcon"), -7, -3);
    // Later refreshes don't start the fire; when the pass opens while the tab is shown, the end of
    // the flight starts it.
    if (firstOpen) {
        fireRule(open != Open::notGet, mShowsDivineWeapon);
    }
}

// Puts all rows back and lays them out anew, taking spare rows before cloning. The needs collected
// on the way feed the bar, so row i and need i belong to the same stage.
void WeaponOrderTab::rebuildLadder(bool firstOpen) {
    releaseRows();
    const SevenDayActivityOrderVo* o = order();
    const std::vector<SevenDayOrderStageRecord>& stages = o->getGiftList();
    const int64_t p = progress();
    auto area = getWidget("itemArea");
    auto templ = getWidget("templteItem");
    const double h = templ->getSize().height;
    std::vector<int64_t> needs;
    for (size_t i = 0; i < stages.size(); ++i) {
        engine::Widget::Ptr row;
        if (!mSpareRows.empty()) {
            row = mSpareRows.front();
            mSpareRows.erase(mSpareRows.begin());
        } else {
            row = templ->clone();
        }
        area->addChild(row);
        row->setVisible(true);
        row->setPosition(row->getPosition().x, kRowTop + static_cast<double>(i) * h);
        mRows.push_back(row);
        // Added together with mRows, because releaseRows walks both lists by one index.
        mRowGrids.emplace_back();
        Row filled{row, {}};
        fillRow(filled, stages[i], p, o->getOrderGetState());
        mRowGrids.back() = std::move(filled.grids);
        needs.push_back(stages[i].progressNeed);
    }
    const double n = static_cast<double>(stages.size());
    // The same limit that barLength applies, half a row short of the rows' total height. With 4
    // rows of 100 it is 350, so a bar length of 175 gives 50 percent. With no stages it is not
    // positive, and the percent stays 0.
    const double full = n * h - h / 2;
    area->setSize({area->getSize().width, n * h});
    auto sv = getWidget<engine::ScrollView>("sv");
    sv->setInnerContainerSize({sv->getSize().width, n * h});
    getWidget("imgPbBg")->setSize({getWidget("imgPbBg")->getSize().width, full});
    auto light = getWidget<engine::ProgressBar>("imgPbLight");
    light->setSize({light->getSize().width, full});
    light->setPercent(full > 0 ? SevenDayOrderLadder::barLength(p, needs, h) / full * 100 : 0);
    // On a refresh of the open tab a target comes back only when some stage is claimable;
    // otherwise the player's scroll position is left alone.
    if (auto target = SevenDayOrderLadder::scrollTarget(stages, o->getOrderGetState(), firstOpen)) {
        sv->scrollTo({0, *target * h}, !firstOpen);
    }
    const int reached = SevenDayOrderLadder::reachedCount(p, stages);
    // With 3 stages reached, line1 to line3 show and line4 to line10 are hidden.
    for (int k = 1; k <= kMarkers; ++k) {
        getWidget("line" + std::to_string(k))->setVisible(reached >= k);
    }
    auto make = getWidget<engine::Button>("btnMake");
    // Needs the reached count to equal the number of markers, and the server-side state, read from
    // the order record, to allow the claim.
    const bool ready = reached == kMarkers && o->getOrderWeaponGetState() == Get::canGet;
    make->loadTextures(ready ? "sevenDayWeaponBtn1.png" : "sevenDayWeaponBtn.png");
    if (ready) {
        playAt(mReady, kReadyEffect, make, 0, 0);
    }
}

// Sets every changing part of the row, since a reused row still carries the look of the stage it
// showed before. The grids it fills are collected in row.grids, so that releaseRows can hand them
// back.
void WeaponOrderTab::fillRow(Row& row, const SevenDayOrderStageRecord& s, int64_t p, int open) {
    auto& w = *row.widget;
    const bool reached = p >= s.progressNeed;
    auto count = w.seek<engine::Label>("labCount");
    count->setText(numberToText(s.progressNeed));
    Color::setLabelColor(*count, reached ? "#ffffff" : "#a09178");
    auto prog = w.seek<engine::Label>("labProgress");
    prog->setText("(" + numberToText(p) + "/" + numberToText(s.progressNeed) + ")");
    prog->setVisible(!reached);
    // Fills one reward cell. A null reward gives the grid no item and no count; glow marks a
    // reward still to be had, taken shows the overlay on the holder.
    auto cell = [&](const engine::Widget::Ptr& holder, const SevenDayKv* kv, bool glow, bool taken) {
        PropsGrid& grid = PropsGrid::getItem(holder);
        grid.setDataByPropsBaseVo(kv ? app().modules().get<PropsManager>().getPropsBaseVoByTid(kv->key) : nullptr,
                                  kv ? std::optional<int64_t>(kv->value) : std::nullopt);
        grid.setScale(0.8);
        grid.setIsShowShadow(true);
        grid.setIsShowEffect(glow);
        holder->seekByName("getArea")->setVisible(taken);
        row.grids.push_back(&grid);
    };
    // Shows only the first base reward, or an empty cell if there is none. The comparisons of the
    // stage here and below depend on the order notGet, oneGiftGet, twoGiftGet.
    cell(w.seekByName("wtItem"), s.baseGift.empty() ? nullptr : &s.baseGift.front(), s.stage == Stage::notGet,
         s.stage >= Stage::oneGiftGet);
    // Cell names count from 1, so reward 0 goes into wtItem1. Pass rewards keep glowing after the
    // base reward is taken and get the overlay only when both are.
    for (size_t k = 0; k < s.specialGift.size(); ++k) {
        auto holder = w.seekByName("wtItem" + std::to_string(k + 1));
        if (!holder) {
            break; // the layout holds no more cells
        }
        holder->seekByName("imgLock")->setVisible(open == Open::notGet);
        cell(holder, &s.specialGift[k], s.stage <= Stage::oneGiftGet, s.stage == Stage::twoGiftGet);
    }
    auto button = w.seek<engine::Button>("btnGo");
    button->setVisible(s.stage != Stage::twoGiftGet);
    w.seekByName("imgGetState")->setVisible(s.stage == Stage::twoGiftGet);
    auto effect = button->seekByName("effectCanGet");
    effect->setVisible(false);
    auto lab = button->seek<engine::Label>("lab");
    auto style = [&](const char* picture, int64_t text, const char* colour, const char* textStyle) {
        button->loadTextures(picture);
        lab->setText(LanguageUtil::getLanguage(text));
        Color::setLabelColor(*lab, colour);
        lab->setParam("textStyle", std::string(textStyle));
    };
    // The claimable case must come first: a stage whose base reward is taken can be claimable
    // again for its pass reward, and should then offer the claim and not the taken text.
    if (s.takeState == Get::canGet) {
        style("component2.Btn_22.png", kWeaponOrderTabClaimText, "#412500", "t4");
        effect->setVisible(true);
    } else if (s.stage == Stage::oneGiftGet) {
        style("component2.Btn_9.png", kBaseTakenText, "#f4e2b3", "t3");
    } else if (s.takeState == Get::notGet) {
        style("component2.Btn_9.png", kWeaponOrderTabGoText, "#f4e2b3", "t3");
    }
    // Grey means that only the pass reward is left and the pass is missing; the click handler
    // answers that case with a toast.
    button->setGrey(s.stage == Stage::oneGiftGet && open == Open::notGet);
    // Bound anew to the stage and the pass state of this fill.
    unbindEvent(button, engine::WidgetEvents::Clicked);
    // The record and pass state are captured by value, as the handler runs long after this call
    // and the parameter is only a reference. The cases are tested in the same order as the looks
    // above, so a tap does what the button shows.
    bindEvent(button, engine::WidgetEvents::Clicked, [s, open](const engine::WidgetEvent&) {
        if (s.takeState == Get::canGet) {
            app().globalEvents().dispatchEvent(Event::GET_SEVEN_DAY_ORDER_GIFT, s.id);
        } else if (s.stage == Stage::oneGiftGet && open == Open::notGet) {
            toast(LanguageUtil::getLanguage(kNeedsPassText));
        } else if (s.takeState == Get::notGet) {
            TabRequest req;
            req.tabType = kOrderTaskTab;
            app().globalEvents().dispatchEvent(Event::OPEN_SEVEN_ACTIVITY_VIEW, std::optional<TabRequest>(req));
        }
    });
}

// Detaches every shown row and keeps it as a spare. The grids are handed back first, while their
// row is still in place. With no rows shown it does nothing, so repeated calls do no harm.
void WeaponOrderTab::releaseRows() {
    for (size_t i = 0; i < mRows.size(); ++i) {
        for (PropsGrid* grid : mRowGrids[i]) {
            grid->cache();
        }
        mRows[i]->setVisible(false);
        mRows[i]->removeFromParent();
        mSpareRows.push_back(mRows[i]);
    }
    mRows.clear();
    mRowGrids.clear();
}

void WeaponOrderTab::onProgressUpdate() { refresh(false); }

// The sequence runs only on a real change to open: an empty previous state, as when there was
// nothing to compare with, or an unchanged one just redraws.
void WeaponOrderTab::onOrderUpdate(std::optional<int> previous, int now) {
    refresh(false);
    if (previous && *previous != now && now == Open::isGet) {
        startSequence();
    }
}

void WeaponOrderTab::startSequence() {
    ++mOpenSequences;
    auto sp = getWidget("effectSp");
    auto area = getWidget("effectArea");
    // An earlier flight ends at the button, at half size and rotated, so the start pose is
    // restored in full.
    sp->setPosition(36, -70);
    sp->setScale(1);
    sp->setRotation(0);
    sp->setVisible(true);
    area->setVisible(true);
    using Q = UIEffectPlayQueueHelper;
    Q::QueueItem item;
    item.action = Q::ActionType::Effect;
    item.playPriority = Q::PlayPriority::UIEffect;
    item.effectType = Q::EffectType::UIEffect;
    item.effectId = kFlyEffect;
    // Held weakly, so a queued effect doesn't keep the area alive.
    item.parent = std::weak_ptr<engine::Widget>(area);
    item.pos = engine::Vector2{area->getSize().width / 2 - 10, area->getSize().height / 2 - 5};
    item.delayTime = 5;
    app().modules().get<Q>().addQueue(std::move(item));
    // A sequence started again during the wait replaces the earlier call, leaving one flight to
    // come.
    if (mPendingCall) {
        app().game().timer().stopDelayCallback(*mPendingCall);
    }
    mPendingCall = app().game().timer().delayCallback(
        kSequenceDelay,
        [](WeaponOrderTab& tab) {
            // The call has fired, so its id is dropped at once and deactive won't try to stop it.
            tab.mPendingCall.reset();
            auto flying = tab.getWidget("effectSp");
            tab.getWidget("effectArea")->setVisible(false);
            auto make = tab.getWidget("btnMake");
            TweenOptions o;
            o.x = make->getPosition().x;
            o.y = make->getPosition().y;
            o.rotation = -800;
            o.scaleX = 0.5;
            o.scaleY = 0.5;
            // The widget is held weakly and checked, while the tab is held by plain reference;
            // deactive kills the tween to keep that reference from being used later.
            o.onComplete = [weak = std::weak_ptr(flying), &tab](const std::vector<std::any>&) {
                if (auto f = weak.lock()) {
                    f->setVisible(false);
                    tab.fireRule(true, true);
                }
            };
            TweenLite::to(flying, kFlyTime, std::move(o));
        },
        this);
}

void WeaponOrderTab::fireRule(bool show, bool weapon) {
    if (!show || !weapon) {
        return;
    }
    // A filled slot would start nothing, so the running fire is disposed first and the effect
    // begins anew.
    UIEffectManager::disposeIfLive(mFire);
    playAt(mFire, kFireEffect, getWidget("fireArea"), -7, 100);
}

// Only an open pass stops at the toast; with no order record the purchase view is still requested.
void WeaponOrderTab::onIconTap() {
    const SevenDayActivityOrderVo* o = order();
    if (o && o->getOrderGetState() == Open::isGet) {
        toast(LanguageUtil::getLanguage(kPassOpenText));
        return;
    }
    app().globalEvents().dispatchEvent(Event::OPEN_SEVEN_BUY_ORDER_VIEW);
}

// Checks the pass first, then the progress, then whether the weapon is taken, and the first
// obstacle decides the toast. With a need of 100 and progress 70, both the missing-pass and the
// progress toast are given the remaining 30. Past all three it only sends the request; the tab
// changes when an update event arrives.
void WeaponOrderTab::onMakeTap() {
    const SevenDayActivityOrderVo* o = order();
    if (!o) {
        return;
    }
    const int64_t p = progress();
    const int64_t n = o->getWeaponGetNeedCount();
    if (o->getOrderGetState() == Open::notGet) {
        toast(n <= p ? LanguageUtil::getLanguage(kOpenNeedText) : LanguageUtil::getLanguage(kPassAndMoreText, n - p));
        return;
    }
    if (n > p) {
        toast(LanguageUtil::getLanguage(kNeedMoreText, n - p));
        return;
    }
    if (o->getOrderWeaponGetState() == Get::get) {
        toast(LanguageUtil::getLanguage(kTakenText));
        return;
    }
    app().globalEvents().dispatchEvent(Event::GET_SEVEN_DAY_GET_WEAPON);
}

void WeaponOrderTab::onModelTap() {
    if (const SevenDayActivityOrderVo* o = order()) {
        SpecialWeaponStage::showItemTip(o->getSpecialWeaponTid());
    }
}
