/*
 * Fills a grid with the reward rows of an investment plan, keeps it scrolled to the row that
 * matters and turns presses into global events. The base class runs the whole flow, while its two
 * subclasses supply the plan's pictures, rows, row states, token state and events. Opening the tab
 * and every later update both pass through onUpdateHandler, which recounts, redraws and rescrolls
 * the grid. Cells are reused: onItemEnter writes a row's id and claimable flag onto its cell,
 * onClickGet reads them back and onItemLeave removes them. A claim changes nothing on screen by
 * itself; the rows are redrawn when the plan's update event arrives.
 */
#include "game/investmentActivity/view/tab/InvestMentTabBase.h"

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/effect/UIEffectManager.h"
#include "game/investmentActivity/InvestmentActivityEvents.h"
#include "game/investmentActivity/model/InvestmentActivityManager.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/placeBoss/model/PlaceBossManager.h"
#include "game/props/model/PropsManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/shop/model/ShopManager.h"
#include "game/tip/PropsGrid.h"

namespace {
using namespace InvestmentActivityConst;
// These two keys tie a cell to the row it shows: onItemEnter sets them, onClickGet reads them and
// onItemLeave removes them. A cell without the id counts as showing no row.
constexpr const char* kIdParam = "investEntryId";
constexpr const char* kClaimableParam = "investClaimable";
constexpr const char* kDim = "#c6c4bb";
constexpr const char* kRed = "#ff3333";

// Fills one of a cell's three reward slots through the slot's PropsGrid. A null award passes null
// data and no count, so a reused cell does not keep the former row's reward. The award pointer is
// read during the call and not stored here.
void fillAward(const engine::Widget::Ptr& cell, const char* name, const RewardItem* award, bool taken, bool locked) {
    auto area = cell->seekByName(name);
    PropsGrid& item = PropsGrid::getItem(area);
    item.setOrder(0);
    item.setDataByPropsBaseVo(award ? app().modules().get<PropsManager>().getPropsBaseVoByTid(award->tid) : nullptr,
                              award ? std::optional<int64_t>(award->count) : std::nullopt);
    area->seekByName("wasGetArea")->setVisible(taken);
    // A slot without a lock picture is accepted; locked then has no effect.
    if (auto lock = area->seekByName("imgLock")) {
        lock->setVisible(locked);
    }
}

// Copies the config rows of either plan into the common Entry, so the base class needs to know
// neither row type. Order is kept, because grid indexes and correctTarget's result refer to
// positions in this list.
template <class Rows>
std::vector<InvestMentTabBase::Entry> entriesOf(const Rows& rows, bool lay) {
    std::vector<InvestMentTabBase::Entry> out;
    for (const auto* row : rows) {
        InvestMentTabBase::Entry e;
        e.id = row->getID();
        e.star = row->getStar();
        // Checked at compile time, so a row type without getLayer still compiles. With lay false,
        // layer and fortId keep their 0.
        if constexpr (requires { row->getLayer(); }) {
            if (lay) {
                e.layer = row->getLayer();
                e.fortId = row->getFortId();
            }
        }
        e.freeAward = row->getFreeAward();
        e.payAward = row->getPayAward();
        out.push_back(std::move(e));
    }
    return out;
}

InvestMentTabBase::RowState toRow(const InvestmentActivityManager::GiftState& s) { return {s.take, s.stage}; }

// Wraps the text in a font tag for a RichLabel. The text goes in unescaped, so it must not hold
// markup that could close the tag early.
std::string colour(const char* c, const std::string& text) { return "<font color='" + std::string(c) + "'>" + text + "</font>"; }
} // namespace

// One pass finds both candidates, and a claimable row beats the other target wherever it stands.
// For the rows taken, taken, not reached, the result is 1 without the token and 2 with it; were
// the last row claimable, it would be 2 either way. With the token held and all rows taken, the
// result is none when animated and 0 on opening.
std::optional<size_t> InvestMentTabBase::correctTarget(const std::vector<RowState>& rows, bool tokenHeld,
                                                       bool animated, bool stageOneOnly) {
    std::optional<size_t> target;
    std::optional<size_t> firstClaimable;
    for (size_t i = 0; i < rows.size(); ++i) {
        const RowState& r = rows[i];
        // Keeps the first such row, and does not replace a taken row already chosen above it.
        if (r.take == rewardState::notGet && !target) {
            target = i;
        }
        if (r.take == rewardState::canGet && !firstClaimable) {
            firstClaimable = i;
        }
        // Overwrites the target each time, even one set by a row not reached, so the last matching
        // row wins. With stageOneOnly, a taken row counts just while its stage is oneGiftGet.
        if (r.take == rewardState::get && !tokenHeld && (!stageOneOnly || r.stage == rewardGiftState::oneGiftGet)) {
            target = i;
        }
    }
    if (!target && !animated) {
        target = 0;
    }
    // The optional is tested for presence, so a claimable row at index 0 still wins.
    return firstClaimable ? firstClaimable : target;
}

void InvestMentTabBase::configUI() {
    View::configUI();
    mGrid = getWidget<engine::GridView>("gv");
    // The row picture is set once on the item model; onItemEnter does not load it per cell.
    mGrid->getItemModel()->seek<engine::Picture>("imgBg")->loadTexture(kind().rowPicture);
    getWidget("btnToken")->setParam("scale_disabled", int64_t(1));
    mGrid->setItemCount(entries().size());
}

void InvestMentTabBase::active(const ViewArgs& args) {
    View::active(args);
    // setData already scrolls with animation through onUpdateHandler. The reload and the
    // unanimated correctItem after it settle the opening position, and their result is what
    // getLastScrollTarget then reports.
    setData();
    mGrid->reloadData();
    mGrid->jumpToBottom();
    correctItem(false);
}

bool InvestMentTabBase::deactive() {
    // The effect was started by onUpdateHandler, and the next opening starts a new one.
    UIEffectManager::disposeIfLive(mTokenEffect);
    return View::deactive();
}

void InvestMentTabBase::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&InvestMentTabBase::onClickToken>(getWidget("btnToken"), engine::WidgetEvents::Clicked);
    bindEvent<&InvestMentTabBase::onClickGo>(getWidget("btn"), engine::WidgetEvents::Clicked);
    // Rows coming into view are no player input: connected directly.
    mEnter = mGrid->connect(engine::WidgetEvents::ItemEnter, [this](const engine::WidgetEvent& e) {
        if (e.item && e.index >= 0) {
            onItemEnter(static_cast<size_t>(e.index), e.item);
        }
    });
    mLeave = mGrid->connect(engine::WidgetEvents::ItemLeave, [this](const engine::WidgetEvent& e) {
        if (e.item) {
            onItemLeave(e.item);
        }
    });
}

void InvestMentTabBase::unbindAllEvents() {
    View::unbindAllEvents();
    // The grid and claim button connections were made directly and not through bindEvent, so they
    // are dropped here by hand. Their handlers capture this and must not outlive the tab's
    // binding.
    mEnter = {};
    mLeave = {};
    mGetButtons.clear();
}

void InvestMentTabBase::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    listenUpdate();
    // A change of rebirth level can change which entries the plan shows, so it takes the same path
    // as a gift update.
    app().modules().get<RoleManager>().getRoleBaseVo().addEventListener<&InvestMentTabBase::onUpdateHandler>(
        LivethingVoEvent::ZHUANSHENG_LEVEL_CHANGE, this);
}

void InvestMentTabBase::removeAllGlobalEventHandler() {
    View::removeAllGlobalEventHandler();
    // Removal may run when the context, the module registry or the role module is already gone.
    // Each step is therefore looked up in a form that can yield null, and the removal is skipped
    // if one is missing.
    AppContext* ctx = AppContext::currentOrNull();
    ModulesDefine* modules = ctx ? ctx->modulesOrNull() : nullptr;
    if (RoleManager* role = modules ? modules->find<RoleManager>() : nullptr) {
        role->getRoleBaseVo().removeEventListener<&InvestMentTabBase::onUpdateHandler>(
            LivethingVoEvent::ZHUANSHENG_LEVEL_CHANGE, this);
    }
}

void InvestMentTabBase::setData() {
    const Kind& k = kind();
    getWidget<engine::Picture>("imgBg")->loadTexture(k.background);
    getWidget("btn")->seek<engine::Label>("btnLab")->setText(LanguageUtil::getLanguage(k.goLabel));
    getWidget<engine::Picture>("imgCard")->loadTexture(k.cardPicture);
    getWidget<engine::Picture>("imgDesc")->loadTexture(k.titlePicture);
    onUpdateHandler();
}

// Brings the tab up to date after a gift, token or level change, and also does the first fill from
// setData. The item count is set again before the reload because the number of entries may have
// changed.
void InvestMentTabBase::onUpdateHandler() {
    getWidget("btnToken")->seek<engine::Label>("labState")->setText(LanguageUtil::getLanguage(tokenHeld() ? 201021 : 201022));
    mGrid->setItemCount(entries().size());
    mGrid->reloadData();
    correctItem(true);
    // The old token effect goes before a new one is played, so repeated updates do not pile
    // effects onto the card.
    UIEffectManager::disposeIfLive(mTokenEffect);
    auto card = getWidget("imgCard");
    auto& effects = app().modules().get<UIEffectManager>();
    mTokenEffect = effects.play(kind().tokenEffect, card);
    // The scale is worked out from the card's current size, and just for the plan whose Kind asks
    // for it.
    if (kind().effectSizedToCard) {
        const engine::Vector2 scale = effects.getScale(kind().tokenEffect, card->getSize().width, card->getSize().height);
        mTokenEffect->setScaleX(scale.x);
        mTokenEffect->setScaleY(scale.y);
    }
}

// Collects the row states in entry order and moves the grid to the row correctTarget picks. With
// no target, which can happen only when animated, the grid stays where it is.
void InvestMentTabBase::correctItem(bool animated) {
    std::vector<RowState> rows;
    for (const Entry& e : entries()) {
        rows.push_back(stateOf(e.id));
    }
    mLastTarget = correctTarget(rows, tokenHeld(), animated, kind().stageOneOnly);
    if (!mLastTarget) {
        return;
    }
    if (!animated) {
        mGrid->jumpToItem(*mLastTarget);
        return;
    }
    // The end offset is found by jumping to the row and reading the offset. The grid is then put
    // back to its old place so that the animated scroll starts from what the player was looking
    // at.
    const engine::Vector2 from = mGrid->getScrollOffset();
    mGrid->jumpToItem(*mLastTarget);
    const engine::Vector2 to = mGrid->getScrollOffset();
    mGrid->setScrollOffset(from);
    mGrid->scrollTo(to, true);
}

void InvestMentTabBase::onItemEnter(size_t index, const engine::Widget::Ptr& cell) {
    // Kept in a local because entries() returns by value: e and the award pointers below point
    // into this list.
    const std::vector<Entry> list = entries();
    // The index comes from the grid, and the list is fetched anew, so it may be shorter than the
    // grid's last count.
    if (index >= list.size()) {
        return;
    }
    const Entry& e = list[index];
    const RowState s = stateOf(e.id);
    const bool token = tokenHeld();
    // The free gift is taken and the paid ones are not. Such a row is claimable with the token;
    // without it the button stays visible but grey, and the paid slots show their locks.
    const bool continuing = s.take == rewardState::get && s.stage == rewardGiftState::oneGiftGet;
    const bool claimable = (continuing && token) || s.take == rewardState::canGet;
    fillArea(cell, e);
    cell->seekByName("richText")->setVisible(s.take == rewardState::notGet && s.stage == rewardGiftState::notGet);
    auto button = cell->seek<engine::Button>("btnGet");
    // Hidden before the row is reached and after both gifts are taken. A claimable row shows label
    // 201026, and one waiting for its paid gifts shows 201025.
    button->setVisible(s.take != rewardState::notGet && s.stage != rewardGiftState::twoGiftGet);
    button->loadTextures(continuing ? "component2.Btn_9.png" : "component2.Btn_22.png");
    button->seek<engine::Label>("btnLab")->setText(LanguageUtil::getLanguage(continuing ? 201025 : 201026));
    button->setGrey(!claimable);
    cell->seekByName("effectCanGet")->setVisible(claimable);
    cell->seekByName("imgWasGet")->setVisible(s.take == rewardState::get && s.stage == rewardGiftState::twoGiftGet);
    const bool paidTaken = s.stage == rewardGiftState::twoGiftGet;
    // The free slot counts as taken from the first stage on, the paid slots only at twoGiftGet. A
    // plan row with fewer rewards than slots passes null for the rest.
    fillAward(cell, "freePropsItem", e.freeAward.empty() ? nullptr : &e.freeAward[0],
              s.stage != rewardGiftState::notGet, false);
    fillAward(cell, "propsItem1", e.payAward.size() > 0 ? &e.payAward[0] : nullptr, paidTaken, !paidTaken && !token);
    fillAward(cell, "propsItem2", e.payAward.size() > 1 ? &e.payAward[1] : nullptr, paidTaken, !paidTaken && !token);
    cell->setParam(kIdParam, e.id);
    cell->setParam(kClaimableParam, claimable);
    // A reused cell is bound anew for the row it now shows.
    mGetButtons[button.get()] = button->connect(engine::WidgetEvents::Clicked, [this, weak = std::weak_ptr(cell)](
                                                                                  const engine::WidgetEvent&) {
        if (auto c = weak.lock()) {
            onClickGet(c);
        }
    });
}

// Hands the reward items back: each is reset before it is cached, so it does not carry this row's
// data to its next user. A slot without an item is skipped.
void InvestMentTabBase::onItemLeave(const engine::Widget::Ptr& cell) {
    for (const char* name : {"freePropsItem", "propsItem1", "propsItem2"}) {
        if (PropsGrid* item = PropsGrid::findItem(*cell->seekByName(name))) {
            item->reset();
            item->cache();
        }
    }
    cell->removeParam(kIdParam);
    cell->removeParam(kClaimableParam);
}

// Reads the row from the cell at the time of the press. A cell that has left the view has no id
// and is ignored; a row that is not claimable gets message 201027 and no request.
void InvestMentTabBase::onClickGet(const engine::Widget::Ptr& cell) {
    if (!cell->hasParam(kIdParam)) {
        return;
    }
    if (cell->getParamBool(kClaimableParam)) {
        claim(cell->getParamInt(kIdParam));
    } else {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(201027));
    }
}

// The purchase view opens only while the token is missing, for the tab type in Kind.
void InvestMentTabBase::onClickToken() {
    if (tokenHeld()) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(201028));
        return;
    }
    app().globalEvents().dispatchEvent(Event::OPEN_BUY_INVEST_MENT_VIEW, kind().tabType);
}

void InvestMentTabBase::onClickGo() { app().modules().get<OpenLinkUtil>().open(kind().goFunction); }

// The expedition boss plan.

const InvestMentTabBase::Kind& LayBossInvestMentTab::kind() const {
    // Filled by position, so the values must follow the field order of Kind. It is static because
    // kind() returns a reference.
    static const Kind k{"investmentActivity.tabItem1.png",
                        "unpack/InvestmentActivityConstBg1.jpg",
                        "investmentActivity.getBtn1.png",
                        "investmentActivity.title1.png",
                        201039,
                        ModuleOpenConst::FunctionId::PlaceBoss,
                        static_cast<int>(TabType::LayBossInvestMent.type),
                        103401,
                        true,
                        false,
                        false};
    return k;
}

std::vector<InvestMentTabBase::Entry> LayBossInvestMentTab::entries() const {
    return entriesOf(service<InvestmentActivityManager>().getLayBossConfigList(), true);
}
InvestMentTabBase::RowState LayBossInvestMentTab::stateOf(int64_t id) const {
    return toRow(service<InvestmentActivityManager>().getLayBossGiftIsGetStateById(id));
}
bool LayBossInvestMentTab::tokenHeld() const { return service<InvestmentActivityManager>().getLayBossTokenIsActive() == tokenState::isGet; }
void LayBossInvestMentTab::claim(int64_t id) const {
    app().globalEvents().dispatchEvent(Event::GET_LAY_BOSS_INVESTMENT_GIFT, id);
}
void LayBossInvestMentTab::listenUpdate() {
    addGlobalEventHandler<&LayBossInvestMentTab::onUpdateHandler>(Event::LAY_BOSS_INVESTMENT_GIFT_UPDATE);
}

void LayBossInvestMentTab::fillArea(const engine::Widget::Ptr& cell, const Entry& entry) const {
    // The shared layout holds an area for each plan, and a row shows one of them.
    auto area = cell->seekByName("layArea");
    area->setVisible(true);
    cell->seekByName("towerArea")->setVisible(false);
    area->seek<engine::Picture>("imgDesc")->loadTexture("investmentActivity.LayerDesc" + numberToText(entry.layer) + ".png");
    auto lv = area->seek<engine::Label>("labLv");
    lv->setText(numberToText(entry.fortId));
    // The label is fitted to its text first, because the picture after it is placed at the label's
    // width.
    lv->setSize(lv->getContentSize());
    auto desc2 = area->seekByName("imgDesc2");
    desc2->setPosition(lv->getSize().width, desc2->getPositionY());
    // The count decides the colour: with kNeededProgress at 5, a count of 4 is red and 5 is dim.
    const size_t count = app().modules().get<PlaceBossManager>().getPrefitFortList(entry.layer, entry.fortId).size();
    const bool reached = static_cast<int64_t>(count) >= kNeededProgress;
    cell->seek<engine::RichLabel>("richText")
        ->setText(LanguageUtil::getLanguage(201044, std::string(reached ? kDim : kRed), static_cast<int64_t>(count)));
}

// The trial tower plan.

double TowerInvestMentTab::starX(int64_t needed) {
    if (needed < 10) {
        return -176;
    }
    const int64_t digits = static_cast<int64_t>(numberToText(needed).size());
    return -176 + static_cast<double>(digits - 1) * 26;
}

const InvestMentTabBase::Kind& TowerInvestMentTab::kind() const {
    // Filled in Kind's field order. Here stageOneOnly is true, and the token effect keeps its own
    // size.
    static const Kind k{"investmentActivity.tabItem2.png",
                        "unpack/InvestmentActivityConstBg2.jpg",
                        "investmentActivity.getBtn2.png",
                        "investmentActivity.title2.png",
                        201020,
                        ModuleOpenConst::FunctionId::Tower,
                        static_cast<int>(TabType::TowerInvestMent.type),
                        103402,
                        false,
                        true,
                        true};
    return k;
}

std::vector<InvestMentTabBase::Entry> TowerInvestMentTab::entries() const {
    return entriesOf(service<InvestmentActivityManager>().getTowerBossConfigList(), false);
}
InvestMentTabBase::RowState TowerInvestMentTab::stateOf(int64_t id) const {
    return toRow(service<InvestmentActivityManager>().getTowerBossGiftIsGetStateById(id));
}
bool TowerInvestMentTab::tokenHeld() const { return service<InvestmentActivityManager>().getTowerBossTokenIsActive() == tokenState::isGet; }
void TowerInvestMentTab::claim(int64_t id) const {
    app().globalEvents().dispatchEvent(Event::GET_TOWER_BOSS_INVESTMENT_GIFT, id);
}
void TowerInvestMentTab::listenUpdate() {
    addGlobalEventHandler<&TowerInvestMentTab::onUpdateHandler>(Event::TOWER_BOSS_INVESTMENT_GIFT_UPDATE);
}

void TowerInvestMentTab::fillArea(const engine::Widget::Ptr& cell, const Entry& entry) const {
    cell->seekByName("layArea")->setVisible(false);
    auto area = cell->seekByName("towerArea");
    area->setVisible(true);
    auto lv = area->seek<engine::Label>("labLv");
    lv->setText(numberToText(entry.star));
    lv->setSize(lv->getContentSize());
    auto star = area->seekByName("imgStar");
    star->setPosition(starX(entry.star), star->getPositionY());
    // An unknown star total counts as 0. With 12 stars of 20 needed, the 12 is red and the rest
    // dim; from 20 on, all of it is dim.
    const int64_t stars = app().modules().get<ShopManager>().getTowerShopInfo().getSumStar().value_or(0);
    cell->seek<engine::RichLabel>("richText")
        ->setText(colour(kDim, LanguageUtil::getLanguage(201023)) +
                  colour(stars < entry.star ? kRed : kDim, numberToText(stars)) +
                  colour(kDim, "/" + numberToText(entry.star) + LanguageUtil::getLanguage(201024)));
}
