/*
 * Shows one envelope in a window with two faces and lets the player open it. active lays out the
 * currency bar, then setParm stores the envelope with its grabs and picks the face from the state.
 * The opened face is filled by fillOpened, which takes its totals from summarize. A click on Open
 * swaps the faces at once and sends the request; the grabs themselves appear when setParm is
 * called with a state other than CanGrab. The effects and the gem place are let go in deactive.
 */
#include "game/camp/view/redpacket/CampRedPocketOpenView.h"

#include <array>

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/camp/CampEvents.h"
#include "game/camp/model/CampRedPocketManager.h"
#include "game/base/view/CurrencyBar.h"
#include "game/camp/view/redpacket/RedPocketImages.h"
#include "game/common/FlyPropsIconHelper.h"
#include "game/common/model/MainUIManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/role/RoleEvents.h"
#include "game/role/model/RoleManager.h"

namespace {

constexpr int64_t kGlowEffect = 8808;
constexpr int64_t kCampRedPocketOpenViewOpenEffect = 8809;
constexpr double kGlowScale = 2;
constexpr int64_t kProgressText = 17192;
constexpr int64_t kEmptiedText = 17193;
constexpr size_t kMoreFrom = 4;
// The gems fly in this order; the end glow follows them.
constexpr std::array<const char*, 3> kOpenGems{"gem_02", "gem_03", "gem_01"};
// The position in this list is the cell's index in the bar, and the same list drives both listen
// and unlisten, so the two cover the same currencies.
const std::vector<ShopConst::CurrencyType> kCurrencies{ShopConst::CurrencyType::Gold,
                                                       ShopConst::CurrencyType::TavrinCoin,
                                                       ShopConst::CurrencyType::Reputation};

// Asserts with the child's name in the message, so a widget renamed in the layout can be told from
// the report.
template <class T = engine::Widget>
std::shared_ptr<T> campRedPocketOpenViewChild(const engine::Widget::Ptr& face, std::string_view name) {
    std::shared_ptr<T> w = face->seek<T>(name);
    GAME_ASSERT(w != nullptr, "the widget is nil! " + std::string(name));
    return w;
}

} // namespace

// Works from its arguments alone, in one pass over the grabs. With amounts 5, 9, 9 and 3 shares it
// gives full = true, more = false, best = 1 and goldSum = 23.
CampRedPocketOpenView::Summary CampRedPocketOpenView::summarize(const std::vector<GrabRecord>& grabs, int64_t shares,
                                                                int64_t ownId) {
    Summary s;
    // Without the test for shares above 0, an envelope with no configuration and no grabs would
    // compare 0 with 0 and count as emptied.
    s.full = shares > 0 && static_cast<int64_t>(grabs.size()) == shares;
    s.more = grabs.size() >= kMoreFrom;
    int64_t bestGold = 0;
    for (size_t i = 0; i < grabs.size(); ++i) {
        const GrabRecord& g = grabs[i];
        // An own id of 0 matches nobody, so records with an id of 0 are not taken for the
        // player's.
        if (ownId != 0 && g.getPlayerId() == ownId) {
            s.mine = i;
        }
        // The strict comparison keeps the earlier grab on a tie. Starting from 0, it leaves best
        // empty when no amount is above 0.
        if (g.getGold() > bestGold) {
            bestGold = g.getGold();
            s.best = i;
        }
        s.goldSum += g.getGold();
    }
    return s;
}

// Children are sought inside their own face because names such as imgbg and labName occur in both;
// a search from the window could not tell them apart.
void CampRedPocketOpenView::configUI() {
    mWtNoOpen = getWidget("wtnoopen");
    mNoOpenBg = campRedPocketOpenViewChild<engine::Picture>(mWtNoOpen, "imgbg");
    mNoOpenRedName = campRedPocketOpenViewChild<engine::Picture>(mWtNoOpen, "imgRedName");
    mNoOpenName = campRedPocketOpenViewChild<engine::Label>(mWtNoOpen, "labName");
    mWtOpen = getWidget("wtopen");
    mOpenBg = campRedPocketOpenViewChild<engine::Picture>(mWtOpen, "imgbg");
    mImgMore = campRedPocketOpenViewChild(mWtOpen, "imgMore");
    mLabDesc = campRedPocketOpenViewChild<engine::Label>(mWtOpen, "labDesc");
    mOpenName = campRedPocketOpenViewChild<engine::Label>(mWtOpen, "labName");
    mWtNoGetDesc = campRedPocketOpenViewChild(mWtOpen, "wtNoGetDesc");
    mRichDesc = campRedPocketOpenViewChild<engine::RichLabel>(mWtOpen, "richDesc");
    mWtGetNum = campRedPocketOpenViewChild(mWtOpen, "wtGetNum");
    mLabNum = campRedPocketOpenViewChild<engine::Label>(mWtGetNum, "labNum");
    mImgGold = campRedPocketOpenViewChild(mWtGetNum, "imgGold");
    mRichNum = campRedPocketOpenViewChild<engine::RichLabel>(mWtGetNum, "richNum");
    mWtGet1 = campRedPocketOpenViewChild(mWtOpen, "wtGet1");
    mLabCamp1 = campRedPocketOpenViewChild<engine::Label>(mWtGet1, "labCamp1");
    mWtNoGet = campRedPocketOpenViewChild(mWtOpen, "wtNoGet");
    mBtnOpen = getWidget("btnOpen");
    mBtnGet = getWidget("btnGet");
    mImgRedName = getWidget<engine::Picture>("imgRedNameOuter");
    mLvPlayer = getWidget<engine::ListView>("lvPlayer");
    mTemplatePlayer = getWidget("templatePlayer");
    mWtEffect = getWidget("wtEffect");
    // The template stays hidden and serves for cloning; fillOpened makes each clone visible
    // itself.
    mTemplatePlayer->setVisible(false);
    const auto currencyTemplate = getWidget("currencyTemplate");
    currencyTemplate->setVisible(false);
    mListCurrency = getWidget<engine::ListView>("listCurrency");
    mListCurrency->setItemModel(currencyTemplate);
    // The width follows the number of currencies, while the height stays as laid out.
    mListCurrency->setSize({CurrencyBar::barWidth(kCurrencies.size()), mListCurrency->getSize().height});
    mListCurrency->setVisible(!kCurrencies.empty());
    // Filling the bar is no player input: connected directly, as in the full-screen base.
    mCurrencyFill = mListCurrency->connect(engine::WidgetEvents::ItemFilled, [this](const engine::WidgetEvent& e) {
        // A notice without an item, or with an index outside the currency list, is dropped before
        // the index is used.
        if (e.index < 0 || static_cast<size_t>(e.index) >= kCurrencies.size() || !e.item) {
            return;
        }
        const ShopConst::CurrencyType type = kCurrencies[static_cast<size_t>(e.index)];
        // The type is captured by value, since the jump callback runs long after this handler has
        // returned.
        CurrencyBar::fill(*this, e.item, type, [type] { ShopConst::jumpByType(type); });
        mCurrencyItems[type] = e.item;
    });
}

// Cells are filled while the window is active, so their add buttons stay bound; laying out
// the tavrin-coin cell hands its place to the gem flights.
void CampRedPocketOpenView::layOutCurrency() {
    // Emptied before the refill, so getCurrencyItem answers null for a currency until the
    // ItemFilled handler has stored its new cell.
    mCurrencyItems.clear();
    mListCurrency->setItemCount(kCurrencies.size());
    mListCurrency->resetItems();
}

std::shared_ptr<engine::Widget> CampRedPocketOpenView::getCurrencyItem(ShopConst::CurrencyType type) const {
    auto it = mCurrencyItems.find(type);
    return it == mCurrencyItems.end() ? nullptr : it->second;
}

void CampRedPocketOpenView::onCurrencyChange(const CurrencyChangeRecord& record) {
    // A change for a currency whose cell is not laid out yet is skipped.
    if (auto item = getCurrencyItem(record.type)) {
        CurrencyBar::refresh(*item, record.type);
    }
}

void CampRedPocketOpenView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    CurrencyBar::listen<&CampRedPocketOpenView::onCurrencyChange>(app().modules().get<RoleManager>().getRoleVo(),
                                                                  kCurrencies, this);
}

void CampRedPocketOpenView::removeAllGlobalEventHandler() {
    // Looked up with find, which may give null, because the role module can be gone by the time
    // the window is torn down.
    if (auto* role = app().modules().find<RoleManager>()) {
        CurrencyBar::unlisten<&CampRedPocketOpenView::onCurrencyChange>(role->getRoleVo(), kCurrencies, this);
    }
    View::removeAllGlobalEventHandler();
}

void CampRedPocketOpenView::active(const ViewArgs& args) {
    View::active(args);
    // The bar comes before the envelope. Without arguments the envelope and face set earlier stay
    // as they are.
    layOutCurrency();
    if (!args.none()) {
        setParm(args.as<Args>());
    }
}

bool CampRedPocketOpenView::deactive() {
    // Neither effect is awaited elsewhere, so one may still be running when the window closes.
    UIEffectManager::disposeIfLive(mGetEffect);
    UIEffectManager::disposeIfLive(mOpenEffect);
    // Fly effects must not aim at a bar that is gone.
    if (auto* hud = app().modules().find<MainUIManager>()) {
        hud->setGemPos(std::nullopt);
    }
    return View::deactive();
}

void CampRedPocketOpenView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&CampRedPocketOpenView::onOpenClick>(mBtnOpen, engine::WidgetEvents::Clicked);
}

void CampRedPocketOpenView::setParm(Args args) {
    // Moved into the member first; the reference below must point at the member, as the parameter
    // is empty afterwards.
    mArgs = std::move(args);
    const EnvelopeRecord& r = mArgs.record;
    mNoOpenBg->loadTexture(RedPocketImages::body(r.type));
    mNoOpenRedName->loadTexture(RedPocketImages::namePlate(r.type));
    mNoOpenName->setText(r.name);
    // Cleared for both faces, so fillOpened appends to an empty list and rows of the previous
    // envelope don't remain.
    mLvPlayer->removeAllItems();
    mLvPlayer->jumpToTop();
    // Loaded for an unopened envelope too, because onOpenClick reveals the opened face without
    // passing through setParm.
    mOpenBg->loadTexture(RedPocketImages::openedBackground(r.type));
    const bool unopened = r.state == CampRedPocketManager::State::CanGrab;
    mWtNoOpen->setVisible(unopened);
    mBtnOpen->setVisible(unopened);
    mWtOpen->setVisible(!unopened);
    if (unopened) {
        // A glow still held from an earlier unopened envelope keeps running instead of being
        // started a second time.
        if (!mGetEffect) {
            mGetEffect = app().modules().get<UIEffectManager>().play(kGlowEffect, mBtnGet);
            mGetEffect->setScale(kGlowScale);
        }
        return;
    }
    UIEffectManager::disposeIfLive(mGetEffect);
    fillOpened();
}

void CampRedPocketOpenView::fillOpened() {
    const EnvelopeRecord& r = mArgs.record;
    mImgRedName->loadTexture(RedPocketImages::namePlate(r.type));
    const CampRedPocketCfgVo* cfg = app().modules().get<CampRedPocketManager>().getRedPocketCfg(r.type);
    // Without a configuration the shares are 0, so the envelope can't count as full: the
    // description is empty and the gold line ends in "/0".
    const int64_t shares = cfg ? cfg->getQuality() : 0;
    const int64_t ownId = app().modules().get<RoleManager>().getRoleBaseVo().getID();
    const Summary s = summarize(mArgs.grabs, shares, ownId);
    const std::string grabCount = std::to_string(mArgs.grabs.size());
    mImgMore->setVisible(s.more);
    mLabDesc->setText(cfg ? LanguageUtil::getLanguage(cfg->getLanguage()) : std::string());
    mOpenName->setText(r.name);
    mWtNoGetDesc->setVisible(s.full);
    mWtGetNum->setVisible(!s.full);
    // An emptied envelope shows how long it lasted, others show progress. With 2 grabs of 5 and 9
    // out of 10 shares, the gold line starts with "14/" and the progress reads "2/10".
    if (s.full) {
        mRichDesc->setText(LanguageUtil::getLanguage(kEmptiedText, grabCount, TimeUtil::secondChineseTime3(r.outTime)));
    } else {
        mLabNum->setText(std::to_string(s.goldSum) + "/" + std::to_string(cfg ? cfg->getOtherDiamond() : 0));
        // Must follow the setText above, since the offset is the width of the new text. With the
        // label at x 200 and a text 60 wide, the icon goes to 140; its y is kept.
        mImgGold->setPosition(mLabNum->getPositionX() - mLabNum->getContentSize().width, mImgGold->getPosition().y);
        mRichNum->setText(LanguageUtil::getLanguage(kProgressText, grabCount + "/" + std::to_string(shares)));
    }
    mWtGet1->setVisible(s.mine.has_value());
    mWtNoGet->setVisible(!s.mine.has_value());
    // mine is an index into the grabs, so it is read only when summarize found one.
    if (s.mine) {
        mLabCamp1->setText(std::to_string(mArgs.grabs[*s.mine].getGold()));
    }
    for (size_t i = 0; i < mArgs.grabs.size(); ++i) {
        const GrabRecord& g = mArgs.grabs[i];
        engine::Widget::Ptr row = mTemplatePlayer->clone();
        row->setVisible(true);
        campRedPocketOpenViewChild<engine::RichLabel>(row, "labGold")
            ->setText(HtmlUtil::img(RedPocketImages::kDiamondIcon) + std::to_string(g.getGold()));
        campRedPocketOpenViewChild<engine::Label>(row, "labName")->setText(g.getName());
        // The mark waits until the envelope is full, as a later grab could still be larger.
        // Testing s.best first keeps an empty index from being used when no amount is above 0.
        campRedPocketOpenViewChild(row, "imgBest")->setVisible(s.full && s.best && g.getPlayerId() == mArgs.grabs[*s.best].getPlayerId());
        campRedPocketOpenViewChild<engine::Label>(row, "labTime")
            ->setText(TimeUtil::timeConversion(g.getTime(), "hh:MM:ss", TimeUtil::Zone::Utc));
        mLvPlayer->pushBackItem(row);
    }
}

void CampRedPocketOpenView::onOpenClick() {
    // The face changes without waiting for an answer, and hiding the button keeps a second click
    // from sending the request again.
    mWtNoOpen->setVisible(false);
    mBtnOpen->setVisible(false);
    mWtOpen->setVisible(true);
    app().globalEvents().dispatchEvent(Event::CAMP_RED_POCKET_REQ_OPEN, mArgs.record.id);
    // An effect left from an earlier opening is ended before its pointer is overwritten.
    UIEffectManager::disposeIfLive(mOpenEffect);
    mOpenEffect = app().modules().get<UIEffectManager>().play(kCampRedPocketOpenViewOpenEffect, mWtEffect);
    mOpenEffect->setAlwaysOnTop(true);
    // The place exists once the tavrin-coin cell has been laid out; without it the effect plays
    // with its gems not aimed.
    if (const auto gem = app().modules().get<MainUIManager>().getGemPos()) {
        FlyPropsIconHelper::aimGems(*mOpenEffect, *gem, kOpenGems, kCampRedPocketOpenViewOpenEffect);
    }
}
