/*
 * Lays out the limited activities as a scrolling grid of cards, open ones first, then locked, then
 * finished. Activation and the model events lead to rebuild(), which takes the whole list anew
 * instead of patching single cards. Cards are cloned from a hidden template once and then
 * recycled: rebuild() moves those in use to mPool, takeCard() hands them out again, and fillCard()
 * sets them up for an id. Because a recycled card still carries its last activity's look and click
 * handler, fillCard() has to reset whatever depends on the state.
 */
#include "game/activity/view/LimitActivityTab.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "game/activity/LimitActivityController.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/model/DailyDoManager.h"
#include "game/activity/model/LimitActivityManager.h"
#include "game/activity/view/ActivityViewUtil.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/scene/URLManager.h"

namespace {
using State = ActivityConst::LimitActivityState;

// Asserts that the part exists and names it in the message, so takeCard() can store the result and
// fillCard() can use it without null tests.
template <class T = engine::Widget>
std::shared_ptr<T> limitActivityTabPart(const engine::Widget& card, std::string_view name) {
    auto found = card.seek<T>(name);
    GAME_ASSERT(found != nullptr, "a limited card without " + std::string(name));
    return found;
}
} // namespace

void LimitActivityTab::configUI() {
    View::configUI();
    mSvLimit = getWidget<engine::ScrollView>("svLimit");
    mCardTemplate = getWidget("cardTemplate");
    mDropTemplate = getWidget("dropTemplate");
    // The templates serve as sources for cards and drops and are not shown themselves; rebuild()
    // makes each card taken visible explicitly.
    mCardTemplate->setVisible(false);
    mDropTemplate->setVisible(false);
}

void LimitActivityTab::active(const ViewArgs& args) {
    View::active(args);
    rebuild();
}

bool LimitActivityTab::deactive() {
    mSvLimit->jumpToTop();
    return View::deactive();
}

// Every listener added here has its counterpart in removeAllGlobalEventHandler(); keep the two in
// step when an event is added.
void LimitActivityTab::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    auto& m = app().modules();
    m.get<DailyDoManager>().addEventListener<&LimitActivityTab::rebuild>(
        DailyDoManager::LocalEvent::UDPAETE_DAILY_DO_INFO, this);
    m.get<ModuleOpenManager>().addEventListener<&LimitActivityTab::onModuleOpen>(
        ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD, this);
    auto& limits = m.get<LimitActivityManager>();
    limits.addEventListener<&LimitActivityTab::onActiveState>(LimitActivityManager::LocalEvent::UPDATE_ACTIVE_STATE,
                                                              this);
    limits.addEventListener<&LimitActivityTab::rebuild>(LimitActivityManager::LocalEvent::SORT_ID_CHANGE, this);
}

void LimitActivityTab::removeAllGlobalEventHandler() {
    AppContext* ctx = AppContext::currentOrNull();
    if (ModulesDefine* m = ctx ? ctx->modulesOrNull() : nullptr) {
        if (auto* daily = m->find<DailyDoManager>()) {
            daily->removeEventListener<&LimitActivityTab::rebuild>(DailyDoManager::LocalEvent::UDPAETE_DAILY_DO_INFO,
                                                                   this);
        }
        if (auto* unlock = m->find<ModuleOpenManager>()) {
            unlock->removeEventListener<&LimitActivityTab::onModuleOpen>(ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD,
                                                                         this);
        }
        if (auto* limits = m->find<LimitActivityManager>()) {
            limits->removeEventListener<&LimitActivityTab::onActiveState>(
                LimitActivityManager::LocalEvent::UPDATE_ACTIVE_STATE, this);
            limits->removeEventListener<&LimitActivityTab::rebuild>(LimitActivityManager::LocalEvent::SORT_ID_CHANGE,
                                                                    this);
        }
    }
    View::removeAllGlobalEventHandler();
}

// One match is enough, since rebuild() refreshes all cards. If of the ids 5, 7 and 9 only 7
// belongs to a daily entry, there is one rebuild and 9 is not looked up.
void LimitActivityTab::onModuleOpen(const std::vector<int64_t>& ids) {
    const auto& daily = app().modules().get<DailyDoManager>();
    for (int64_t id : ids) {
        if (daily.getBaseVoByFunctionId(id)) {
            rebuild();
            return;
        }
    }
}

void LimitActivityTab::onActiveState(const std::vector<int64_t>&, const std::vector<int64_t>&) { rebuild(); }

double LimitActivityTab::getContentHeight() const { return mSvLimit->getContentHeight(); }

// A pooled card comes back as its last activity left it, so callers must fill it before use. A new
// one is cloned only when the pool is empty, so the number of cards made follows the longest list
// so far.
std::shared_ptr<LimitActivityTab::Card> LimitActivityTab::takeCard() {
    if (!mPool.empty()) {
        auto card = std::move(mPool.back());
        mPool.pop_back();
        return card;
    }
    auto card = std::make_shared<Card>();
    const engine::Widget::Ptr ui = mCardTemplate->clone();
    card->ui = ui;
    card->conContent = limitActivityTabPart(*ui, "conContent");
    card->imgMask = limitActivityTabPart(*ui, "imgMask");
    card->imgName = limitActivityTabPart<engine::Picture>(*ui, "imgName");
    card->labSignUp = limitActivityTabPart<engine::Label>(*ui, "labSignUp");
    card->labActTime = limitActivityTabPart<engine::Label>(*ui, "labActTime");
    card->labScore = limitActivityTabPart<engine::Label>(*ui, "labScore");
    card->state0 = limitActivityTabPart<engine::Label>(*ui, "state0");
    card->state1 = limitActivityTabPart<engine::Button>(*ui, "state1");
    card->labGo = limitActivityTabPart<engine::Label>(*card->state1, "labGo");
    card->state2 = limitActivityTabPart(*ui, "state2");
    card->state3 = limitActivityTabPart<engine::RichLabel>(*ui, "state3");
    card->dropArea = limitActivityTabPart(*ui, "dropArea");
    return card;
}

void LimitActivityTab::rebuild() {
    const LimitActivityManager::OpenIdLists lists = app().modules().get<LimitActivityManager>().getOpenIdList();
    for (auto& card : mCards) {
        card->ui->setVisible(false);
        card->ui->removeFromParent();
        mPool.push_back(std::move(card));
    }
    // The loop has moved the pointers out and left empty ones behind. They must go before the new
    // cards are placed, because mCards.size() is also the index of the next cell.
    mCards.clear();
    // Locked before over, whatever the model's order of the two.
    for (const auto* list : {&lists.notCompleted, &lists.locked, &lists.completed}) {
        // The index runs on across the three lists: with two open, one locked and one finished
        // activity, the finished one lands in cell 3, counted from 0.
        for (int64_t id : *list) {
            auto card = takeCard();
            mSvLimit->addChild(card->ui);
            card->ui->setPosition(ActivityViewUtil::gridCellPos(mCards.size(), kCardWidth, kCardHeight));
            card->ui->setVisible(true);
            fillCard(*card, id);
            mCards.push_back(std::move(card));
        }
    }
    mSvLimit->setInnerContainerSize(
        {mSvLimit->getSize().width, ActivityViewUtil::gridHeight(mCards.size(), kCardHeight)});
}

// An id without a base row still gets a card: no show time, function id 0, score 0 and no drops.
void LimitActivityTab::fillCard(Card& card, int64_t id) {
    auto& limits = app().modules().get<LimitActivityManager>();
    card.id = id;
    const State state = limits.getStateById(id);
    const bool dim = state == State::Over || state == State::NotOpen;
    card.conContent->setGrey(dim);
    card.imgMask->setVisible(dim);

    const LimitBaseVo* base = limits.getBaseVoById(id);
    const ActivityViewUtil::ShowTimes times =
        ActivityViewUtil::limitShowTimes(base ? base->getShowTime() : std::string_view{});
    card.labSignUp->setVisible(times.signUp.has_value());
    card.labSignUp->setText(times.signUp.value_or(std::string()));
    card.labActTime->setText(times.activity);

    card.state0->setVisible(false);
    card.state1->setVisible(false);
    card.state2->setVisible(false);
    card.state3->setVisible(false);
    // A recycled button may still lead to another activity. It is unbound whatever the new state,
    // and updateGotoBtn() binds it again if this card needs it.
    unbindEvent(card.state1, engine::WidgetEvents::Clicked);

    card.imgName->loadTexture(URLManager::getLimitActivityUINameURLByID(std::to_string(id)));
    card.imgName->sizeToImage();

    switch (state) {
    case State::NotStar:
        card.state0->setVisible(true);
        card.state0->setText(LanguageUtil::getLanguage(202012));
        break;
    case State::Star:
        // Overrides the visibility set from the show times above, so this has to stay after it: a
        // running activity hides its sign-up time even if it has one.
        card.labSignUp->setVisible(false);
        if (limits.getIsSignUpedState(id)) {
            card.state3->setVisible(true);
            card.state3->setText(LanguageUtil::getLanguage(10716));
        } else {
            updateGotoBtn(card, id);
        }
        break;
    case State::Over:
        card.state2->setVisible(true);
        break;
    case State::NotOpen: {
        const auto* record = app().modules().get<ModuleOpenManager>().getModuleOpenTidCfgDic(
            base ? base->getFunctionId() : 0);
        card.state3->setVisible(true);
        card.state3->setText(
            ActivityViewUtil::limitUnlockText(record, app().gameManager().getOpenServerDays()));
        break;
    }
    }

    card.labScore->setText(LanguageUtil::getLanguage(19100, base ? base->getAddScore() : 0));
    // Needs the name picture already loaded and sized, since its width sets where the drops begin:
    // at x 20 and width 120 they start at 140 plus kNameGap.
    const double start = card.imgName->getPositionX() + card.imgName->getSize().width + kNameGap;
    card.drops.fill(*mDropTemplate, card.dropArea, base ? base->getDropType() : cfg::View{}, start);
}

void LimitActivityTab::updateGotoBtn(Card& card, int64_t id) {
    const auto& limits = app().modules().get<LimitActivityManager>();
    card.state1->setVisible(true);
    // The sub-state is asked for only when the id is OneVsN; other activities get text 202014
    // without that lookup.
    const bool oneVsNSignUp = id == ActivityConst::LimitActivityId::OneVsN &&
                              limits.getFullStateById(id).getSubState() == ActivityConst::LimitSubState::SignUp;
    card.labGo->setText(LanguageUtil::getLanguage(oneVsNSignUp ? 202013 : 202014));
    // Captures the id and not the card, which may be showing a different activity after the next
    // rebuild.
    bindEvent(card.state1, engine::WidgetEvents::Clicked, [id](const engine::WidgetEvent&) {
        app().modules().get<LimitActivityController>().linkToActivity(id, true);
    });
}
