/*
 * Presents four award kinds as chests on a stage, each with a sign above it and a flat detail area
 * that opens on touch. Kinds run from 1 to kKinds and index mAreas through of(), which subtracts
 * one. active wakes the stage, hands it the signs and subscribes to it before showAwardInfo draws
 * everything. That full draw needs the manager's award info, and once it has happened, state
 * changes redraw single kinds only. Clicks on the model area are passed to the stage as a ray
 * cast, and the touches it reports come back to onTouchEndModelHandler, which either requests the
 * award or opens the area.
 */
#include "game/campWar/view/tab/CampWarAwardTab.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/DynTable.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/WidgetEvent.h"
#include "game/campWar/CampWarConst.h"
#include "game/campWar/CampWarEvents.h"
#include "game/campWar/model/CampWarManager.h"
#include "game/common/view3D/CampWarAwardStageRules.h"
#include "game/common/view3D/StageParams.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/reward/RewardConst.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/URLManager.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {

namespace A = CampWarConst::AwardViewType;
using E = CampWarManager::LocalEvent;
using StageEvent = View3DCampWarAwardComponent::LocalEvent;
constexpr int64_t kHadText = 20063;
constexpr int64_t kNoText = 20062;
constexpr int64_t kHelpText = 20050;
constexpr double kCellScale = 0.8;
constexpr int kKinds = 4;

// The chest stage numbers kinds and states as the war and the reward service do.
static_assert(CampWarAwardStageRules::AwardState::No == RewardConst::AwardState::No &&
              CampWarAwardStageRules::AwardState::Can == RewardConst::AwardState::Can &&
              CampWarAwardStageRules::AwardState::Had == RewardConst::AwardState::Had);
// The loops here run from 1 to kKinds, so the last kind must equal the count.
static_assert(CampWarAwardStageRules::kKinds == kKinds && A::Score == kKinds);

// Callers get a reference in either case: the manager's own list, or one shared empty list when it
// has none for the kind. They need to test only for emptiness.
const std::vector<int64_t>& titlesOf(int kind) {
    static const std::vector<int64_t> none;
    const std::vector<int64_t>* list = service<CampWarManager>().getAwardTitle(kind);
    return list ? *list : none;
}
// The item depends on the role's current level, so it is looked up on each call and not stored.
// Levels without an entry give nullopt, which hides the discount area and makes the jump button do
// nothing.
std::optional<int64_t> discountTid() {
    const int tier = static_cast<int>(app().modules().get<RoleManager>().getRoleBaseVo().getZhuanShengLevel());
    if (auto tid = CampWarConst::ResultDiscountTid(tier)) {
        return *tid;
    }
    return std::nullopt;
}
// Pops in from 0.1 past the size it settles to.
void popIn(const std::shared_ptr<engine::Widget>& w, double over, double settle) {
    // An earlier pop still running on the widget would go on driving its scale. The two halves
    // take 0.15 seconds each; a sign grows from 0.1 to 0.7 and settles at 0.6.
    TweenLite::killTweenOf(w);
    w->setVisible(true);
    w->setScale(0.1);
    TweenOptions grow;
    grow.scaleX = over;
    grow.scaleY = over;
    grow.ease = Ease::In;
    grow.onComplete = [w, settle](const std::vector<std::any>&) {
        TweenOptions back;
        back.scaleX = settle;
        back.scaleY = settle;
        back.ease = Ease::In;
        TweenLite::to(w, 0.15, std::move(back));
    };
    TweenLite::to(w, 0.15, std::move(grow));
}
void setHeight(const std::shared_ptr<engine::Widget>& w, double h) { w->setSize({w->getSize().width, h}); }

} // namespace

void CampWarAwardTab::configUI() {
    View::configUI();
    mModelArea = getWidget("modelArea");
    StageParams params;
    params.parent = mModelArea;
    params.scene = URLManager::getMapResURL(kStageScene);
    params.showRP = false;
    // The stage numbers kinds and states as the war does (checked above).
    mStage = framework::make<View3DCampWarAwardComponent>(app(), std::move(params),
                                                          [](int kind) { return service<CampWarManager>().getAwardState(kind); });
    for (int kind = 1; kind <= kKinds; ++kind) {
        AwardArea& a = of(kind);
        a.area = getWidget("awardArea" + std::to_string(kind));
        a.area->setVisible(false);
        a.grid = a.area->seek<engine::GridView>("gvAward");
        a.cellTemplate = a.area->seekByName("awardCell");
        // Serves only as the model for the grid's cells, which showAwardInfo passes on with
        // setItemModel.
        a.cellTemplate->setVisible(false);
        a.state = a.area->seek<engine::Label>("txtState");
        a.titleCell = a.area->seekByName("itemAward");
        a.titleName = a.area->seek<engine::Label>("txtAwardName");
        a.left = a.area->seekByName("btnLeft");
        a.right = a.area->seekByName("btnRight");
        a.titlePicture = a.area->seekByName("imgTitle");
        auto sign = getWidget("awardSign" + std::to_string(kind));
        sign->setVisible(false);
        sign->setScale(1);
        // The stage receives this clone, while the layout's own widget stays hidden where it is.
        a.sign = sign->clone();
    }
    const AwardArea& attend = of(A::Attend);
    // updateAttendTip moves both widgets, so their layout positions are kept here as the fixed
    // base for every later shift.
    mAttendGridY = attend.grid->getPositionY();
    mAttendStateY = attend.state->getPositionY();
    mJumpBuyArea = getWidget("jumpBuyArea");
    mDiscountCell = mJumpBuyArea->seekByName("itemCell");
    PropsGrid& cell = PropsGrid::getItem(mDiscountCell);
    cell.setScale(kCellScale);
    cell.setIsShowNumLabel(false);
}

void CampWarAwardTab::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&CampWarAwardTab::onClickModelAreaHandler>(mModelArea, engine::WidgetEvents::Clicked);
    for (int kind = 1; kind <= kKinds; ++kind) {
        const auto& grid = of(kind).grid;
        // The kind is captured because the handler needs it to find the right award list; the
        // event supplies only the item and its index. Leaving needs no kind, as the cell is found
        // from the item alone.
        bindEvent(grid, engine::WidgetEvents::ItemEnter,
                  [this, kind](const engine::WidgetEvent& e) { onPropsItemEnterHandler(kind, e); });
        bindEvent<&CampWarAwardTab::onPropsItemLeaveHandler>(grid, engine::WidgetEvents::ItemLeave);
    }
    bindEvent<&CampWarAwardTab::onClickMvpTitleLeftBtnHandler>(of(A::Mvp).left, engine::WidgetEvents::Clicked);
    bindEvent<&CampWarAwardTab::onClickMvpTitleRightBtnHandler>(of(A::Mvp).right, engine::WidgetEvents::Clicked);
    bindEvent<&CampWarAwardTab::onClickHelpIconHandler>(getWidget("btnHelp"), engine::WidgetEvents::Clicked);
    bindEvent<&CampWarAwardTab::onClickJumpBuyBtnHandler>(mJumpBuyArea->seekByName("btnJumpBuy"),
                                                          engine::WidgetEvents::Clicked);
}

void CampWarAwardTab::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    service<CampWarManager>().addEventListener<&CampWarAwardTab::onAwardInfoHandler>(E::AwardInfo, this);
    service<CampWarManager>().addEventListener<&CampWarAwardTab::onAwardStateChangeHandler>(E::AwardStateChange, this);
}

void CampWarAwardTab::removeAllGlobalEventHandler() {
    View::removeAllGlobalEventHandler();
    // The manager is looked up with find and tested, so unsubscribing is skipped when the module
    // is not there.
    if (auto* m = app().modules().find<CampWarManager>()) {
        m->removeEventListener<&CampWarAwardTab::onAwardInfoHandler>(E::AwardInfo, this);
        m->removeEventListener<&CampWarAwardTab::onAwardStateChangeHandler>(E::AwardStateChange, this);
    }
}

void CampWarAwardTab::active(const ViewArgs& args) {
    View::active(args);
    mStage->active();
    mStage->makeSceneThrough();
    for (int kind = 1; kind <= kKinds; ++kind) {
        AwardArea& a = of(kind);
        a.area->setVisible(false);
        // clearCache drops the signs, so a kind may have none; the other uses of a sign test for
        // this too.
        if (a.sign) {
            mStage->addBoxSignItem(a.sign, kind);
        }
    }
    mMvpIndex = 1;
    // Both listeners are in place before showAwardInfo updates the stage, so a chest that lands or
    // is touched from then on finds its handler.
    mStage->addEventListener<&CampWarAwardTab::onTouchEndModelHandler>(StageEvent::TOUCH_END, this);
    mStage->addEventListener<&CampWarAwardTab::onModelPlayDownCompleteHandler>(StageEvent::PLAY_DOWN_COMPLETE, this);
    showAwardInfo();
}

bool CampWarAwardTab::deactive() {
    for (AwardArea& a : mAreas) {
        a.area->setVisible(false);
        if (a.sign) {
            a.sign->setVisible(false);
        }
    }
    if (mStage) {
        mStage->removeEventListener<&CampWarAwardTab::onTouchEndModelHandler>(StageEvent::TOUCH_END, this);
        mStage->removeEventListener<&CampWarAwardTab::onModelPlayDownCompleteHandler>(StageEvent::PLAY_DOWN_COMPLETE,
                                                                                      this);
        mStage->deactive();
    }
    // Until the next full draw, onAwardStateChangeHandler ignores state changes, because the stage
    // would not yet hold a drawn set of chests.
    mStageUpdated = false;
    return View::deactive();
}

void CampWarAwardTab::clearCache() {
    for (AwardArea& a : mAreas) {
        a.sign.reset();
    }
    View::clearCache();
}

// Runs on activation and again whenever award info arrives. The discount area is refreshed even
// when the info is not loaded; the rest then waits for the AwardInfo event. A kind without data
// gets an empty grid.
void CampWarAwardTab::showAwardInfo() {
    updateDiscountAward();
    CampWarManager& m = service<CampWarManager>();
    if (!m.getAwardInfoLoaded()) {
        return;
    }
    const auto& data = m.getAwardData();
    for (int kind = 1; kind <= kKinds; ++kind) {
        AwardArea& a = of(kind);
        const auto it = data.find(kind);
        a.grid->setItemModel(a.cellTemplate);
        a.grid->setItemCount(it == data.end() ? 0 : it->second.size());
        a.grid->reloadData();
        a.grid->jumpToTop();
        if (kind == A::Attend) {
            updateAttendTip();
        } else if (kind == A::Mvp) {
            mMvpIndex = 1;
            // Used as a plain redraw: from index 1 the handler computes max(1, 0) = 1, so the
            // index stays and the title and both arrows are brought up to date.
            onClickMvpTitleLeftBtnHandler();
        } else if (kind == A::Rank) {
            // A missing rank is treated as 0 and so selects the pictures whose names end in 0.
            const std::string rank = std::to_string(m.getAwardRank().value_or(0));
            if (auto pic = std::dynamic_pointer_cast<engine::Picture>(a.titlePicture)) {
                pic->loadTexture("campWar_Award_AwardTitle" + rank + ".png");
            }
            if (auto pic = std::dynamic_pointer_cast<engine::Picture>(a.sign)) {
                pic->loadTexture("campWar_Award_AwardSign" + rank + ".png");
            }
        }
        updateStateLabel(kind);
    }
    // The chests drop in only at the first full draw after the war cleared the flag.
    mStage->update({.canPlayDown = !m.getPlayAwardBoxHasDown()});
    // Set after the update has read the flag, so later draws pass canPlayDown as false.
    m.setPlayAwardBoxHasDown(true);
    // From here on, single state changes may be applied to the stage.
    mStageUpdated = true;
}

// Only the claimed and the not-earned state have a text. For a claimable kind the label is left
// alone, since touching that chest claims the award and does not open the area.
void CampWarAwardTab::updateStateLabel(int kind) {
    const std::optional<int> state = service<CampWarManager>().getAwardState(kind);
    AwardArea& a = of(kind);
    if (state == RewardConst::AwardState::Had) {
        a.state->setText(LanguageUtil::getLanguage(kHadText));
        a.state->setTextColor(Color::convertToColor(kHadColour));
    } else if (state == RewardConst::AwardState::No) {
        a.state->setText(LanguageUtil::getLanguage(kNoText));
        a.state->setTextColor(Color::convertToColor(kNoColour));
    }
}

// The area needs both a discount for the rank and an item for the role's level. A discount exists
// only when there is a rank, which is why the rank can be read without a further test below.
void CampWarAwardTab::updateDiscountAward() {
    const std::optional<int> rank = service<CampWarManager>().getAwardRank();
    const std::optional<int> discount = rank ? CampWarConst::ResultDiscount(*rank) : std::nullopt;
    const std::optional<int64_t> tid = discountTid();
    mJumpBuyArea->setVisible(discount && tid);
    if (!discount || !tid) {
        return;
    }
    PropsGrid::getItem(mDiscountCell).setDataByPropsBaseVo(app().modules().get<PropsManager>().getPropsBaseVoByTid(*tid));
    mJumpBuyArea->seek<engine::Label>("labRank")->setText(std::to_string(*rank));
    mJumpBuyArea->seek<engine::Label>("labDiscount")->setText(std::to_string(*discount));
}

// Switches the area between its form with a title row and its shorter form without one. It is
// called again when the state of this kind changes, so everything it sets is set in both
// directions.
void CampWarAwardTab::updateAttendTip() {
    AwardArea& a = of(A::Attend);
    const std::vector<int64_t>& titles = titlesOf(A::Attend);
    const bool titled = !titles.empty();
    const double height = titled ? kTitledHeight : kPlainHeight;
    setHeight(a.area, height);
    setHeight(a.area->seekByName("imgBg"), height);
    for (const char* part : {"imgDecor1", "imgDecor2"}) {
        a.area->seekByName(part)->setVisible(titled);
    }
    a.titleCell->setVisible(titled);
    a.titleName->setVisible(titled);
    // Without a title the grid and the label move by 295 - 165 = 130. The shift is taken from the
    // stored layout y, so repeated calls do not add up: a layout y of 200 gives 70 each time.
    const double lift = titled ? 0 : kTitleRow;
    a.grid->setPosition({a.grid->getPositionX(), mAttendGridY - lift});
    a.state->setPosition({a.state->getPositionX(), mAttendStateY - lift});
    if (titled) {
        updateAttachTitle(titles.front());
    }
}

void CampWarAwardTab::drawTitle(AwardArea& a, int64_t tid) {
    const PropsBaseVo* vo = app().modules().get<PropsManager>().getPropsBaseVoByTid(tid);
    PropsGrid& cell = PropsGrid::getItem(a.titleCell);
    cell.setScale(kCellScale);
    cell.setDataByPropsBaseVo(vo);
    cell.setIsShowNumLabel(false);
    // An unknown item clears the name, so the previous title's text does not remain; the colour is
    // then left unchanged.
    a.titleName->setText(vo ? std::string(vo->getName()) : std::string());
    if (vo) {
        a.titleName->setTextColor(Color::getPropsColor(vo->getColor()));
    }
}

void CampWarAwardTab::updateAttachTitle(int64_t tid) { drawTitle(of(A::Attend), tid); }

void CampWarAwardTab::updateMvpTitle() {
    AwardArea& a = of(A::Mvp);
    const std::vector<int64_t>& titles = titlesOf(A::Mvp);
    // No MVP title: nothing to show and no index to read.
    a.titleCell->setVisible(!titles.empty());
    a.titleName->setVisible(!titles.empty());
    if (!titles.empty()) {
        // mMvpIndex counts from 1 and the list from 0, so index 1 reads the first entry.
        drawTitle(a, titles.at(static_cast<size_t>(mMvpIndex - 1)));
    }
}

// With three titles, index 3 greys the right arrow and index 1 the left one. With one title or
// none, both are grey.
void CampWarAwardTab::updateTitleDirectionBtnState() {
    AwardArea& a = of(A::Mvp);
    const int count = static_cast<int>(titlesOf(A::Mvp).size());
    a.right->setGrey(mMvpIndex >= count);
    a.left->setGrey(mMvpIndex <= 1);
}

void CampWarAwardTab::onClickMvpTitleLeftBtnHandler() {
    mMvpIndex = std::max(1, mMvpIndex - 1);
    updateMvpTitle();
    updateTitleDirectionBtnState();
}

void CampWarAwardTab::onClickMvpTitleRightBtnHandler() {
    const int count = static_cast<int>(titlesOf(A::Mvp).size());
    // The upper limit is applied first and the lower one last, so an empty list gives min(0, 2) =
    // 0 and then 1. With three titles at index 3, min(3, 4) keeps 3. The index therefore never
    // falls below 1.
    mMvpIndex = std::max(1, std::min(count, mMvpIndex + 1));
    updateMvpTitle();
    updateTitleDirectionBtnState();
}

void CampWarAwardTab::onAwardInfoHandler() { showAwardInfo(); }

void CampWarAwardTab::onAwardStateChangeHandler(const std::vector<int>& kinds) {
    // Before the first full draw nothing is lost by returning, since showAwardInfo reads the
    // current states itself.
    if (!mStageUpdated || !mStage->isActived()) {
        return;
    }
    for (int kind : kinds) {
        // of() throws for an index outside the array, so foreign kinds are skipped first.
        if (kind < 1 || kind > kKinds) {
            continue;
        }
        mStage->updateModelState(kind, service<CampWarManager>().getAwardState(kind));
        // updateStateLabel below sets the colour again for claimed and not-earned kinds, so this
        // one lasts only for the remaining states.
        of(kind).state->setTextColor(Color::convertToColor(kHadColour));
        if (kind == A::Attend) {
            updateAttendTip();
        }
        updateStateLabel(kind);
    }
}

void CampWarAwardTab::onClickJumpBuyBtnHandler() {
    // Looked up afresh at the click, because the role's level may have changed since the area was
    // drawn.
    const std::optional<int64_t> tid = discountTid();
    if (!tid) {
        return;
    }
    TablePtr params = DynTable::make();
    params->set("tid", *tid);
    app().modules().get<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::CampScoreShop, params);
}

void CampWarAwardTab::onClickHelpIconHandler() {
    TipsHelper::showTips(TipsConst::TipsType::HelpTipsView, getWidget("btnHelp"), {LanguageUtil::getLanguage(kHelpText)});
}

void CampWarAwardTab::onPropsItemEnterHandler(int kind, const engine::WidgetEvent& e) {
    const auto& data = service<CampWarManager>().getAwardData();
    const auto it = data.find(kind);
    // The index is checked against the current data, which can differ from what the grid was
    // counted with. The negative test comes before the cast to an unsigned type, where -1 would
    // turn into a huge number.
    if (!e.item || it == data.end() || e.index < 0 || static_cast<size_t>(e.index) >= it->second.size()) {
        return;
    }
    PropsGrid& cell = PropsGrid::getItem(e.item);
    cell.setScale(kCellScale);
    cell.setDataByPropsVo(it->second[static_cast<size_t>(e.index)], TipsConst::PropsTipsSource::JustLook);
}

void CampWarAwardTab::onPropsItemLeaveHandler(const engine::WidgetEvent& e) {
    if (e.item) {
        // An item may have no cell attached, and then there is nothing to put back.
        if (PropsGrid* cell = PropsGrid::findItem(*e.item)) {
            cell->cache();
        }
    }
}

void CampWarAwardTab::onClickModelAreaHandler(const engine::WidgetEvent& e) {
    const engine::Vector2 local = mModelArea->convertFromScreen(e.point);
    const double scale = app().game().getUIScale();
    // The point is first made local to the model area and then multiplied by the UI scale: local
    // (100, 50) at scale 2 is cast at (200, 100).
    mStage->rayCastSingleAlliance(local.x * scale, local.y * scale);
}

void CampWarAwardTab::onModelPlayDownCompleteHandler(int kind) {
    if (kind < 1 || kind > kKinds || !of(kind).sign) {
        return;
    }
    // Settles at 0.6, the same scale that onTouchEndModelHandler restores.
    popIn(of(kind).sign, 0.7, 0.6);
}

void CampWarAwardTab::onTouchEndModelHandler(const std::optional<ChestTouch>& touch) {
    for (AwardArea& a : mAreas) {
        // A pop still running would go on scaling a hidden area, or pull a sign away from the 0.6
        // set here.
        TweenLite::killTweenOf(a.area);
        a.area->setVisible(false);
        if (a.sign) {
            TweenLite::killTweenOf(a.sign);
            a.sign->setVisible(true);
            a.sign->setScale(0.6);
        }
    }
    // A touch that hit no chest ends here, having only closed what was open.
    if (!touch || touch->type < 1 || touch->type > kKinds) {
        return;
    }
    // Only the request is sent. The chest and its label change later, when the manager reports the
    // new state.
    if (service<CampWarManager>().getAwardState(touch->type) == RewardConst::AwardState::Can) {
        app().globalEvents().dispatchEvent(Event::REQ_CAMP_WAR_GET_AWARD, touch->type);
        return;
    }
    AwardArea& a = of(touch->type);
    popIn(a.area, 1.1, 1.0);
    // The area is placed its own height less in y than the reported point: y 500 with a height of
    // 295 gives 205, and with the short form's 165 it gives 335. The result is then converted into
    // the parent's coordinates.
    const engine::Vector2 screen{touch->pos.x, touch->pos.y - a.area->getSize().height};
    a.area->setPosition(a.area->getParent() ? a.area->getParent()->convertFromScreen(screen) : screen);
    if (a.sign) {
        // The sign gives way to the open area; the next touch shows it again.
        a.sign->setVisible(false);
    }
}
