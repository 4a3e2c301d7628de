/*
 * Shows the pickaxe state held by CampMineManager and turns button presses into upgrade and dig
 * events. configUI builds the cells once, while refresh redraws everything that varies, at
 * activation and at each INFO_CHANGE. The handlers do not alter the mine data themselves; an
 * upgrade appears when the manager reports the change. A change of gold recolours the price alone.
 * The mine tutorial runs alongside: mGuidePart handles the upgrade step, and checkDigHighlight
 * marks the dig button in the step after it.
 */
#include "game/camp/view/CampMinePickaxView.h"

#include <string>
#include <vector>

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "game/base/ShopCurrency.h"
#include "game/camp/CampEvents.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampMineManager.h"
#include "game/camp/view/CampMineViewUtil.h"
#include "game/effect/UIEffectManager.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/Guide.h"
#include "game/message/Message.h"
#include "game/props/model/PropsManager.h"
#include "game/role/model/RoleManager.h"
#include "game/role/model/vo/RoleVo.h"
#include "game/shop/ShopEvents.h"
#include "game/tip/Alert.h"
#include "game/tip/PropsGrid.h"

namespace {

constexpr int64_t kDigTimesText = 70104;
constexpr int64_t kMaxTypeText = 70105;
constexpr int64_t kFreeUpgradeText = 70106;
constexpr int64_t kHelpText = 23101;
constexpr int64_t kDigConfirmText = 23103;
constexpr int64_t kNoDigText = 23104;
constexpr int64_t kYesText = 60210;
constexpr int64_t kNoText = 60211;
constexpr int64_t kUpgradeEffect = 102200;
constexpr double kCellGap = 10;

constexpr const char* kMaxColour = "#f1d593";

using CampMineViewUtil::countText;
using CampMineViewUtil::kGreen;
using CampMineViewUtil::kRed;
using CampMineViewUtil::mine;
RoleVo& ownCurrencies() { return app().modules().get<RoleManager>().getRoleVo(); }

// May be null, so both registering and removing the gold listener test it first.
const EventName<CurrencyChangeRecord>* goldChange() {
    return ShopConst::getCurrencyChangeEvent(ShopConst::CurrencyType::Gold);
}

// The guide must be the mine one and also have base data; a matching id alone is not enough.
bool runningMineGuide() {
    GuideManager& guide = app().modules().get<GuideManager>();
    return guide.getCurrentGuideTid() == GuideConst::GuideType::ForcesMine &&
           guide.getGuideBaseDicByGuideTid(guide.getCurrentGuideTid()) != nullptr;
}

} // namespace

// The target is a lambda because mBtnUpgrade is still null during construction and is filled in
// configUI; it is read when the guide asks for it. The step leads from four to five, where
// checkDigHighlight takes over.
CampMinePickaxView::CampMinePickaxView(const ViewInit& init)
    : BaseViewT103(init),
      mGuidePart(*this, {GuideParticipant::Step{
                            .guides = {GuideConst::GuideType::ForcesMine},
                            .step = GuideConst::GuideStep::Four,
                            .target = [this] { return std::static_pointer_cast<engine::Widget>(mBtnUpgrade); },
                            .direction = GuideConst::DirectionType::Left,
                            .next = GuideConst::GuideStep::Five,
                            .isContinue = true,
                            .noClose = false,
                            .keepEffect = true,
                            .refuseOthers = true,
                        }}) {}

void CampMinePickaxView::configUI() {
    BaseViewT103::configUI();
    setTitle("campMinePickax");
    mLuckyArea = getWidget("luckyArea");
    mPbLucky = getWidget<engine::ProgressBar>("pbLucky");
    mLabValue = getWidget<engine::Label>("labValue");
    mLabUpgradeFreeTimes = getWidget<engine::RichLabel>("labUpgradeFreeTimes");
    mUpgradePriceArea = getWidget("upgradePriceArea");
    mLabUpgradePrice = getWidget<engine::Label>("labUpgradePrice");
    mBtnUpgrade = getWidget<engine::Button>("btnUpgrade");
    mLabDigLastTimes = getWidget<engine::RichLabel>("labDigLastTimes");
    mBtnDig = getWidget<engine::Button>("btnDig");

    // The four cells once, for the life of the window: the awards of the rebirth level held now.
    const engine::Widget::Ptr templ = getWidget("pickaxItem");
    // The template stays hidden and serves as the pattern, its position being that of the first
    // cell.
    templ->setVisible(false);
    const engine::Widget::Ptr area = getWidget("pickaxArea");
    const double width = templ->getSize().width;
    for (int type = 1; type <= kTypeCount; ++type) {
        engine::Widget::Ptr cell = templ->clone();
        cell->setName("pickaxItem" + std::to_string(type));
        area->addChild(cell);
        // Each cell stands one width plus the gap further right. With the template at x 20 and 100
        // wide, the four cells are at 20, 130, 240 and 350.
        cell->setPosition(templ->getPosition().x + (type - 1) * (width + kCellGap), templ->getPosition().y);
        cell->setVisible(true);
        // Types count from 1 and the array from 0; getCell applies the same shift.
        mCells[static_cast<size_t>(type - 1)] = cell;
        cell->seek<engine::Picture>("imgBg")->loadTexture("campMine.PickaxItemBg" + std::to_string(type) + ".png");
        cell->seekByName("imgSelect")->setVisible(false);
        // The row may be missing: the name is then empty, and the award list is treated as absent.
        const CampMineVo* row = mine().getConfigDataByType(type);
        auto name = cell->seek<engine::Label>("labName");
        name->setText(row ? std::string(row->getName()) : std::string());
        if (const auto colour = CampConst::getMinePickaxTypeColor(type)) {
            Color::setLabelColor(*name, *colour);
        }
        const CampMineVo::AwardList* awards = row ? row->getDigAwardList() : nullptr;
        const engine::Widget::Ptr slot1 = cell->seekByName("propsItem1");
        const engine::Widget::Ptr slot2 = cell->seekByName("propsItem2");
        // Puts one award in a slot: the key is the tid of the item and the value goes to the grid
        // with it.
        auto show = [](const engine::Widget::Ptr& slot, const KeyValueVo& award) {
            PropsGrid::getItem(slot).setDataByPropsBaseVo(
                app().modules().get<PropsManager>().getPropsBaseVoByTid(award.getKey()), award.getValue());
        };
        if (awards && !awards->empty()) {
            show(slot1, (*awards)[0]);
        }
        // The else branch also covers an empty or missing list, where the first slot moves but
        // gets no item. With slots at x 40 and 120, the first goes to 80.
        if (awards && awards->size() > 1) {
            show(slot2, (*awards)[1]);
        } else {
            // One award: the area narrows to the first cell, centred.
            slot2->setVisible(false);
            slot1->setPosition((slot1->getPosition().x + slot2->getPosition().x) / 2, slot1->getPosition().y);
        }
    }
}

// Undoes the cell building of configUI. Cells not yet built are skipped, so it can run on a window
// that was never configured.
void CampMinePickaxView::clearCache() {
    for (const engine::Widget::Ptr& cell : mCells) {
        if (!cell) {
            continue;
        }
        for (const char* name : {"propsItem1", "propsItem2"}) {
            // The grids are handed back before their cell leaves the tree, while they can still be
            // found through its slots. findItem gives null for a slot that never received an
            // award.
            if (PropsGrid* grid = PropsGrid::findItem(*cell->seekByName(name))) {
                grid->cache();
            }
        }
        cell->removeFromParent();
    }
    // Drops the pointers so that no later call reaches a removed cell.
    mCells = {};
    BaseViewT103::clearCache();
}

// The cells and buttons are brought up to date before the tutorial points at them.
void CampMinePickaxView::active(const ViewArgs& args) {
    BaseViewT103::active(args);
    refresh();
    mGuidePart.onActive();
    checkDigHighlight();
}

bool CampMinePickaxView::deactive() {
    // When the base refuses to close, the guide part and mLastType stay untouched, as the window
    // remains in use.
    if (!BaseViewT103::deactive()) {
        return false;
    }
    mGuidePart.onDeactive();
    // An upgrade made while closed plays nothing at the next opening.
    mLastType.reset();
    return true;
}

void CampMinePickaxView::bindAllEvents() {
    BaseViewT103::bindAllEvents();
    bindEvent<&CampMinePickaxView::onBtnUpgrade>(mBtnUpgrade, engine::WidgetEvents::Clicked);
    bindEvent<&CampMinePickaxView::onBtnDig>(mBtnDig, engine::WidgetEvents::Clicked);
    bindEvent<&CampMinePickaxView::onBtnQs>(getWidget("btnQs"), engine::WidgetEvents::Clicked);
}

void CampMinePickaxView::addAllGlobalEventHandler() {
    BaseViewT103::addAllGlobalEventHandler();
    addGlobalEventHandler<&CampMinePickaxView::onGuideUpdate>(Event::GUIDE_EVENT_GUIDE_UPDATE);
    mine().addEventListener<&CampMinePickaxView::refresh>(CampMineManager::LocalEvent::INFO_CHANGE, this);
    if (const auto* event = goldChange()) {
        ownCurrencies().addEventListener<&CampMinePickaxView::onGoldChange>(*event, this);
    }
}

// Uses find, which may give null, and skips a manager that is not there. The base clean-up runs in
// either case.
void CampMinePickaxView::removeAllGlobalEventHandler() {
    if (ModulesDefine* m = liveModules()) {
        if (CampMineManager* manager = m->find<CampMineManager>()) {
            manager->removeEventListener<&CampMinePickaxView::refresh>(CampMineManager::LocalEvent::INFO_CHANGE, this);
        }
        if (RoleManager* role = m->find<RoleManager>(); role && goldChange()) {
            role->getRoleVo().removeEventListener<&CampMinePickaxView::onGoldChange>(*goldChange(), this);
        }
    }
    BaseViewT103::removeAllGlobalEventHandler();
}

void CampMinePickaxView::refresh() {
    CampMineManager& m = mine();
    const std::optional<int> type = m.getNowType();
    for (int t = 1; t <= kTypeCount; ++t) {
        if (const engine::Widget::Ptr& cell = getCell(t)) {
            // An empty optional equals no number, so without a held pickaxe no cell is marked.
            cell->seekByName("imgSelect")->setVisible(type == t);
        }
    }
    // The effect needs an earlier type from the same opening and a real rise: 2 to 3 plays on cell
    // 3, while the first refresh plays nothing. The range test protects the array index in
    // getCell.
    if (type && mLastType && *type > *mLastType && *type >= 1 && *type <= kTypeCount) {
        app().modules().get<UIEffectManager>().play(kUpgradeEffect, getCell(*type));
    }
    // Stored after the comparison; set earlier, it would always equal the new type and the effect
    // would never play.
    mLastType = type;

    const bool isMax = m.getNowIsMaxType();
    mLuckyArea->setVisible(!isMax);
    if (!isMax) {
        // The luck limit comes from the row of the next type: holding type 2 reads row 3, and
        // holding none reads row 1. A missing row gives a limit of 0.
        const CampMineVo* next = m.getConfigDataByType(type.value_or(0) + 1);
        const int64_t maxLucky = next ? next->getMaxLucky() : 0;
        mPbLucky->setMaxValue(static_cast<double>(maxLucky));
        // The bar is put back to 0 and then given the current luck as its target, after the new
        // maximum is in place.
        mPbLucky->setValue(0);
        mPbLucky->setTargetValue(static_cast<double>(m.getNowLucky()));
        mLabValue->setText(std::to_string(m.getNowLucky()) + "/" + std::to_string(maxLucky));
    }
    mBtnUpgrade->setGrey(isMax);
    const bool free = m.getFreeUpgradeTimes() > 0;
    // The price and the free-times label exclude each other. The label also serves for the notice
    // that the highest type is reached.
    mUpgradePriceArea->setVisible(!isMax && !free);
    mLabUpgradeFreeTimes->setVisible(isMax || free);
    if (isMax) {
        mLabUpgradeFreeTimes->setText(HtmlUtil::color(LanguageUtil::getLanguage(kMaxTypeText), kMaxColour));
    } else if (free) {
        mLabUpgradeFreeTimes->setText(
            countText(kFreeUpgradeText, m.getFreeUpgradeTimes(), m.getMaxFreeUpgradeTimes(), false));
    } else {
        mLabUpgradeFreeTimes->setText("");
        mLabUpgradePrice->setText(std::to_string(m.getUpgradePrice()));
        // Must follow the setVisible call on the price area, because updatePriceColour does
        // nothing while that area is hidden.
        updatePriceColour();
    }
    mLabDigLastTimes->setText(countText(kDigTimesText, m.getLastDigTimes(), m.getMaxDigTimes(), false));
    mBtnDig->setGrey(m.getLastDigTimes() <= 0);
}

// Green means the price can be paid: with a price of 50, 50 gold is green and 49 is red.
// onBtnUpgrade draws the line at the same point.
void CampMinePickaxView::updatePriceColour() {
    if (!mUpgradePriceArea->isVisible()) {
        return;
    }
    Color::setLabelColor(*mLabUpgradePrice, mine().getUpgradePrice() > ownCurrencies().getGold() ? kRed : kGreen);
}

void CampMinePickaxView::onGoldChange(const CurrencyChangeRecord&) { updatePriceColour(); }

// The argument is not used; the current step is read from the manager. This covers the case where
// the step changes while the window is open, and active covers opening at that step.
void CampMinePickaxView::onGuideUpdate(const std::optional<bool>&) {
    if (app().modules().get<GuideManager>().getCurrentGuideStepId() == GuideConst::GuideStep::Five) {
        checkDigHighlight();
    }
}

// The tutorial's last step: the highlight around the dig button, without an arrow.
void CampMinePickaxView::checkDigHighlight() {
    // Both callers rely on this test: active calls without any check, and onGuideUpdate looks at
    // the step but not at which guide is running.
    if (!runningMineGuide() ||
        app().modules().get<GuideManager>().getCurrentGuideStepId() != GuideConst::GuideStep::Five) {
        return;
    }
    GuideEffectData data;
    data.adjustSize = {{engine::Vector2{-10, -10}, engine::Vector2{10, -10}, engine::Vector2{10, 10},
                        engine::Vector2{-10, 10}, engine::Vector2{0, 0}}};
    app().modules().get<Guide>().showGuideEffectView(data, this, mBtnDig, true);
}

// The checks go from the highest type to the cost. A free upgrade skips the gold test, so it works
// with no gold at all. Nothing is redrawn here; refresh follows when the manager signals
// INFO_CHANGE.
void CampMinePickaxView::onBtnUpgrade() {
    // The tutorial's press upgrades as well.
    mGuidePart.onTap(mBtnUpgrade.get());
    CampMineManager& m = mine();
    if (m.getNowIsMaxType()) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kMaxTypeText));
        return;
    }
    if (m.getFreeUpgradeTimes() <= 0 && ownCurrencies().getGold() < m.getUpgradePrice()) {
        // Too little gold raises the shortage alert for that currency, and no upgrade is
        // requested.
        app().globalEvents().dispatchEvent(Event::ASSETS_ALERT, static_cast<int>(ShopConst::CurrencyType::Gold));
        return;
    }
    app().globalEvents().dispatchEvent(Event::CAMP_MINE_UPGRADE);
}

// The tutorial can refuse the press before anything else happens. After that, no digs left ends in
// a message, the highest type digs at once, and a lower type asks for confirmation first.
void CampMinePickaxView::onBtnDig() {
    if (mGuidePart.refuse(mBtnDig.get())) {
        return;
    }
    CampMineManager& m = mine();
    if (m.getLastDigTimes() <= 0) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kNoDigText));
        return;
    }
    // With the highest type there is nothing further to upgrade to, so the question is skipped.
    if (m.getNowIsMaxType()) {
        confirmDig();
        return;
    }
    AlertData data;
    data.type = 2;
    data.content = LanguageUtil::getLanguage(kDigConfirmText);
    data.yesLabel = LanguageUtil::getLanguage(kYesText);
    data.noLabel = LanguageUtil::getLanguage(kNoText);
    data.sender = this;
    // The dig is requested when the player agrees, not when the alert opens. The callback holds a
    // bare this, so it must not run after the view is destroyed.
    data.yesCallback = [this] { confirmDig(); };
    app().modules().get<Alert>().show(std::move(data));
}

// Shared by the direct and the confirmed path: it sends the request, then closes the window.
void CampMinePickaxView::confirmDig() {
    app().globalEvents().dispatchEvent(Event::CAMP_MINE_DIG);
    close();
}

void CampMinePickaxView::onBtnQs() {
    CampMineViewUtil::showHelp(kHelpText, getWidget("btnQs"));
}
