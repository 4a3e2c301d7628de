/*
 * Shows the station selected in the model: level, progress and owner, the posts, two award strips,
 * and a side panel with either the contribution ranking or the stations required first. The view
 * keeps no station of its own; it looks up the selection, its StationVo and its StationRemoteVo on
 * each use, and any of them may be missing. Where the remote record is missing, a request is
 * dispatched and a later change event draws the part again. Grids get a count first and ask for
 * row contents afterwards, so the enter handlers repeat the lookup and check the index.
 */
#include "game/campLand/view/station/CampLandStationView.h"

#include <algorithm>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/base/view/CurrencyBar.h"
#include "game/campHall/CampHallFaction.h"
#include "game/campHall/model/CampHallManager.h"
#include "game/campHall/model/vo/CampStepVo.h"
#include "game/campLand/CampLandConst.h"
#include "game/campLand/model/CampLandDupManager.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/campLand/model/vo/PostProfitVo.h"
#include "game/campLand/model/vo/StationPostVo.h"
#include "game/campLand/model/vo/StationRemoteVo.h"
#include "game/campLand/model/vo/StationVo.h"
#include "game/campLand/view/CampLandViewUtil.h"
#include "game/campLand/view/CampLandWarInfoView.h"
#include "game/guide/GuideConst.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/Guide.h"
#include "game/reward/model/RewardPackageManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/URLManager.h"
#include "game/tip/AwardCells.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {
using E = CampLandManager::LocalEvent;
using CampLandViewUtil::land;
// The item's index is appended, as in postItem0, so that a reused row finds the cells it was given
// earlier.
constexpr const char* kItemCellPrefix = "postItem";

// Empty both when the faction module is absent and when it has no camp; callers need not tell
// these apart.
std::optional<int64_t> ownCamp() {
    CampHallFaction* faction = app().modules().find<CampHallFaction>();
    return faction ? faction->campId() : std::nullopt;
}

// The configuration row for the player's present step. It can be null, and callers have to check.
const CampStepVo* currentRank() {
    CampHallManager& h = service<CampHallManager>();
    return h.getStepCfgInfo(h.getStep());
}

// Does nothing for a null widget or one that is not a Label.
void setColour(const std::shared_ptr<engine::Widget>& w, std::string_view colour) {
    if (auto* label = dynamic_cast<engine::Label*>(w.get())) {
        label->setTextColor(Color::convertToColor(colour));
    }
}

// The name must exist below root as a Label, because the result is used without a test.
void label(const std::shared_ptr<engine::Widget>& root, const char* name, const std::string& text) {
    root->seek<engine::Label>(name)->setText(text);
}

// The item cells of a post row's `wtItem`, one holder per item.
void releasePostItems(const engine::Widget& row) {
    auto holder = row.seekByName("wtItem");
    if (!holder) {
        return;
    }
    // The holders are hidden but stay children of wtItem, ready for the next post shown in this
    // row.
    for (const auto& child : holder->getChildren()) {
        CampLandProfitUtil::releaseItem(child);
        child->setVisible(false);
    }
}
} // namespace

// Decides by territory first and owner second. With own camp 2 and station camp 2, owner 0 gives
// attack and cost, while owner 3 gives the full mark and full progress: any owner counts, not just
// the own camp. With own camp 1, or none, the same station gives otherCamp and neither attack nor
// cost.
CampLandStationView::Controls CampLandStationView::controlsFor(std::optional<int64_t> own, int64_t stationCamp,
                                                              int64_t owner) {
    const bool ownTerritory = own.has_value() && *own == stationCamp;
    const bool held = owner > 0;
    Controls c;
    // Set before the early return, so that a held station in another camp's territory also shows a
    // full bar.
    c.fullProgress = held;
    if (!ownTerritory) {
        c.otherCamp = true;
        return c;
    }
    c.attack = !held;
    c.cost = !held;
    c.fullMark = held;
    return c;
}

// Without a record there is no ranking. With one, a single sign is enough: an owner, some
// progress, or a preState that is known and true. An empty preState counts as not met.
bool CampLandStationView::showsRanking(const StationRemoteVo* record, std::optional<bool> preState) {
    return record != nullptr && (record->getCampId() > 0 || record->getValue() > 0 || preState == true);
}

// Puts the stations still to be taken first and keeps the given order within both groups. Ids 5,
// 6, 7 with flags true, false, true become 6, 5, 7: the first pass picks 6, the second 5 and 7.
std::vector<int64_t> CampLandStationView::orderPrerequisites(const std::vector<int64_t>& ids,
                                                             const std::vector<bool>& taken) {
    std::vector<int64_t> out;
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < ids.size(); ++i) {
            // An id without a flag counts as untaken, so no id is lost when the flags are fewer.
            const bool isTaken = i < taken.size() && taken[i];
            if (isTaken == (pass == 1)) {
                out.push_back(ids[i]);
            }
        }
    }
    return out;
}

// Grows by one cell width per award up to and including kStripCells; beyond that the width is
// fixed, however many awards there are.
double CampLandStationView::awardStripWidth(size_t count) {
    return count > kStripCells ? kWideStripWidth : kStripCellWidth * double(count);
}

const std::vector<ShopConst::CurrencyType>& CampLandStationView::getCurrencyTypeList() {
    static const std::vector<ShopConst::CurrencyType> kList{
        ShopConst::CurrencyType::Gold, ShopConst::CurrencyType::TavrinCoin, ShopConst::CurrencyType::CampPhysical};
    return kList;
}

void CampLandStationView::configUI() {
    BaseViewT101::configUI();
    setTitle("campLandTitle");
    mGvPost = getWidget<engine::GridView>("gvPost");
    mGvRank = getWidget<engine::GridView>("gvRank");
    mGvPreStation = getWidget<engine::GridView>("gvPreStation");
    mGvAward = getWidget<engine::GridView>("gvAward");
    mGvComplete = getWidget<engine::GridView>("gvComplete");
    mBtnGetAward = getWidget("wtMyRankItem")->seekByName("btnGetAward");
    mPopUp = getWidget("wtAward");
    mPopUpTemplate = getWidget("wtItemAwardTemplete");
    // The template is never shown itself; onClickShowCastAwardHandler clones it for each cell it
    // lacks.
    mPopUpTemplate->setVisible(false);
    mPopUp->setVisible(false);
    getWidget("wtClick")->setVisible(false);
    getWidget<engine::RichLabel>("richAwardDesc")->setText(LanguageUtil::getLanguage(kAwardDescText));
}

void CampLandStationView::bindAllEvents() {
    BaseViewT101::bindAllEvents();
    bindEvent<&CampLandStationView::onEnterDupHandler>(getWidget("btnCapture"), engine::WidgetEvents::Clicked);
    bindEvent<&CampLandStationView::onClickHelp>(getWidget("btnHelp"), engine::WidgetEvents::Clicked);
    bindEvent<&CampLandStationView::onClickShowCastListViewHandler>(mBtnGetAward, engine::WidgetEvents::Clicked);
    bindEvent<&CampLandStationView::onHideCastListViewHandler>(getWidget("wtClick"), engine::WidgetEvents::Clicked);
    // The grid connections are made once and kept. Connecting again on a repeated call would run
    // each enter and leave handler twice.
    if (!mGridHandlers.empty()) {
        return;
    }
    // Captures the member pointer by value, because the stored handler outlives this call.
    const auto on = [this](const std::shared_ptr<engine::GridView>& grid, std::string_view name,
                           void (CampLandStationView::*fn)(const engine::WidgetEvent&)) {
        mGridHandlers.push_back(grid->connect(name, [this, fn](const engine::WidgetEvent& e) { (this->*fn)(e); }));
    };
    on(mGvPost, engine::WidgetEvents::ItemEnter, &CampLandStationView::setProfitData);
    on(mGvPost, engine::WidgetEvents::ItemLeave, &CampLandStationView::onPostLeave);
    on(mGvRank, engine::WidgetEvents::ItemEnter, &CampLandStationView::onRankEnter);
    on(mGvPreStation, engine::WidgetEvents::ItemEnter, &CampLandStationView::onPreEnter);
    on(mGvAward, engine::WidgetEvents::ItemEnter, &CampLandStationView::onAwardEnter);
    on(mGvComplete, engine::WidgetEvents::ItemEnter, &CampLandStationView::onCompleteEnter);
    // The cells of both strips come from AwardCells, so giving one back needs the row alone and no
    // state of the view.
    const auto release = [](const engine::WidgetEvent& e) { AwardCells::release(e.item); };
    mGridHandlers.push_back(mGvAward->connect(engine::WidgetEvents::ItemLeave, release));
    mGridHandlers.push_back(mGvComplete->connect(engine::WidgetEvents::ItemLeave, release));
}

void CampLandStationView::active(const ViewArgs& args) {
    BaseViewT101::active(args);
    mGvPost->jumpToTop();
    updatePostView();
    onStationInfoHandler();
    onDupAwardHandler();
    onUpdataRightTopInfoView();
    updateCompleteAwardView();
    // The pop-up may still be marked visible from the last time, since deactive() empties its
    // cells but does not hide it.
    onHideCastListViewHandler();
    // Comes after onStationInfoHandler, which decides whether the capture button the guide points
    // at is visible.
    checkGuide();
}

bool CampLandStationView::deactive() {
    if (!BaseViewT101::deactive()) {
        return false;
    }
    // These cells are children of the pop-up, not grid rows, so no leave event frees their items.
    // They are hidden and kept for the next use.
    for (const auto& cell : mPopUpCells) {
        CampLandProfitUtil::releaseItem(cell->seekByName("wtIcon"));
        cell->setVisible(false);
    }
    stopShake();
    // The rows leave, giving their item cells back.
    for (const auto& grid : {mGvPost, mGvAward, mGvComplete, mGvRank, mGvPreStation}) {
        grid->setItemCount(0);
    }
    return true;
}

void CampLandStationView::addAllGlobalEventHandler() {
    BaseViewT101::addAllGlobalEventHandler();
    // Both lists are filled in the same call below, so testing one is enough to know that both
    // only need restarting.
    if (!mLand.empty()) {
        mLand.startAll(land());
        mHall.startAll(service<CampHallManager>());
        return;
    }
    CampLandManager& m = land();
    mLand.addEvent<&CampLandStationView::onStationInfoChange>(m, E::STATION_INFO_CHANGE, this);
    mLand.addEvent<&CampLandStationView::onStationListChange>(m, E::STATION_LIST_CHANGE, this);
    mLand.addEvent<&CampLandStationView::onStationDetailChange>(m, E::STATION_DETAIL_CHANGE, this);
    mLand.addEvent<&CampLandStationView::onPhysicalChange>(m, E::PHYSICAL_CHANGE, this);
    mLand.addEvent<&CampLandStationView::onMiniStationChange>(m, E::MINI_STATION_STATE_CHANGE, this);
    mHall.addEvent<&CampLandStationView::onUpdateCastValueHandler>(service<CampHallManager>(), CampHallManager::LocalEvent::STEP_CHANGE,
                                                                   this);
}

void CampLandStationView::removeAllGlobalEventHandler() {
    mLand.stopAll();
    mHall.stopAll();
    BaseViewT101::removeAllGlobalEventHandler();
}

std::optional<int64_t> CampLandStationView::stationId() const { return land().getSelectStationId(); }

const StationVo* CampLandStationView::stationVo() const {
    const std::optional<int64_t> id = stationId();
    return id ? land().getStationVo(*id) : nullptr;
}

const StationRemoteVo* CampLandStationView::remote() const {
    const std::optional<int64_t> id = stationId();
    return id ? land().getRemoteStation(*id) : nullptr;
}

// A shaker exists only while an award waits to be claimed, so having none means not shaking.
bool CampLandStationView::isAwardShaking() const { return mShaker && mShaker->isShaking(); }

// --- information panel and controls --------------------------------------------------------------

void CampLandStationView::onStationListChange(const std::vector<const StationRemoteVo*>&) { onStationInfoHandler(); }

// The changed record is not looked at: whichever station it belongs to, the selected one is drawn
// again.
void CampLandStationView::onStationInfoChange(const StationRemoteVo&) { onStationInfoHandler(); }

void CampLandStationView::onStationInfoHandler() {
    const StationVo* vo = stationVo();
    if (!vo) {
        return;
    }
    const StationRemoteVo* record = remote();
    if (!record) {
        // Asks for the list of the station's whole area and leaves the widgets as they are. A
        // later list or info change runs this method again.
        land().dispatchEvent(E::CS_STATION_LIST, vo->getAreaId());
        return;
    }
    label(getUI(), "labLev", std::to_string(record->getLevel()) + LanguageUtil::getLanguage(kLevelText));
    label(getUI(), "labStationName", std::string(vo->getName()));
    // A value of 30 with a maximum of 120 gives 25 percent and the text 30/120. For a held station
    // both are replaced at the end of the method.
    const int64_t max = vo->getMaxValue();
    auto bar = getWidget<engine::ProgressBar>("pb");
    // A maximum of 0 shows an empty bar and the raw values.
    bar->setPercent(max > 0 ? 100.0 * double(record->getValue()) / double(max) : 0);
    label(getUI(), "labpb", std::to_string(record->getValue()) + "/" + std::to_string(max));
    label(getUI(), "labScope", CampLandConst::ScopeName(vo->getScope()));
    auto step = getWidget<engine::Label>("labStepName");
    if (const CampStepVo* rank = service<CampHallManager>().getStepCfgInfo(vo->getLimitStep())) {
        step->setFontName(URLManager::getCampStepLevelFont(rank->getFontName()));
        step->setText(rank->getFontType() + std::to_string(rank->getIconLevel()) + LanguageUtil::getLanguage(kLevelText));
    } else {
        // Without a rank row the label is emptied, or it would keep the rank of the station shown
        // before.
        step->setText("");
    }
    getWidget<engine::Picture>("iconLand")->loadTexture(URLManager::getLandStationIcon(std::to_string(vo->getIcon())));
    label(getUI(), "labDesc", LanguageUtil::getLanguage(kDescText));
    getWidget("wtCast")->setVisible(false);
    // Zero or less means that nobody holds the station; exactly one of the two owner pictures is
    // visible.
    const int64_t owner = record->getCampId();
    getWidget("imgNoOne")->setVisible(owner <= 0);
    auto campName = getWidget<engine::Picture>("imgCampName");
    campName->setVisible(owner > 0);
    if (owner > 0) {
        campName->loadTexture(URLManager::getCampNameIcon(std::to_string(owner)));
    }
    // The own camp is compared with the camp of the station's territory, while the owner comes
    // from the record.
    const Controls c = controlsFor(ownCamp(), vo->getCampId(), owner);
    getWidget("btnCapture")->setVisible(c.attack);
    getWidget("wtCast")->setVisible(c.cost);
    getWidget("imgMax")->setVisible(c.fullMark);
    getWidget("wtOtherCamp")->setVisible(c.otherCamp);
    if (c.cost) {
        onUpdateCastValueHandler();
    }
    // Has to follow the ordinary progress above, which it overwrites: a held station reads as full
    // whatever value its record carries.
    if (c.fullProgress) {
        bar->setPercent(100);
        label(getUI(), "labpb", LanguageUtil::getLanguage(kFullText));
    }
}

void CampLandStationView::onPhysicalChange() {
    const auto& items = getCurrencyItems();
    auto it = items.find(ShopConst::CurrencyType::CampPhysical);
    // The currency bar may not hold this item; the attack cost is refreshed in either case.
    if (it != items.end()) {
        CurrencyBar::refresh(*it->second, ShopConst::CurrencyType::CampPhysical);
    }
    onUpdateCastValueHandler();
}

void CampLandStationView::onUpdateCastValueHandler() {
    const CampStepVo* rank = currentRank();
    // A rank with a cast of 10 and a range of 3 shows a cost of 30; without a rank row the cost
    // shown is 0.
    const int64_t cost = rank ? rank->getCastPhysical() * rank->getRangePhysical() : 0;
    getWidget<engine::RichLabel>("richCast")->setText(LanguageUtil::getLanguage(kCostText, cost));
}

// --- right-hand panel ----------------------------------------------------------------------------

void CampLandStationView::onStationDetailChange() {
    updatePostView();
    onUpdataRightTopInfoView();
}

// Shows one of the two panels and fills only that one. With no station selected it falls to the
// prerequisites, whose list is then empty.
void CampLandStationView::onUpdataRightTopInfoView() {
    const std::optional<int64_t> id = stationId();
    // The id is tested first because the second half dereferences it.
    const bool ranking = id && showsRanking(remote(), land().getPreState(*id));
    getWidget("wtRank")->setVisible(ranking);
    getWidget("wtPreStation")->setVisible(!ranking);
    if (ranking) {
        onUpdataRankHandler();
    } else {
        onUpdatePreStationHandler();
    }
}

// May be called with no shake running. The rotation is reset because a shake can end while the
// button is tilted.
void CampLandStationView::stopShake() {
    if (mShaker) {
        mShaker->stop();
        mShaker.reset();
    }
    mBtnGetAward->setRotation(0);
}

void CampLandStationView::onUpdataRankHandler() {
    // Each redraw starts from a still button, so a claimed award stops shaking and no older shaker
    // runs beside the one made below.
    stopShake();
    const StationVo* vo = stationVo();
    const StationRemoteVo* record = remote();
    if (!vo || !record) {
        return;
    }
    auto own = getWidget("wtMyRankItem");
    auto ownNone = getWidget("wtMyRankNone");
    // A player without a camp is compared as camp 0.
    const bool selfCamp = vo->isSelfCamp(ownCamp().value_or(0));
    // Only the height depends on the camp, as the player's own line is shown for the own camp
    // alone; the width is read back unchanged.
    mGvRank->setSize({mGvRank->getSize().width, selfCamp ? kOwnRankHeight : kOtherRankHeight});
    // Both are hidden first, so that another camp's station shows neither. For the own camp
    // exactly one of them comes back.
    own->setVisible(false);
    ownNone->setVisible(false);
    if (selfCamp) {
        const auto& mine = record->getMyRankData();
        own->setVisible(mine.has_value());
        ownNone->setVisible(!mine.has_value());
        if (mine) {
            setRankData(own, mine->rank, mine->data.name, mine->data.process, true, false);
            const auto& awards = record->getCastAwardList();
            // The award can be claimed as long as the model lists one for this station.
            const bool canClaim = land().getStationAwardRemoteVo(vo->getId()) != nullptr;
            mBtnGetAward->setVisible(awards && !awards->empty());
            auto picture = std::dynamic_pointer_cast<engine::Picture>(mBtnGetAward->seekByName("imgAward"));
            if (picture) {
                // The taken picture needs both an owner and nothing left to claim; a station
                // nobody holds yet keeps the ordinary one.
                picture->loadTexture(record->getCampId() > 0 && !canClaim ? kAwardTakenImage : kAwardImage);
            }
            // A claimable award shakes only if the button is visible, which needs a non-empty
            // award list in the record.
            if (mBtnGetAward->isVisible() && canClaim) {
                mShaker = std::make_unique<IconShakeHelper>();
                mShaker->start(mBtnGetAward);
            }
        }
    }
    // The empty notice depends on the list alone and can appear together with the player's own
    // line.
    const size_t n = record->getProcessList().size();
    mGvRank->setVisible(n > 0);
    getWidget("wtNone")->setVisible(n == 0);
    mGvRank->setItemCount(n);
    mGvRank->reloadData();
}

// Fills the player's own line as well as the grid rows, which share the widget names. The colour
// marks the player, and band shows the row's background.
void CampLandStationView::setRankData(const std::shared_ptr<engine::Widget>& row, int64_t position,
                                      std::string_view name, int64_t process, bool own, bool band) {
    const std::string_view colour = own ? kGreen : kGrey;
    for (const auto& [widget, text] : {std::pair{"labRankNum", std::to_string(position)},
                                       std::pair{"labPlayerName", std::string(name)},
                                       std::pair{"labRankValue", std::to_string(process)}}) {
        auto w = row->seekByName(widget);
        label(row, widget, text);
        setColour(w, colour);
    }
    // The background is optional, and a row without one is left as it is.
    if (auto bg = row->seekByName("imgItemBg")) {
        bg->setVisible(band);
    }
}

void CampLandStationView::onRankEnter(const engine::WidgetEvent& e) {
    const StationRemoteVo* record = remote();
    if (!e.item || e.index < 0 || !record || size_t(e.index) >= record->getProcessList().size()) {
        return;
    }
    const StationRemoteVo::Process& entry = record->getProcessList()[size_t(e.index)];
    const int64_t self = app().modules().get<RoleManager>().getRoleBaseVo().getID();
    e.item->setVisible(true);
    // The position is the index plus one and every second row gets a band: index 0 is position 1
    // without, index 1 is position 2 with it.
    setRankData(e.item, e.index + 1, entry.name, entry.process, entry.playerId == self, (e.index + 1) % 2 == 0);
}

// The button has two uses: it claims the award if there is one to claim, and otherwise opens the
// pop-up that lists the items.
void CampLandStationView::onClickShowCastListViewHandler() {
    stopShake();
    const std::optional<int64_t> id = stationId();
    if (!id) {
        return;
    }
    if (land().getStationAwardRemoteVo(*id) != nullptr) {
        land().dispatchEvent(E::GET_AWARD_STATION_COMPLETE, *id);
        if (auto picture = std::dynamic_pointer_cast<engine::Picture>(mBtnGetAward->seekByName("imgAward"))) {
            // Switched at once, without waiting for the answer to the claim.
            picture->loadTexture(kAwardTakenImage);
        }
        return;
    }
    getWidget("wtClick")->setVisible(true);
    mPopUp->setVisible(true);
    onClickShowCastAwardHandler();
}

void CampLandStationView::onClickShowCastAwardHandler() {
    const StationRemoteVo* record = remote();
    const std::vector<ItemCount> awards =
        record && record->getCastAwardList() ? *record->getCastAwardList() : std::vector<ItemCount>{};
    // The mark on the cells follows the station having an owner, not a claim by this player.
    const bool taken = record && record->getCampId() > 0;
    const double middle = mPopUp->getSize().width / 2;
    // Centres the cells as a group. If the width were 400 and the spacing 100, three awards would
    // start at 200 - 150 + 50 = 100 and stand at 100, 200 and 300.
    const double left = middle - kPopUpSpacing * double(awards.size()) / 2 + kPopUpSpacing / 2;
    // Runs to the larger count, so that spare cells are cleared too: with two awards and five
    // cells, the last three give back their items and are hidden.
    for (size_t i = 0; i < std::max(awards.size(), mPopUpCells.size()); ++i) {
        if (i >= mPopUpCells.size()) {
            auto cell = mPopUpTemplate->clone();
            mPopUp->addChild(cell);
            mPopUpCells.push_back(cell);
        }
        const auto& cell = mPopUpCells[i];
        auto icon = cell->seekByName("wtIcon");
        if (i >= awards.size()) {
            CampLandProfitUtil::releaseItem(icon);
            cell->setVisible(false);
            continue;
        }
        // Needed for new and reused cells alike: the template is hidden, and so are cells emptied
        // earlier.
        cell->setVisible(true);
        cell->setPosition(left + kPopUpSpacing * double(i), mPopUpTemplate->getPosition().y);
        CampLandProfitUtil::showItem(icon, awards[i].tid, awards[i].count);
        cell->seekByName("wtGet")->setVisible(taken);
    }
}

// Only hides; the cells keep their items until the next filling or until the view closes.
void CampLandStationView::onHideCastListViewHandler() {
    getWidget("wtClick")->setVisible(false);
    mPopUp->setVisible(false);
}

// --- prerequisites --------------------------------------------------------------------------------

void CampLandStationView::onMiniStationChange(const std::vector<int64_t>&) { onUpdatePreStationHandler(); }

void CampLandStationView::onUpdatePreStationHandler() {
    const StationVo* vo = stationVo();
    const std::vector<int64_t> ids = vo ? vo->getPreList() : std::vector<int64_t>{};
    std::vector<bool> taken;
    for (int64_t id : ids) {
        if (const StationVo* pre = land().getStationVo(id)) {
            land().dispatchEvent(E::CS_MINI_MAP_STATION_AREA, pre->getAreaId());
        }
        // One flag is added per id, even for an id without a StationVo, so that both lists stay
        // parallel. The flags are what the model knows now; a MINI_STATION_STATE_CHANGE runs this
        // again with newer ones.
        taken.push_back(land().isFinishStation(id));
    }
    // Stored before the count is set, because entering rows read mPreIds.
    mPreIds = orderPrerequisites(ids, taken);
    mGvPreStation->setItemCount(mPreIds.size());
    mGvPreStation->reloadData();
}

void CampLandStationView::onPreEnter(const engine::WidgetEvent& e) {
    if (!e.item || e.index < 0 || size_t(e.index) >= mPreIds.size()) {
        return;
    }
    const int64_t id = mPreIds[size_t(e.index)];
    const StationVo* pre = land().getStationVo(id);
    e.item->setVisible(true);
    label(e.item, "labName", pre ? std::string(pre->getName()) : std::string());
    // Asked again here and not kept from the sorting, so text and colour are current even if the
    // order is older.
    const bool taken = land().isFinishStation(id);
    label(e.item, "labState", LanguageUtil::getLanguage(taken ? kTakenText : kUntakenText));
    setColour(e.item->seekByName("labState"), taken ? kGreen : kRed);
    mPreTaps.bind(e.item, size_t(e.index), {"jumpArea"}, [this](size_t index) { onPreTap(index); });
}

void CampLandStationView::onPreTap(size_t index) {
    // The list may have been rebuilt shorter since the row's tap was bound.
    if (index >= mPreIds.size()) {
        return;
    }
    const int64_t id = mPreIds[index];
    land().dispatchEvent(E::ADJUST_STATION_POSITION, CampLandManager::AdjustStation{id, true});
    close();
}

// --- posts ----------------------------------------------------------------------------------------

void CampLandStationView::updatePostView() {
    const std::optional<int64_t> id = stationId();
    const StationRemoteVo* record = remote();
    if (id && !record) {
        land().dispatchEvent(E::CS_STATION_DETAIL, *id);
    }
    // Until the record arrives the posts of level 1 are shown.
    mPostLevel = record ? record->getLevel() : 1;
    const StationPostVo* row = nullptr;
    if (id) {
        row = land().getPostVo(*id, mPostLevel);
        if (!row) {
            // A level without a post row falls back to level 1. The level is stored because
            // setProfitData looks the row up again and has to reach the same list that was counted
            // here.
            mPostLevel = 1;
            row = land().getPostVo(*id, 1);
        }
    }
    mGvPost->setItemCount(row ? row->getPostList().size() : 0);
    mGvPost->reloadData();
}

void CampLandStationView::setProfitData(const engine::WidgetEvent& e) {
    const std::optional<int64_t> id = stationId();
    const StationPostVo* row = id ? land().getPostVo(*id, mPostLevel) : nullptr;
    if (!e.item || e.index < 0 || !row || size_t(e.index) >= row->getPostList().size()) {
        return;
    }
    const StationPostVo::Post& post = row->getPostList()[size_t(e.index)];
    const StationRemoteVo* record = remote();
    // A post is active when the record lists its id; without a record every post appears inactive.
    const bool active = record && record->getPosts().count(post.id) != 0;
    const PostProfitVo* profit = land().getProfitVo(post.priviledge);
    e.item->setVisible(true);
    auto icon = e.item->seek<engine::Picture>("imgIcon");
    auto iconName = e.item->seek<engine::Picture>("imgIconName");
    // Without a profit both pictures are hidden, so a reused row does not show those of another
    // post.
    icon->setVisible(profit != nullptr);
    iconName->setVisible(profit != nullptr);
    if (profit) {
        const std::string n = std::to_string(profit->getIcon());
        icon->loadTexture(URLManager::getLandProfitIcon(n));
        iconName->loadTexture(URLManager::getLandProfitNameIcon(n));
    }
    auto desc = e.item->seek<engine::RichLabel>("richPostDesc");
    // The row may have held more items for its last post; clearing all of them first leaves no
    // surplus cell visible.
    releasePostItems(*e.item);
    const std::vector<ItemCount> items = profit ? profit->getPostItemArr() : std::vector<ItemCount>{};
    if (!items.empty()) {
        // A post shows either items or a description, so the text of an earlier post has to go.
        desc->setText("");
        auto holder = e.item->seekByName("wtItem");
        for (size_t i = 0; i < items.size(); ++i) {
            const std::string name = kItemCellPrefix + std::to_string(i);
            // Cells are made only when the row lacks them, and they stay with it for later posts.
            auto cell = holder->getChildByName(name);
            if (!cell) {
                cell = engine::Widget::create(name);
                // Cell i stands i scaled cell widths from the left: the first at 0, the third at
                // two widths.
                cell->setPosition(PropsGrid::kCellSize * kItemScale * double(i), 0);
                holder->addChild(cell);
            }
            // A reused cell was hidden by releasePostItems above.
            cell->setVisible(true);
            CampLandProfitUtil::showItem(cell, items[i].tid, items[i].count);
        }
    } else {
        desc->setText(profit && profit->getDesc() ? *profit->getDesc() : std::string());
    }
    e.item->seek<engine::Picture>("imgActive")->loadTexture(active ? kActiveImage : kInactiveImage);
    desc->setOpacity(active ? 1 : 0.5);
    const CampStepVo* rank = service<CampHallManager>().getStepCfgInfo(post.step);
    // Without a rank row the name is empty, but the present and required player numbers are still
    // passed on.
    e.item->seek<engine::RichLabel>("richPostRequire")
        ->setText(CampLandWarInfoView::requirementText(rank ? rank->getSimpleName() : std::string(),
                                                       land().getStepPlayerNum(post.step), post.num));
}

void CampLandStationView::onPostLeave(const engine::WidgetEvent& e) {
    if (e.item) {
        releasePostItems(*e.item);
    }
}

// --- award strips -----------------------------------------------------------------------------------

void CampLandStationView::onDupAwardHandler() {
    // The old item cells are given back before the count changes and the rows are filled anew.
    AwardCells::releaseAll(mGvAward.get());
    const StationVo* vo = stationVo();
    const size_t n = vo ? vo->getAwardList(app().modules().get<RewardPackageManager>()).size() : 0;
    // The width follows the number of awards while the height is kept; with no station it shrinks
    // to zero cells.
    mGvAward->setSize({awardStripWidth(n), mGvAward->getSize().height});
    mGvAward->setItemCount(n);
    mGvAward->reloadData();
    mGvAward->jumpToLeft();
}

// Works like onDupAwardHandler, except that this strip keeps its size.
void CampLandStationView::updateCompleteAwardView() {
    AwardCells::releaseAll(mGvComplete.get());
    const StationVo* vo = stationVo();
    const size_t n = vo ? vo->getCompleteAwardList(app().modules().get<RewardPackageManager>()).size() : 0;
    mGvComplete->setItemCount(n);
    mGvComplete->reloadData();
    mGvComplete->jumpToLeft();
}

void CampLandStationView::onAwardEnter(const engine::WidgetEvent& e) {
    const StationVo* vo = stationVo();
    const auto* list = vo ? &vo->getAwardList(app().modules().get<RewardPackageManager>()) : nullptr;
    if (!e.item || e.index < 0 || !list || size_t(e.index) >= list->size()) {
        // An index beyond the present list gives the cell back, so the row does not go on showing
        // an old item.
        AwardCells::release(e.item);
        return;
    }
    e.item->setVisible(true);
    PropsGrid& grid = AwardCells::take(e.item, kItemScale);
    grid.setIsShowNumLabel(false);
    grid.setDataByPropsVo((*list)[size_t(e.index)], std::nullopt);
}

// The same steps as onAwardEnter, with the capture awards and their own scale.
void CampLandStationView::onCompleteEnter(const engine::WidgetEvent& e) {
    const StationVo* vo = stationVo();
    const auto* list = vo ? &vo->getCompleteAwardList(app().modules().get<RewardPackageManager>()) : nullptr;
    if (!e.item || e.index < 0 || !list || size_t(e.index) >= list->size()) {
        AwardCells::release(e.item);
        return;
    }
    e.item->setVisible(true);
    PropsGrid& grid = AwardCells::take(e.item, kCaptureItemScale);
    grid.setIsShowNumLabel(false);
    grid.setDataByPropsVo((*list)[size_t(e.index)], std::nullopt);
}

// --- attack, help, guide ------------------------------------------------------------------------------

void CampLandStationView::onEnterDupHandler() {
    const std::optional<int64_t> id = stationId();
    if (!id) {
        return;
    }
    const CampStepVo* rank = currentRank();
    // With a cast of 10, a physical of 9 brings up the access tip and 10 passes. Without a rank
    // row the check is skipped and the request goes out.
    if (rank && land().getPhysical() < rank->getCastPhysical()) {
        TipsHelper::showTips(TipsConst::TipsType::Access, nullptr, TipsConst::AccessData{kStaminaAccess});
        return;
    }
    app().modules().get<CampLandDupManager>().dispatchEvent(CampLandDupManager::LocalEvent::CS_STATION_DUP, *id,
                                                            std::optional<bool>{});
}

void CampLandStationView::onClickHelp() {
    TipsHelper::showTips(TipsConst::TipsType::HelpTipsView, getWidget("btnHelp"),
                         std::vector<std::string>{LanguageUtil::getLanguage(kHelpText)});
}

void CampLandStationView::checkGuide() {
    const std::optional<int64_t> id = stationId();
    const StationRemoteVo* record = remote();
    // The guide points at the attack only where one makes sense: the station has a record, no
    // owner and a preState known to be true. An empty preState ends here as well.
    if (!id || !record || record->getCampId() > 0 || land().getPreState(*id) != true) {
        return;
    }
    const GuideManager* g = app().modules().find<GuideManager>();
    // Other guides, and other steps of this one, must not be disturbed by opening the view.
    if (!g || g->getCurrentGuideTid() != GuideConst::GuideType::CampLandMap ||
        g->getCurrentGuideStepId() != GuideConst::GuideStep::Six) {
        return;
    }
    if (Guide* pointer = app().modules().find<Guide>()) {
        // Set only when the guide module exists and the pointer is really shown.
        mGuide = true;
        pointer->showGuideView(getWidget("btnCapture"), GuideConst::DirectionType::Right, false, true);
    }
}
