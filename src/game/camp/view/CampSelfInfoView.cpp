/*
 * Shows the player's faction page: the faction block, the member list, and a panel that switches
 * between armour and territory privileges. Opening it resets the paging and sort state, sends the
 * requests and draws what the managers already hold; their change events then redraw the part
 * concerned. Members arrive in pages that CampManager stores, and mShownMembers is the joined copy
 * the rows read. Scrolling asks for the next page, while a new sort order discards the stored
 * pages and begins at page 1. Every listener added on opening has to be removed by its
 * counterpart.
 */
#include "game/camp/view/CampSelfInfoView.h"

#include <cmath>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "core/utils/StringUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichLabel.h"
#include "game/camp/CampEvents.h"
#include "game/camp/model/CampManager.h"
#include "game/campHall/model/CampHallConst.h"
#include "game/campHall/model/CampHallManager.h"
#include "game/campHall/model/vo/CampStepVo.h"
#include "game/campHall/view/CampStepLabel.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/campLand/model/vo/PostProfitVo.h"
#include "game/common/ThingTipIcon.h"
#include "game/growArmor/GrowArmorManager.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/moduleOpen/model/vo/ModuleOpenVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/URLManager.h"
#include "game/tip/RoleMenuTipsConst.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"
#include "game/tip/model/vo/RoleMenuTipsVo.h"

namespace {
namespace F = ModuleOpenConst::FunctionId;
namespace MemberSort = CampConst::MemeberSortStatus;
namespace WE = engine::WidgetEvents;

GrowArmorManager& armor() { return app().modules().get<GrowArmorManager>(); }
bool isOpen(int64_t function) { return app().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(function); }
std::string lang(int64_t id) { return LanguageUtil::getLanguage(id); }
std::string levelText(int64_t level) { return std::to_string(level) + lang(CampSelfInfoView::kLevelText); }
// The empty-state line: the icon, then the text.
std::string emptyText(const std::string& text) {
    return std::string("<img src='") + CampSelfInfoView::kEmptyIcon + "'/>" + text;
}

// Every row leaves and the grid's first rows enter once each, from the top.
void refillFromTop(engine::GridView& grid, size_t count) {
    // Passing through 0 makes the rows enter again even when the new count equals the old one, and
    // entering is what fills them.
    grid.setItemCount(0);
    grid.jumpToTop();
    grid.setItemCount(count);
}

constexpr double kBadgeInset = 10;
constexpr double kLandScrollDeceleration = 1;
constexpr double kLandAutoScrollSpeed = 7;
} // namespace

void CampSelfInfoView::configUI() {
    BaseFullScreenViewT::configUI();
    mImgViewTitle->setVisible(false);
    mBtnQs->setVisible(false);
    getWidget("wtTemplate")->setVisible(false);
    setBg(kBg);
    setBgIsShow(true);

    mGvMember = getWidget<engine::GridView>("gvMember");
    engine::Widget::Ptr memberRow = getWidget("memberItem");
    memberRow->setVisible(false);
    mGvMember->setItemModel(memberRow);
    // Rows are filled on the grid's own notices, which must not be dropped while input is off.
    mMemberEnter = mGvMember->connect(WE::ItemEnter, [this](const engine::WidgetEvent& e) {
        onMemberEnter(static_cast<size_t>(e.index), e.item);
    });

    mGvLand = getWidget<engine::GridView>("gvLand");
    engine::Widget::Ptr landRow = getWidget("landItem");
    landRow->setVisible(false);
    mGvLand->setItemModel(landRow);
    // A long glide, and a slow run to the bottom that shows the rows passing.
    mGvLand->setDecelerationRate(kLandScrollDeceleration);
    mGvLand->setAutoScrollSpeed(kLandAutoScrollSpeed);
    mLandEnter = mGvLand->connect(WE::ItemEnter, [this](const engine::WidgetEvent& e) {
        onPrivilegeEnter(static_cast<size_t>(e.index), e.item);
    });

    // Once per window object: the territory summary behind the count.
    if (CampLandManager* land = app().modules().find<CampLandManager>()) {
        land->dispatchEvent(CampLandManager::LocalEvent::CS_STATION_PROGRESS);
    }
}

void CampSelfInfoView::bindAllEvents() {
    BaseFullScreenViewT::bindAllEvents();
    bindEvent(getWidget("btnNotice"), WE::Clicked, [](const engine::WidgetEvent&) {
        app().globalEvents().dispatchEvent(Event::CAMP_OPEN_EDIT_NOTICE_VIEW);
    });
    bindEvent(getWidget("btnLevelUp"), WE::Clicked, [](const engine::WidgetEvent&) {
        app().modules().get<CampHallManager>().dispatchEvent(CampHallManager::LocalEvent::OPEN_LEVELUP_PROPS_VIEW);
    });
    for (const SortHeader& header : kSortHeaders) {
        // The reference captured is to the element of kSortHeaders itself, so that table has to
        // outlive the click handlers.
        bindEvent(getWidget(header.button), WE::Clicked,
                  [this, &header](const engine::WidgetEvent&) { onSortHeader(header); });
    }
    bindEvent(getWidget("cbArmor"), WE::Clicked, [this](const engine::WidgetEvent&) { showArmorPanel(); });
    bindEvent(getWidget("cbLand"), WE::Clicked, [this](const engine::WidgetEvent&) { showLandPanel(); });
    bindEvent(getWidget("btnGoArmor"), WE::Clicked,
              [](const engine::WidgetEvent&) { app().modules().get<OpenLinkUtil>().open(F::GrowArmor); });
    bindEvent(getWidget("btnArmorHelp"), WE::Clicked, [this](const engine::WidgetEvent&) {
        TipsHelper::showTips(TipsConst::TipsType::HelpTipsView, getWidget("btnArmorHelp"),
                             std::vector<std::string>{lang(kArmorHelpText)});
    });
}

void CampSelfInfoView::active(const ViewArgs& args) {
    BaseFullScreenViewT::active(args);
    // Must come before the requests, which send mSortState and mCurPage: each opening asks for
    // page 1 in the default order.
    resetState();
    app().globalEvents().dispatchEvent(Event::CAMP_REQ_MEMBER_INFO);
    app().globalEvents().dispatchEvent(Event::CAMP_REQ_MEMBER_LIST, mSortState, mCurPage);
    updateCampInfo();
    updateLandCount();
    // The chosen tab is remembered by the check box alone; resetState does not touch it, so the
    // panel left last comes back.
    if (getWidget<engine::CheckBox>("cbArmor")->isSelected()) {
        showArmorPanel();
    } else {
        showLandPanel();
    }
    updateSortArrows();
    getWidget("wtLandCount")->setVisible(isOpen(F::ForceLand));
    // FLAG_VALUE_CHANGE reports changes only, so the flag's present value has to be read once on
    // opening.
    updateRedPoint();
}

bool CampSelfInfoView::deactive() {
    const bool was = BaseFullScreenViewT::deactive();
    resetState();
    // The stored pages go with the window, so the next opening does not mix old pages into its
    // list.
    service<CampManager>().clearMemberDic();
    return was;
}

// Run on opening and on closing. An unset mShownMembers keeps entering rows untouched until page 1
// has come, and the cleared mLandRequested lets the next opening ask for the privileges again.
void CampSelfInfoView::resetState() {
    mCurPage = 1;
    mLastPage = 1;
    mSortState = MemberSort::Default;
    mMemberTotal = 0;
    mShownMembers.reset();
    mLandRequested = false;
}

void CampSelfInfoView::addAllGlobalEventHandler() {
    BaseFullScreenViewT::addAllGlobalEventHandler();
    using E = CampManager::LocalEvent;
    CampManager& c = service<CampManager>();
    c.addEventListener<&CampSelfInfoView::onMemberListUpdate>(E::CAMP_MEMBER_LIST_UPDATE, this);
    c.addEventListener<&CampSelfInfoView::onCampInfoUpdate>(E::CAMP_INFO_UPDATE, this);
    c.addEventListener<&CampSelfInfoView::updateLandPanel>(E::LAND_PRIVILEGE_CHANGE, this);
    c.addEventListener<&CampSelfInfoView::onFlagValueChange>(E::FLAG_VALUE_CHANGE, this);
    // Optional here as well; without the module the count stays at 0.
    if (CampLandManager* land = app().modules().find<CampLandManager>()) {
        land->addEventListener<&CampSelfInfoView::updateLandCount>(CampLandManager::LocalEvent::STATION_PROGRESS_CHANGE,
                                                                   this);
    }
    // The red point event doubles as the sign that the armour's chance to level up may have
    // changed, so just the limit line is redrawn.
    armor().addEventListener<&CampSelfInfoView::updateArmorLimit>(GrowArmorManager::LocalEvent::UPDATE_RED_POINT, this);
}

// Looks each manager up separately, since any of them may be gone during teardown. A listener
// added above needs its entry here with the same method and event.
void CampSelfInfoView::removeAllGlobalEventHandler() {
    ModulesDefine& m = app().modules();
    if (auto* c = m.find<CampManager>()) {
        using E = CampManager::LocalEvent;
        c->removeEventListener<&CampSelfInfoView::onMemberListUpdate>(E::CAMP_MEMBER_LIST_UPDATE, this);
        c->removeEventListener<&CampSelfInfoView::onCampInfoUpdate>(E::CAMP_INFO_UPDATE, this);
        c->removeEventListener<&CampSelfInfoView::updateLandPanel>(E::LAND_PRIVILEGE_CHANGE, this);
        c->removeEventListener<&CampSelfInfoView::onFlagValueChange>(E::FLAG_VALUE_CHANGE, this);
    }
    if (auto* land = m.find<CampLandManager>()) {
        land->removeEventListener<&CampSelfInfoView::updateLandCount>(
            CampLandManager::LocalEvent::STATION_PROGRESS_CHANGE, this);
    }
    if (auto* a = m.find<GrowArmorManager>()) {
        a->removeEventListener<&CampSelfInfoView::updateArmorLimit>(GrowArmorManager::LocalEvent::UPDATE_RED_POINT,
                                                                    this);
    }
    BaseFullScreenViewT::removeAllGlobalEventHandler();
}

// --- faction block ---

void CampSelfInfoView::onCampInfoUpdate() { updateCampInfo(); }

void CampSelfInfoView::updateCampInfo() {
    const CampInfoVo* info = service<CampManager>().getCampInfoVo();
    // Until the faction record is there, its widgets stay as they are; the rank and the armour
    // panel below are still brought up to date.
    if (info != nullptr) {
        const std::string id = std::to_string(info->getCamp());
        getWidget<engine::Picture>("imgCampIcon")->loadTexture(URLManager::getCampIcon(id));
        getWidget<engine::Picture>("imgCampName")->loadTexture(URLManager::getCampNameIcon(id));
        getWidget<engine::Label>("labCampLv")->setText(levelText(info->getLevel()));
        // The top level's row gives no upgrade experience: the bar stands full and the figures
        // show the row's value as given, 0 without a row.
        const CampUpgradeCfgVo* row = service<CampManager>().getCampUpgradeCfgVo(info->getLevel());
        // With 300 experience and a row asking for 1000 the label reads "300/1000"; without a row
        // it reads "300/0".
        const int64_t need = row ? row->getUpgradeExp() : 0;
        getWidget<engine::Label>("labExp")->setText(std::to_string(info->getCurExp()) + "/" + std::to_string(need));
        getWidget<engine::ProgressBar>("pbExp")->setPercent(CampHallConst::expPercent(info->getCurExp(), need));
        getWidget<engine::Label>("labNotice")->setText(info->getNotice());
        // Exactly one of the level-up button and the top-level mark is visible.
        const bool below = service<CampManager>().getCampMaxLevel() > info->getLevel();
        getWidget("btnLevelUp")->setVisible(below);
        getWidget("imgMaxLevel")->setVisible(!below);
    }
    CampHallManager& hall = app().modules().get<CampHallManager>();
    auto rank = getWidget<engine::Label>("labMyStep");
    if (const CampStepVo* vo = hall.getStepCfgInfo(hall.getStep())) {
        CampStepLabel::setName(*rank, *vo);
    } else {
        rank->setText(std::string());
    }
    // The armour texts depend on the faction's level, but a hidden panel can wait, because
    // showArmorPanel refreshes it when it is opened.
    if (getWidget("wtArmor")->isVisible()) {
        updateArmorPanel();
    }
}

void CampSelfInfoView::updateLandCount() {
    const CampLandManager* land = app().modules().find<CampLandManager>();
    const auto* progress = land ? &land->getProgressInfo() : nullptr;
    // Both a missing module and a summary that has not come yet count as 0.
    const int64_t count = progress && *progress ? (*progress)->landCount : 0;
    getWidget<engine::Label>("labLandCount")->setText(std::to_string(count));
}

// --- members ---

void CampSelfInfoView::onMemberListUpdate() {
    const CampInfoVo* info = service<CampManager>().getCampInfoVo();
    const int64_t count = info ? info->getMemberNum() : 0;
    getWidget<engine::Label>("labMemberNum")->setText(lang(kMemberNumText) + std::to_string(count));
    // Replies can cross when the player scrolls fast, and a reply names no page: the shown
    // list is rebuilt from the stored pages 1, 2, ... in order, up to the first one missing.
    if (service<CampManager>().getMemberList(1) == nullptr) {
        return;
    }
    std::vector<CampMemberVo> shown;
    // If pages 1 and 3 are stored but 2 is not, page 1 alone is shown; page 3 joins once 2
    // arrives. Without this stop, its members would stand at the wrong indices.
    for (int page = 1; const std::vector<CampMemberVo>* list = service<CampManager>().getMemberList(page); ++page) {
        shown.insert(shown.end(), list->begin(), list->end());
    }
    mShownMembers = std::move(shown);
    // The first page of an opening or a new order, or a changed member count, makes the old rows
    // worthless, so the grid starts again from the top. Later pages skip this and leave the scroll
    // position alone.
    if (mCurPage == 1 || mMemberTotal != count) {
        mMemberTotal = static_cast<int>(count);
        // Rounds up to whole pages: if a page held 20, 41 members would give (41 + 19) / 20 = 3,
        // and 40 would give 2.
        mLastPage = static_cast<int>((count + CampConst::EACH_PAGE_NUM - 1) / CampConst::EACH_PAGE_NUM);
        // The grid is sized for all members, not for those loaded, so it can be scrolled ahead;
        // fillMember leaves the rows without data blank.
        refillFromTop(*mGvMember, static_cast<size_t>(mMemberTotal));
        return;
    }
    // Rows in view whose page came since they entered.
    for (size_t index : mGvMember->getVisibleIndices()) {
        if (engine::Widget::Ptr row = mGvMember->getCell(index)) {
            fillMember(index, row);
        }
    }
}

void CampSelfInfoView::onMemberEnter(size_t index, const std::shared_ptr<engine::Widget>& row) {
    if (!mShownMembers) {
        return;
    }
    fillMember(index, row);
    // Ahead of need: row 10 x p asks for page p + 1.
    const int i = static_cast<int>(index) + 1;
    // The row at index 19 gives i = 20 and looks for page 3. The page then requested is the next
    // mCurPage, so pages are asked for one after another even when the player jumps ahead, and
    // none beyond mLastPage.
    if (mCurPage < mLastPage && i % kHalfPage == 0 && service<CampManager>().getMemberList(i / kHalfPage + 1) == nullptr) {
        ++mCurPage;
        app().globalEvents().dispatchEvent(Event::CAMP_REQ_MEMBER_LIST, mSortState, mCurPage);
    }
}

void CampSelfInfoView::fillMember(size_t index, const std::shared_ptr<engine::Widget>& row) {
    row->seekByName("imgStripe")->setVisible(index % 2 == 0);
    // The order must match texts below, as the loop pairs the two arrays by position.
    const char* labels[] = {"labName", "labExp", "labLevel", "labStep", "labFight"};
    // The row may still carry the click of the member it showed before, which a blank row must not
    // keep.
    unbindEvent(row, WE::Clicked);
    if (!mShownMembers || index >= mShownMembers->size()) {
        // Its page has not come yet.
        for (const char* name : labels) {
            row->seek<engine::Label>(name)->setText(std::string());
        }
        return;
    }
    const CampMemberVo& m = (*mShownMembers)[index];
    const bool own = m.getPlayerId() == app().modules().get<RoleManager>().getRoleBaseVo().getID();
    const std::string texts[] = {
        m.getName(),
        std::to_string(m.getExp()),
        levelText(m.getLevel()),
        app().modules().get<CampHallManager>().getStepName(m.getKnighthood()),
        ExtendString::convertNumberUnit(static_cast<double>(m.getFight()), 1),
    };
    for (size_t k = 0; k < std::size(labels); ++k) {
        auto label = row->seek<engine::Label>(labels[k]);
        label->setText(texts[k]);
        // Set on each fill, because a reused row may have had the colour of the player's own
        // entry.
        Color::setLabelColor(*label, own ? kOwnColour : kOtherColour);
    }
    bindEvent(row, WE::Clicked, [this, index](const engine::WidgetEvent&) { onMemberTap(index); });
}

void CampSelfInfoView::onMemberTap(size_t index) {
    // The click holds an index, and the list may have been rebuilt or cleared since the row was
    // filled.
    if (!mShownMembers || index >= mShownMembers->size()) {
        return;
    }
    const CampMemberVo& m = (*mShownMembers)[index];
    // The own row gets a message instead of the menu, which is meant for other players.
    if (m.getPlayerId() == app().modules().get<RoleManager>().getRoleBaseVo().getID()) {
        app().modules().get<Message>().show(lang(kOwnRowText));
        return;
    }
    // The grid may no longer hold a cell for this index; the menu is then opened without an
    // anchor.
    engine::Widget::Ptr row = mGvMember->getCell(index);
    RoleMenuTipsVo vo;
    vo.isShowSkillArea = false;
    vo.module = RoleMenuTipsConst::Module::Friend;
    vo.playerId = m.getPlayerId();
    TipsHelper::showTips(TipsConst::TipsType::RoleMenu, row ? row->seekByName("labFight") : nullptr, vo);
}

void CampSelfInfoView::onSortHeader(const SortHeader& header) {
    // A press on a column already in its first order switches to the second; from the second, or
    // from another column, it goes to the first.
    mSortState = mSortState == header.first ? header.second : header.first;
    updateSortArrows();
    // Back to 1 so that onMemberListUpdate treats the next reply as a new list and refills from
    // the top.
    mCurPage = 1;
    // The pages of the old order go before the new order is asked for, so that no reply of the
    // new order is dropped; the shown list stays until page 1 of the new order arrives.
    service<CampManager>().clearMemberDic();
    app().globalEvents().dispatchEvent(Event::CAMP_REQ_MEMBER_LIST, mSortState, mCurPage);
}

void CampSelfInfoView::updateSortArrows() {
    for (const SortHeader& header : kSortHeaders) {
        getWidget<engine::Picture>(header.arrow)
            ->loadTexture(mSortState == header.first ? kArrowDownImage : kArrowImage);
    }
}

// --- function panels ---

void CampSelfInfoView::selectPanel(bool armorPanel) {
    auto cbArmor = getWidget<engine::CheckBox>("cbArmor");
    auto cbLand = getWidget<engine::CheckBox>("cbLand");
    cbArmor->setSelected(armorPanel);
    cbLand->setSelected(!armorPanel);
    getWidget("wtArmor")->setVisible(armorPanel);
    getWidget("wtLand")->setVisible(!armorPanel);
}

void CampSelfInfoView::showArmorPanel() {
    selectPanel(true);
    updateArmorPanel();
}

void CampSelfInfoView::updateArmorPanel() {
    engine::Widget::Ptr empty = getWidget("wtArmorEmpty");
    engine::Widget::Ptr details = getWidget("wtArmorInfo");
    // A locked function shows the level that opens it, or 0 if it has no config entry, and none of
    // the armour data is read.
    if (!isOpen(F::GrowArmor)) {
        const ModuleOpenVo* cfg = app().modules().get<ModuleOpenManager>().getModuleOpenTidCfgDic(F::GrowArmor);
        empty->setVisible(true);
        details->setVisible(false);
        getWidget<engine::RichLabel>("rlblArmorEmpty")
            ->setText(emptyText(LanguageUtil::getLanguage(kArmorLockedText, cfg ? cfg->getOpenLevel() : 0)));
        return;
    }
    empty->setVisible(false);
    details->setVisible(true);
    const GrowArmorManager& a = armor();
    const int64_t lv = a.getLv();
    getWidget<engine::RichLabel>("rlblSkill")
        ->setText(a.getMainSkillDec(lv, std::llround(a.getLastTime()), std::llround(a.getCdTime())));
    getWidget<engine::Label>("labArmorLv")->setText(levelText(lv));
    // The next-skill line draws on two records: the armour level needed comes from the next one,
    // the description from the present one. Without a next record the line is empty; without a
    // present one it shows the level alone.
    const GrowArmorManager::MainSkillVo* now = a.getLvSkillBaseVoByLv(lv);
    const GrowArmorManager::MainSkillVo* next = a.getNextLvSkillBaseVoByLv(lv);
    getWidget<engine::RichLabel>("rlblNextSkill")
        ->setText(next ? levelText(next->getNeedArmorLv()) + " " + std::string(now ? now->getNextDec() : "")
                       : std::string());
    // Hidden as soon as the armour reaches its own top level or the faction's, whichever is lower.
    getWidget("wtNextSkill")->setVisible(lv < a.getMaxLv() && lv < service<CampManager>().getCampMaxLevel());
    updateArmorLimit();
}

void CampSelfInfoView::updateArmorLimit() {
    const GrowArmorManager& a = armor();
    const int64_t lv = a.getLv();
    std::string text;
    // The order matters: a possible level-up wins, then the top level is reported, and what
    // remains is taken as waiting for the faction.
    if (a.getIsCanLvUp()) {
        text = lang(kArmorCanLvUpText);
    } else if (lv >= a.getMaxLv() || lv >= service<CampManager>().getCampMaxLevel()) {
        text = lang(kArmorMaxText);
    } else {
        const CampInfoVo* info = service<CampManager>().getCampInfoVo();
        // At faction level 4 the text asks for level 5; without a faction record it asks for level
        // 1.
        text = LanguageUtil::getLanguage(kArmorNeedCampText, (info ? info->getLevel() : 0) + 1);
    }
    getWidget<engine::Label>("labArmorLimit")->setText(text);
}

void CampSelfInfoView::showLandPanel() {
    selectPanel(false);
    // Asked for once per opening, however often the tab is pressed. The panel is drawn from the
    // stored list right away and again when LAND_PRIVILEGE_CHANGE arrives.
    if (!mLandRequested) {
        mLandRequested = true;
        service<CampManager>().dispatchEvent(CampManager::LocalEvent::CS_LAND_PRIVILEGE);
    }
    updateLandPanel();
}

void CampSelfInfoView::updateLandPanel() {
    const std::vector<int64_t>& list = service<CampManager>().getLandPrivilegeList();
    engine::Widget::Ptr empty = getWidget("wtLandEmpty");
    const bool open = isOpen(F::ForceLand);
    // The empty state has two causes with a text of their own: the function is still locked, or it
    // is open but there is no privilege yet.
    if (open && !list.empty()) {
        empty->setVisible(false);
        mGvLand->setVisible(true);
        refillFromTop(*mGvLand, list.size());
        // Has to follow the refill, because the furthest offset depends on the number of rows. The
        // horizontal offset stays as it is.
        mGvLand->scrollTo({mGvLand->getScrollOffset().x, mGvLand->getMaxScrollOffset().y}, true);
        return;
    }
    mGvLand->setVisible(false);
    empty->setVisible(true);
    getWidget<engine::RichLabel>("rlblLandEmpty")->setText(emptyText(lang(open ? kNoPrivilegeText : kLandLockedText)));
}

void CampSelfInfoView::onPrivilegeEnter(size_t index, const std::shared_ptr<engine::Widget>& row) {
    const std::vector<int64_t>& list = service<CampManager>().getLandPrivilegeList();
    // The list is read afresh from the manager, so it may be shorter than when the grid was given
    // its count.
    if (index >= list.size()) {
        return;
    }
    const int64_t id = list[index];
    CampLandManager* land = app().modules().find<CampLandManager>();
    // A missing module and an unknown id both end up as null and are treated alike.
    const PostProfitVo* vo = land ? land->getProfitVo(id) : nullptr;
    auto desc = row->seek<engine::RichLabel>("rlblDesc");
    auto iconPicture = row->seek<engine::Picture>("imgIcon");
    auto namePicture = row->seek<engine::Picture>("imgName");
    iconPicture->setVisible(vo != nullptr);
    namePicture->setVisible(vo != nullptr);
    if (vo == nullptr) {
        // A reused row shows nothing of the privilege it showed before.
        desc->setText(std::string());
        log_error("faction page: a territory privilege without a record", id);
        return;
    }
    const std::string icon = std::to_string(vo->getIcon());
    desc->setText(vo->getDesc().value_or(std::string()));
    iconPicture->loadTexture(URLManager::getLandProfitIcon(icon));
    namePicture->loadTexture(URLManager::getLandProfitNameIcon(icon));
}

// --- red point ---

void CampSelfInfoView::onFlagValueChange(const std::optional<CampConst::FlagKey>& key) {
    // An event without a key does not equal Hall and is ignored, as are the other flags.
    if (key == CampConst::FlagKey::Hall) {
        updateRedPoint();
    }
}

void CampSelfInfoView::updateRedPoint() {
    engine::Widget::Ptr button = getWidget("btnLevelUp");
    if (service<CampManager>().getFlagValue(CampConst::FlagKey::Hall)) {
        // Placed from the button's right edge: at a width of 120 the badge gets x = 110 and y =
        // 10.
        ThingTipIcon::show(button, button->getSize().width - kBadgeInset, kBadgeInset);
    } else {
        ThingTipIcon::hide(button);
    }
}
