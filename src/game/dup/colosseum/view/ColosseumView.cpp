/*
 * Runs the colosseum tab around two selections, the tier in mSelectLeft and the boss item in
 * mSelectBoss, from which the carousel, the star rows, the tries and the enter request are
 * derived. configUI clones the widgets from hidden templates, bindAllEvents ties input to them,
 * and active then picks a tier and a boss through autoSelect. Taps, arrows and swipes end in
 * selectLeftItem and setSelectBossItem, which ignore an item that is already selected. When both
 * change, the tier must come first, because updateMidBossList gives the boss items their floors
 * and the star rows read the floor from the selected boss item. Progress and tries come from
 * ColosseumManager, role levels from RoleManager, and the view keeps only borrowed floor pointers.
 */
#include "game/dup/colosseum/view/ColosseumView.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/dup/colosseum/ColosseumConst.h"
#include "game/dup/colosseum/ColosseumEvents.h"
#include "game/dup/colosseum/model/ColosseumManager.h"
#include "game/dup/model/TowerConst.h"
#include "game/dup/view/TowerMainView.h"
#include "game/duplicate/DupEvents.h"
#include "game/duplicate/consts/DupConst.h"
#include "game/guide/GuideConst.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/Guide.h"
#include "game/message/Message.h"
#include "game/role/model/RoleManager.h"
#include "game/role/model/vo/RoleBaseVo.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/URLManager.h"
#include "game/skill/model/SkillManager.h"
#include "game/skill/model/vo/SkillBaseVo.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {

constexpr const char* kColosseumViewStarLit = "common2.Icon_55.png";
constexpr const char* kColosseumViewStarUnlit = "common2.Icon_56.png";
constexpr int64_t kHelpText = 80007;
// Takes two arguments in this order: the tier's zsLv, then its openLv.
constexpr int64_t kLockedTierText = 80010;
constexpr int64_t kPreviousFloorText = 80014;
constexpr int64_t kTriesLabelText = 10912;
constexpr int64_t kNoTriesText = 10928;

// The floor's record; before the first panel every floor reads as this empty one.
const ColosseumManager::FloorMsg& recordOf(int64_t floorId) {
    // Static, so the reference returned for a floor without a record stays valid after the call.
    // Its empty star lists make such a floor read as never cleared and without a last result.
    static const ColosseumManager::FloorMsg kNone;
    const ColosseumManager::FloorMsg* record = service<ColosseumManager>().getFloorMsgData(floorId);
    return record ? *record : kNone;
}

// A floor without a predecessor (id 0) is open from the start. Any other floor needs at least one
// star in its predecessor's history, and the number of stars there does not matter.
bool isUnlocked(const ColosseumFloorBaseVo& floor) {
    return floor.getPreDupID() == 0 || !recordOf(floor.getPreDupID()).history_star_list.empty();
}

// Looks up a child that the layout must contain and asserts with its name when it is absent, so
// callers use the result without a null check.
engine::Widget::Ptr part(const engine::Widget::Ptr& parent, std::string_view name) {
    engine::Widget::Ptr w = parent->seekByName(name);
    GAME_ASSERT(w != nullptr, std::string(name) + " is missing");
    return w;
}
// The typed form first goes through the lookup above, so a missing widget and a widget of the
// wrong class give different assert messages.
template <class T>
std::shared_ptr<T> part(const engine::Widget::Ptr& parent, std::string_view name) {
    auto w = std::dynamic_pointer_cast<T>(part(parent, name));
    GAME_ASSERT(w != nullptr, std::string(name) + " has another kind");
    return w;
}

void toast(const std::string& text) { app().modules().get<Message>().show(text); }

// Changes only the look. A dimmed arrow still receives clicks, so onClickPre and onClickNext test
// the ends of the range themselves.
void dim(engine::Widget& arrow, bool dimmed) {
    arrow.setOpacity(dimmed ? 0.5 : 1);
    arrow.setGrey(dimmed);
}

} // namespace

// Building.

void ColosseumView::configUI() {
    View::configUI();
    mLeftArea = getWidget("leftArea");
    mLvList = getWidget<engine::ListView>("lvList");
    mMidArea = getWidget("midArea");
    mBossContent = getWidget("bossContent");
    mTouchArea = getWidget("bossItemTouchArea");
    mBtnPre = getWidget<engine::Button>("btnPreArrow");
    mBtnNext = getWidget<engine::Button>("btnNextArrow");
    mSkillTemplate = getWidget("templateSkillItem");
    // Clones are made from this hidden template later, in updateMidBossList, which therefore has
    // to show each one explicitly.
    mSkillTemplate->setVisible(false);
    const engine::Widget::Ptr fightArea = getWidget("fightArea");
    mImgName = part<engine::Picture>(fightArea, "imgName");
    mImgDifficulty = part<engine::Picture>(fightArea, "imgDifficulty");
    const engine::Widget::Ptr lastStarArea = getWidget("lastStarArea");
    mLabNoStar = part(lastStarArea, "labNoStar");
    mLastArea = part(lastStarArea, "lastArea");
    mLabCountDesc = getWidget<engine::Label>("labCountDesc");
    mTxtCount = getWidget<engine::RichLabel>("txtCount");
    mBtnEnter = part<engine::Button>(getWidget("rightDown"), "btnEnter");

    // The middle gets what lies between the left area and the right block, less a margin of 10.
    // With the right block at x 900 and a left area 200 wide at scale 1, that is 900 - 200 - 10 =
    // 690. It must be known before the boss items are placed below, since their positions start
    // from half of it.
    mMidWidth =
        getWidget("rightDown")->getScreenPosition().x - mLeftArea->getSize().width * mLeftArea->getScreenScale().x - 10;
    mMidArea->setSize({mMidWidth, mMidArea->getSize().height});

    const engine::Widget::Ptr leftTemplate = getWidget("templateLeftItem");
    leftTemplate->setVisible(false);
    int i = 1;
    // Tier indices start at 1 because they are also part of the texture names; tierAt turns them
    // back into vector positions. Each item copies both level limits, so isTierOpen needs no
    // further lookup.
    for (const ColosseumManager::TypeEntry& tier : service<ColosseumManager>().getColossemuTypeList()) {
        LeftItem item;
        item.ui = leftTemplate->clone();
        item.ui->setVisible(true);
        item.index = i;
        item.zsLv = tier.zsLv;
        item.openLv = tier.openLv;
        const engine::Widget::Ptr icon = part(item.ui, "imgIcon");
        // An unselected item is as high as its icon, and a selected one as high as imgSelect;
        // selectLeftItem switches between the two heights.
        item.ui->setSize({item.ui->getSize().width, icon->getSize().height});
        part<engine::Picture>(item.ui, "imgSelectIcon")->loadTexture("colosseum.Left" + std::to_string(i) + "_1.png");
        if (auto button = std::dynamic_pointer_cast<engine::Button>(item.ui)) {
            button->setPressedActionEnabled(false);
        }
        mLvList->pushBackItem(item.ui);
        mLeftItems.push_back(std::move(item));
        ++i;
    }

    const engine::Widget::Ptr bossTemplate = getWidget("bossItem");
    bossTemplate->setVisible(false);
    for (int b = 0; b < kBossCount; ++b) {
        BossItem& boss = mBossItems[size_t(b)];
        boss.ui = bossTemplate->clone();
        boss.index = b + 1;
        // The first item sits at half the middle width and the others follow at kBossGap. With a
        // width of 600 they stand at 300, 595, 890, 1185 and 1480.
        boss.ui->setPosition(mMidWidth / 2 + b * kBossGap, boss.ui->getPositionY());
        boss.ui->setVisible(true);
        boss.ui->setOpacity(1);
        mBossContent->addChild(boss.ui);
    }
    // Adds half a width after the last item, so that it can be centred like the first. In the
    // example of width 600 the content becomes 1480 + 300 = 1780 wide.
    mBossContent->setSize({mBossItems.back().ui->getPositionX() + mMidWidth / 2, mBossContent->getSize().height});

    const engine::Widget::Ptr rowTemplate = getWidget("templateStarItem");
    rowTemplate->setVisible(false);
    for (int r = 1; r <= ColosseumConst::MAX_STAR; ++r) {
        engine::Widget::Ptr row = rowTemplate->clone();
        row->setVisible(true);
        row->setPosition(rowTemplate->getPositionX(), rowTemplate->getPositionY() + (r - 1) * kStarRowGap);
        row->setParam("index", int64_t(r));
        // Row r shows r stars: row 2 shows imgStar1 and imgStar2 and hides the rest. This is fixed
        // here, and updateStarStatus later changes only the textures and the text.
        for (int j = 1; j <= ColosseumConst::MAX_STAR; ++j) {
            part(row, "imgStar" + std::to_string(j))->setVisible(r >= j);
        }
        rowTemplate->getParent()->addChild(row);
        mStarRows.push_back(std::move(row));
    }
}

void ColosseumView::bindAllEvents() {
    View::bindAllEvents();
    for (LeftItem& item : mLeftItems) {
        // The handler captures the index and looks the tier up again on each tap, so it holds no
        // pointer into the vector.
        const int index = item.index;
        bindEvent(item.ui, engine::WidgetEvents::Clicked, [this, index](const engine::WidgetEvent&) {
            if (LeftItem* tier = tierAt(index)) {
                onTierTap(*tier);
            }
        });
    }
    for (BossItem& boss : mBossItems) {
        // The boss items live in a fixed array inside the view, so their addresses do not change
        // and the handler may keep a pointer.
        BossItem* target = &boss;
        bindEvent(part(boss.ui, "clickArea"), engine::WidgetEvents::Clicked,
                  [this, target](const engine::WidgetEvent&) { setSelectBossItem(target, true); });
    }
    for (size_t r = 0; r < mStarRows.size(); ++r) {
        const int stars = int(r + 1);
        bindEvent(part(mStarRows[r], "btnBox"), engine::WidgetEvents::Clicked,
                  [this, stars](const engine::WidgetEvent&) {
                      // The floor is read at the moment of the click because the rows are shared
                      // by all floors. While no floor is selected the box does nothing.
                      if (const ColosseumFloorBaseVo* floor = getSelectFloor()) {
                          app().globalEvents().dispatchEvent(Event::OPEN_AWARD_SHOW_VIEW,
                                                             AwardShowRequest{stars, floor->getDupID()});
                      }
                  });
    }
    bindEvent<&ColosseumView::onClickPre>(mBtnPre, engine::WidgetEvents::Clicked);
    bindEvent<&ColosseumView::onClickNext>(mBtnNext, engine::WidgetEvents::Clicked);
    bindEvent<&ColosseumView::onClickEnter>(mBtnEnter, engine::WidgetEvents::Clicked);
    // Ended and Leaved are both bound because either may finish a swipe; without Leaved, a finger
    // that slides off the area would leave mTouching set.
    for (const char* name : {engine::WidgetEvents::TouchBegan, engine::WidgetEvents::TouchMoved,
                             engine::WidgetEvents::TouchEnded, engine::WidgetEvents::TouchLeaved}) {
        bindEvent<&ColosseumView::onTouch>(mTouchArea, name);
    }
    // These listeners sit on objects outside the view, so each one added here has its counterpart
    // in unbindAllEvents.
    auto& role = app().modules().get<RoleManager>().getRoleBaseVo();
    role.addEventListener<&ColosseumView::refreshTierIcons>(LivethingVoEvent::LEVEL_CHANGE, this);
    role.addEventListener<&ColosseumView::refreshTierIcons>(LivethingVoEvent::ZHUANSHENG_LEVEL_CHANGE, this);
    service<ColosseumManager>().addEventListener<&ColosseumView::updateCount>(ColosseumManager::LocalEvent::PanelInfoUpdate, this);
}

void ColosseumView::unbindAllEvents() {
    View::unbindAllEvents();
    // The modules may already be gone when the view unbinds, and then there is nothing left to
    // detach from. For the same reason the two modules are looked up with find, whose result is
    // checked for null.
    ModulesDefine* modules = liveModules();
    if (!modules) {
        return;
    }
    if (auto* roles = modules->find<RoleManager>()) {
        auto& role = roles->getRoleBaseVo();
        role.removeEventListener<&ColosseumView::refreshTierIcons>(LivethingVoEvent::LEVEL_CHANGE, this);
        role.removeEventListener<&ColosseumView::refreshTierIcons>(LivethingVoEvent::ZHUANSHENG_LEVEL_CHANGE, this);
    }
    if (auto* model = modules->find<ColosseumManager>()) {
        model->removeEventListener<&ColosseumView::updateCount>(ColosseumManager::LocalEvent::PanelInfoUpdate, this);
    }
}

// The hub's calls.

void ColosseumView::active(const ViewArgs& args) {
    View::active(args);
    refreshTierIcons();
    autoSelect();
    checkGuide();
}

bool ColosseumView::deactive() {
    // Clears the tier, so that the next autoSelect counts as a change even when it picks the same
    // tier, and reloads the boss list with current records. Otherwise the equality test in
    // selectLeftItem would skip the reload.
    selectLeftItem(nullptr, false);
    TweenLite::killTweenOf(mBossContent);
    for (BossItem& boss : mBossItems) {
        TweenLite::killTweenOf(boss.ui);
    }
    // Drops a swipe in progress; otherwise the next showing would ignore new touches while waiting
    // for the old finger to end.
    mTouching = false;
    return View::deactive();
}

void ColosseumView::setParam(const ViewArgs& args) {
    if (args.none()) {
        return;
    }
    // Arguments without a floor leave the current selection alone.
    if (std::optional<int64_t> floor = args.as<TowerMainView::Args>().subTabType) {
        autoSelect(floor);
    }
}

void ColosseumView::showQs(engine::Widget& button) {
    // shared_from_this requires that the button is already owned by a shared_ptr. The cast only
    // restores the Widget type for the tip's anchor.
    auto anchor = std::static_pointer_cast<engine::Widget>(button.shared_from_this());
    TipsHelper::showTips(TipsConst::TipsType::HelpTipsView, anchor, {LanguageUtil::getLanguage(kHelpText)});
}

// Points the guide at the enter button only when the colosseum guide stands at its third step.
// active calls this after autoSelect, so a selection has been made by then.
void ColosseumView::checkGuide() {
    const auto& guide = app().modules().get<GuideManager>();
    if (guide.getCurrentGuideTid() == GuideConst::GuideType::Colosseum &&
        guide.getCurrentGuideStepId() == GuideConst::GuideStep::Three) {
        mGuide = true;
        app().modules().get<Guide>().showGuideView(mBtnEnter, GuideConst::DirectionType::Right);
    }
}

// Tiers.

bool ColosseumView::isTierOpen(const LeftItem& item) const {
    const RoleBaseVo& role = app().modules().get<RoleManager>().getRoleBaseVo();
    return item.openLv <= role.getLevel() && item.zsLv <= role.getZhuanShengLevel();
}

// Takes the 1-based tier index. Index 0 and the index after the last tier give null, which the
// arrow code uses to notice either end of the list.
ColosseumView::LeftItem* ColosseumView::tierAt(int index) {
    return index >= 1 && size_t(index) <= mLeftItems.size() ? &mLeftItems[size_t(index - 1)] : nullptr;
}

// Runs at each showing and on both level events, since either level can open a tier. For tier 2
// the picture is Left2_2 when open and Left2_3 when closed; Left2_1, loaded in configUI, belongs
// to the selected state.
void ColosseumView::refreshTierIcons() {
    for (LeftItem& item : mLeftItems) {
        part<engine::Picture>(item.ui, "imgIcon")
            ->loadTexture("colosseum.Left" + std::to_string(item.index) + (isTierOpen(item) ? "_2.png" : "_3.png"));
    }
}

void ColosseumView::onTierTap(LeftItem& item) {
    if (isTierOpen(item)) {
        selectLeftItem(&item, true);
        return;
    }
    toast(LanguageUtil::getLanguage(kLockedTierText, item.zsLv, item.openLv));
}

// Moves the highlight and reloads what depends on the tier; null only clears the highlight. With
// toFirstBoss the carousel jumps to the first boss, while the other callers choose the boss
// themselves right after this call.
void ColosseumView::selectLeftItem(LeftItem* item, bool toFirstBoss) {
    if (item == mSelectLeft) {
        return;
    }
    app().game().audio().playEffect(URLManager::getAudioURL(std::optional<std::string_view>("ui_xuanzhong")), 1, 1);
    // The old item is restored while mSelectLeft still points to it: its icon returns and its
    // height shrinks back to the icon's.
    if (mSelectLeft) {
        part(mSelectLeft->ui, "imgSelect")->setVisible(false);
        part(mSelectLeft->ui, "imgSelectIcon")->setVisible(false);
        const engine::Widget::Ptr icon = part(mSelectLeft->ui, "imgIcon");
        icon->setVisible(true);
        mSelectLeft->ui->setSize({mSelectLeft->ui->getSize().width, icon->getSize().height});
    }
    mSelectLeft = item;
    if (mSelectLeft) {
        const engine::Widget::Ptr select = part(mSelectLeft->ui, "imgSelect");
        select->setVisible(true);
        part(mSelectLeft->ui, "imgSelectIcon")->setVisible(true);
        part(mSelectLeft->ui, "imgIcon")->setVisible(false);
        mSelectLeft->ui->setSize({mSelectLeft->ui->getSize().width, select->getSize().height});
        // Reads mSelectLeft, so it has to run after the assignment above. It also redraws the star
        // rows, which keeps them right when the same boss item now stands for another tier's
        // floor.
        updateMidBossList();
        if (toFirstBoss) {
            // Deselecting first gets past the equality test in setSelectBossItem. Without it, a
            // tier change with the first boss already selected would not bring the carousel, the
            // looks and the arrows up to date.
            setSelectBossItem(nullptr, false);
            setSelectBossItem(&mBossItems[0], false);
        }
        updateCount();
    }
    // Item heights have just changed, so the list must place its items again.
    mLvList->doLayout();
}

// Walks the open tiers in list order and stops at the first floor that is either unlocked with an
// empty star history or the requested one. Failing that, it takes the first floor seen with fewer
// than MAX_STAR stars, and when there is none, the first tier and its first boss.
void ColosseumView::autoSelect(std::optional<int64_t> requested) {
    LeftItem* fallbackTier = nullptr;
    size_t fallbackBoss = 0;
    for (LeftItem& tier : mLeftItems) {
        if (!isTierOpen(tier)) {
            continue;
        }
        const auto floors = service<ColosseumManager>().getColossemuBossListByZsLv(tier.zsLv);
        // Both limits are needed: a tier may list fewer floors than there are boss items, and
        // floors beyond the last item have no widget to select.
        for (size_t j = 0; j < floors.size() && j < mBossItems.size(); ++j) {
            const ColosseumFloorBaseVo& floor = *floors[j];
            const auto& history = recordOf(floor.getDupID()).history_star_list;
            // Without a request the optional is empty and equals no id, so only the first half of
            // the test can match.
            if ((history.empty() && isUnlocked(floor)) || floor.getDupID() == requested) {
                selectLeftItem(&tier, false);
                setSelectBossItem(&mBossItems[j], false);
                return;
            }
            // Remembered only once, so later unfinished floors do not replace it, and the scan
            // goes on in case a never cleared floor follows.
            if (history.size() < size_t(ColosseumConst::MAX_STAR) && !fallbackTier) {
                fallbackTier = &tier;
                fallbackBoss = j;
            }
        }
    }
    if (!fallbackTier) {
        // Without any tiers the pointer stays null. selectLeftItem accepts that, and the boss item
        // is still selected but has no floor from this call.
        fallbackTier = mLeftItems.empty() ? nullptr : &mLeftItems.front();
        fallbackBoss = 0;
    }
    selectLeftItem(fallbackTier, false);
    setSelectBossItem(&mBossItems[fallbackBoss], false);
}

// The carousel.

void ColosseumView::updateMidBossList() {
    const auto floors = mSelectLeft ? service<ColosseumManager>().getColossemuBossListByZsLv(mSelectLeft->zsLv)
                                    : std::vector<const ColosseumFloorBaseVo*>{};
    auto& skills = app().modules().get<SkillManager>();
    for (size_t j = 0; j < mBossItems.size(); ++j) {
        BossItem& boss = mBossItems[j];
        if (j >= floors.size()) {
            // A null floor also makes getSelectFloor return null for this item, so the enter
            // button and the award boxes do nothing while it is selected.
            boss.floor = nullptr; // keeps its old pictures
            continue;
        }
        const ColosseumFloorBaseVo& floor = *floors[j];
        boss.floor = &floor;
        const std::string tid = std::to_string(floor.getBossTid());
        auto small = part<engine::Picture>(boss.ui, "imgBossSmallIcon");
        auto big = part<engine::Picture>(boss.ui, "imgBossBigIcon");
        small->loadTexture(URLManager::getColosseumSmallURL(tid));
        big->loadTexture(URLManager::getColosseumBigURL(tid));

        const engine::Widget::Ptr skillArea = part(boss.ui, "skillArea");
        // Skill widgets are reused between tiers and their number only grows. All are hidden
        // first, since the new floor may have fewer skills than the last one.
        for (const auto& s : boss.skills) {
            s->setVisible(false);
        }
        double right = 0;
        const auto& list = floor.getSkillList();
        for (size_t k = 0; k < list.size(); ++k) {
            if (k >= boss.skills.size()) {
                engine::Widget::Ptr item = mSkillTemplate->clone();
                skillArea->addChild(item);
                boss.skills.push_back(std::move(item));
            }
            const engine::Widget::Ptr& item = boss.skills[k];
            // Skills stand 50 apart, so three of them sit at 0, 50 and 100. The area then becomes
            // 100 plus one item's width, or 0 wide for an empty list.
            item->setPosition(double(k) * kSkillGap, item->getPositionY());
            item->setVisible(true);
            // An unknown skill id keeps its slot, with an empty name.
            const SkillBaseVo* skill = skills.getSkillBaseVoByTid(list[k]);
            part<engine::Picture>(item, "imgIcon")
                ->loadTexture(URLManager::getSkillIconURL(skill ? skill->getIcon() : std::string()));
            part<engine::Label>(item, "labName")->setText(skill ? skill->getName() : std::string());
            right = item->getPositionX() + item->getSize().width;
        }
        skillArea->setSize({right, skillArea->getSize().height});

        const auto& history = recordOf(floor.getDupID()).history_star_list;
        const engine::Widget::Ptr starArea = part(boss.ui, "starArea");
        for (const auto& [index, star] : floor.getStarDic()) {
            // Here a star is lit when its own index is in the history, whereas updateStarStatus
            // counts the entries. With a history of 1 and 3, this lights stars 1 and 3, while the
            // rows on the right light the first two.
            const bool lit = std::find(history.begin(), history.end(), int64_t(index)) != history.end();
            part<engine::Picture>(starArea, "imgStar" + std::to_string(index))
                ->loadTexture(lit ? kColosseumViewStarLit : kColosseumViewStarUnlit);
        }
        const bool locked = !isUnlocked(floor);
        small->setGrey(locked);
        big->setGrey(locked);
        part(boss.ui, "imgDouble")->setVisible(floor.getIsDouble());
    }
    // The selected item may have received another floor or fresh records above, so the right side
    // is redrawn even if the boss selection does not change.
    updateStarStatus();
}

// Derives the look of each boss item from mSelectBoss at the time of the call. Only the selected
// one shows the big picture and the names of its skills.
void ColosseumView::applyBossLook() {
    for (BossItem& boss : mBossItems) {
        const bool selected = &boss == mSelectBoss;
        part(boss.ui, "imgBossSmallIcon")->setVisible(!selected);
        part(boss.ui, "imgBossBigIcon")->setVisible(selected);
        for (const auto& skill : boss.skills) {
            auto name = part<engine::Label>(skill, "labName");
            name->setVisible(selected);
            Color::setLabelColor(*name, selected ? "#ffffff" : "#b0b0b0");
        }
        boss.ui->setOrder(selected ? 2 : 1);
    }
}

// Centres the given item and updates the arrows and the right side; null only clears the
// selection. With animate the content and the scales move over kMoveSeconds, otherwise they are
// set at once.
void ColosseumView::setSelectBossItem(BossItem* item, bool animate) {
    if (item == mSelectBoss) {
        return;
    }
    mSelectBoss = item;
    if (!mSelectBoss) {
        return;
    }
    // Shifts the content so that the item lands at half the middle width. With a width of 600, the
    // third item at 890 gives 300 - 890 = -590.
    const double x = mMidWidth / 2 - mSelectBoss->ui->getPositionX();
    // A move may still be running from the previous selection and would compete with the new one
    // for x.
    TweenLite::killTweenOf(mBossContent);
    if (animate) {
        TweenOptions options;
        options.x = x;
        // The tween can outlive the view, so the token is tested before any member is touched. The
        // pictures change only on arrival, while the arrows and the star rows below change at
        // once.
        options.onComplete = [token = lifetimeToken(), this](const std::vector<std::any>&) {
            if (!token.expired()) {
                applyBossLook();
            }
        };
        TweenLite::to(mBossContent, kMoveSeconds, std::move(options));
    } else {
        mBossContent->setPosition(x, mBossContent->getPositionY());
        applyBossLook();
    }
    for (BossItem& boss : mBossItems) {
        const double scale = &boss == mSelectBoss ? 1 : kOtherScale;
        TweenLite::killTweenOf(boss.ui);
        if (animate) {
            TweenOptions options;
            options.scaleX = scale;
            options.scaleY = scale;
            TweenLite::to(boss.ui, kMoveSeconds, std::move(options));
        } else {
            boss.ui->setScale(scale);
        }
    }
    updateArrows();
    updateStarStatus();
}

void ColosseumView::updateArrows() {
    if (!mSelectBoss || !mSelectLeft) {
        return;
    }
    // Going back ends only at the first boss of the first tier. Going forward ends at the last
    // boss when the next tier does not exist or is not open yet.
    dim(*mBtnPre, mSelectBoss->index == 1 && mSelectLeft->index == 1);
    LeftItem* nextTier = tierAt(mSelectLeft->index + 1);
    dim(*mBtnNext, mSelectBoss->index == kBossCount && (!nextTier || !isTierOpen(*nextTier)));
}

void ColosseumView::onClickPre() {
    if (!mSelectBoss || !mSelectLeft) {
        return;
    }
    if (mSelectBoss->index > 1) {
        // The index is 1-based, so index - 2 is the array position of the item before: from item 3
        // it gives position 1, which is item 2. onClickNext uses the index unchanged, which from
        // item 3 gives position 3, item 4.
        setSelectBossItem(&mBossItems[size_t(mSelectBoss->index - 2)], true);
    } else if (LeftItem* before = tierAt(mSelectLeft->index - 1)) {
        // Stepping back over a tier border lands on the last boss of the tier before. The tier is
        // switched first, so that the boss item already carries its new floor when the right side
        // is redrawn.
        selectLeftItem(before, false);
        setSelectBossItem(&mBossItems[kBossCount - 1], true);
    }
}

void ColosseumView::onClickNext() {
    if (!mSelectBoss || !mSelectLeft) {
        return;
    }
    if (mSelectBoss->index < kBossCount) {
        // Within a tier the arrow steps to the next boss; from the last one it goes on to the
        // first boss of the next tier, provided that tier is open.
        setSelectBossItem(&mBossItems[size_t(mSelectBoss->index)], true);
    } else if (LeftItem* after = tierAt(mSelectLeft->index + 1); after && isTierOpen(*after)) {
        selectLeftItem(after, false);
        setSelectBossItem(&mBossItems[0], true);
    }
}

void ColosseumView::onTouch(const engine::WidgetEvent& e) {
    if (e.name == engine::WidgetEvents::TouchBegan) {
        // Only the first finger is followed. A second one neither restarts the swipe nor, thanks
        // to the id test below, ends it.
        if (!mTouching) {
            mTouching = true;
            mTouchId = e.touchId;
            mTouchStart = e.point;
            mTouchLast = e.point;
        }
        return;
    }
    if (!mTouching || e.touchId != mTouchId) {
        return;
    }
    mTouchLast = e.point;
    if (e.name == engine::WidgetEvents::TouchMoved) {
        return;
    }
    mTouching = false;
    onSwipe(mTouchLast.x - mTouchStart.x);
}

// A drag to the right shows the boss before, a drag to the left the one after. From x 200 to 185
// dx is -15, beyond the limit of 10, so the next boss comes. Unlike the arrows, a swipe stays
// within the tier.
void ColosseumView::onSwipe(double dx) {
    if (!mSelectBoss) {
        return;
    }
    if (dx > kSwipeDistance && mSelectBoss->index > 1) {
        setSelectBossItem(&mBossItems[size_t(mSelectBoss->index - 2)], true);
    } else if (dx < -kSwipeDistance && mSelectBoss->index < kBossCount) {
        setSelectBossItem(&mBossItems[size_t(mSelectBoss->index)], true);
    }
}

// The right side.

const ColosseumFloorBaseVo* ColosseumView::getSelectFloor() const { return mSelectBoss ? mSelectBoss->floor : nullptr; }

// Redraws the right side for the selected floor from two lists: history_star_list lights the rows,
// and star_list gives the last result. Without a floor it leaves everything as it was.
void ColosseumView::updateStarStatus() {
    const ColosseumFloorBaseVo* floor = getSelectFloor();
    if (!floor) {
        return;
    }
    const ColosseumManager::FloorMsg& record = recordOf(floor->getDupID());
    const size_t history = record.history_star_list.size();
    const auto& conditions = floor->getStarDic();
    for (size_t r = 0; r < mStarRows.size(); ++r) {
        const engine::Widget::Ptr& row = mStarRows[r];
        for (int j = 1; j <= ColosseumConst::MAX_STAR; ++j) {
            // Uses the number of stars in the history. With one star, row 2 shows its first star
            // lit and its second unlit. Textures are also set on stars that configUI has hidden
            // for the row.
            part<engine::Picture>(row, "imgStar" + std::to_string(j))
                ->loadTexture(history >= size_t(j) ? kColosseumViewStarLit : kColosseumViewStarUnlit);
        }
        auto des = part<engine::Label>(row, "labDes");
        auto it = conditions.find(int(r + 1));
        des->setText(it == conditions.end() ? std::string() : it->second.getDesc());
        // A row's text turns to STAR_BLUE once the history holds as many stars as the row stands
        // for.
        Color::setLabelColor(*des, history >= r + 1 ? TowerConst::STAR_BLUE : TowerConst::STAR_WHILE);
    }
    const std::string tid = std::to_string(floor->getBossTid());
    mImgName->loadTexture(URLManager::getColosseumNameURL(tid));
    mImgDifficulty->loadTexture("colosseum.DifficultyTxt" + std::to_string(floor->getDifficulty()) + ".png");
    const size_t last = record.star_list.size();
    // An empty last result shows the notice in place of the stars.
    mLabNoStar->setVisible(last == 0);
    mLastArea->setVisible(last != 0);
    for (int j = 1; j <= ColosseumConst::MAX_STAR; ++j) {
        part(mLastArea, "imgStar" + std::to_string(j))->setVisible(size_t(j) <= last);
    }
}

// Runs on a tier change and whenever the manager reports new panel data. Until the tier has a
// record the texts stay as they are.
void ColosseumView::updateCount() {
    if (!mSelectLeft) {
        return;
    }
    const ColosseumManager::TierMsg* tier = service<ColosseumManager>().getMsgDataByZsLv(mSelectLeft->zsLv);
    if (!tier) {
        return;
    }
    const int64_t left = tier->leftTimes();
    mLabCountDesc->setText(LanguageUtil::getLanguage(kTriesLabelText));
    // Only the number left changes colour: with 0 of 3 left, the 0 is red and the "/3" keeps its
    // own colour.
    mTxtCount->setText(HtmlUtil::color(std::to_string(left), left <= 0 ? "#ff3334" : "#74fd54") +
                       HtmlUtil::color("/" + std::to_string(tier->free_times), "#fffcec"));
}

void ColosseumView::onClickEnter() {
    const ColosseumFloorBaseVo* floor = getSelectFloor();
    if (!floor) {
        return;
    }
    // A tier without a record does not block the request here, because its number of tries is not
    // known yet.
    if (const ColosseumManager::TierMsg* tier = mSelectLeft ? service<ColosseumManager>().getMsgDataByZsLv(mSelectLeft->zsLv) : nullptr;
        tier && tier->leftTimes() <= 0) {
        toast(LanguageUtil::getLanguage(kNoTriesText));
        return;
    }
    // Tested only once the panel has arrived. Before that every floor reads as having an empty
    // history, and the message about the previous floor would appear wrongly.
    if (floor->getPreDupID() != 0 && service<ColosseumManager>().getPanelInfo() &&
        recordOf(floor->getPreDupID()).history_star_list.empty()) {
        toast(LanguageUtil::getLanguage(kPreviousFloorText));
        return;
    }
    app().globalEvents().dispatchEvent(Event::REQUEST_ENTER_DUP, floor->getDupID(), int(DupConst::EnterType::View));
}
