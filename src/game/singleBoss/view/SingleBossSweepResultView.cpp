/*
 * Turns a list of sweep results into rows that appear one by one. setData() converts and sorts the
 * records into mEntries, clears the previous run, then runs revealStep() once directly and leaves
 * the remaining steps to a timer. Each step counts mNext down, fills the row of that entry and
 * slides the rows already shown downwards. Rows are built on demand and kept in mRowData for the
 * next list, so reset() empties them instead of removing them. active() locks the close button, so
 * it has to come before setData(), which frees the button at once for an empty list.
 */
#include "game/singleBoss/view/SingleBossSweepResultView.h"

#include <algorithm>
#include <string>

#include "SingleBossProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EffectWidget.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ScrollView.h"
#include "game/boss/BossConst.h"
#include "game/boss/model/SingleBossManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/scene/SceneManager.h"
#include "game/scene/URLManager.h"
#include "game/tip/AwardCells.h"
#include "game/tip/PropsGrid.h"

namespace {

// Rows are reused for other bosses, so an effect that is not wanted has to be hidden explicitly.
// Its file is acquired only when it is shown, and a layout without the effect view is accepted.
void playEffect(const std::shared_ptr<engine::EffectView>& effect, const char* file, bool shown) {
    if (!effect) {
        return;
    }
    effect->setVisible(shown);
    if (shown) {
        effect->setEffectFile(app().engine().resources().acquire(engine::ResourceKind::Effect, file));
    }
}

} // namespace

void SingleBossSweepResultView::configUI() {
    View::configUI();
    mShowArea = getWidget("showArea");
    mList = getWidget<engine::ScrollView>("svList");
    mContent = getWidget("svInfoArea");
    mTemplate = getWidget("templateItem");
    mTemplate->setVisible(false);
    mBtnClose = getWidget<engine::Button>("btnClose");
    mContent->setPosition(0, 0);
    getWidget<engine::Label>("btnLab")->setText(LanguageUtil::getLanguage(kCloseText));
}

void SingleBossSweepResultView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&SingleBossSweepResultView::onClose>(mBtnClose, engine::WidgetEvents::Clicked);
}

void SingleBossSweepResultView::active(const ViewArgs& args) {
    View::active(args);
    setCloseLook(false);
    auto title = getWidget("imgTitle");
    if (auto effect = app().modules().get<UIEffectManager>().play(kTitleEffect, title)) {
        effect->setPosition(title->getSize().width / 2, title->getSize().height / 2);
    }
}

bool SingleBossSweepResultView::deactive() {
    reset();
    return View::deactive();
}

// Resets before the base teardown, because both timers call back into this view.
void SingleBossSweepResultView::dtor() {
    reset();
    View::dtor();
}

// The list is rebuilt on each call, so a reference from an earlier call sees the new content.
// After a shorter list it can hold more rows than there are entries.
const std::vector<std::shared_ptr<engine::Widget>>& SingleBossSweepResultView::getRows() const {
    mRowWidgets.clear();
    for (const Row& r : mRowData) {
        mRowWidgets.push_back(r.ui);
    }
    return mRowWidgets;
}

std::vector<int64_t> SingleBossSweepResultView::getEntryOrder() const {
    std::vector<int64_t> out;
    for (const Entry& e : mEntries) {
        out.push_back(e.bossTid);
    }
    return out;
}

// Changes only the flag and the look. The button still sends clicks, so the flag tested in
// onClose() is what keeps the window open.
void SingleBossSweepResultView::setCloseLook(bool usable) {
    mCloseUsable = usable;
    mBtnClose->loadTextures(usable ? "component2.Btn_10.png" : "component2.Btn_52.png");
    auto label = getWidget<engine::Label>("btnLab");
    Color::setLabelColor(*label, usable ? "412400" : "a7a5a6");
    label->setParam("textStyle", std::string(usable ? "t4" : "t3"));
}

void SingleBossSweepResultView::onClose() {
    if (!mCloseUsable) {
        return;
    }
    reset();
    close();
}

// Can run repeatedly, and does: closing, deactivating, destruction and new data all come here.
// Dropping the timers keeps an old run from revealing rows or freeing the button during the next
// one.
void SingleBossSweepResultView::reset() {
    mRevealTimer.reset();
    mEnableDelay.reset();
    for (Row& r : mRowData) {
        AwardCells::releaseAll(r.grid.get());
        r.grid->setItemCount(0);
        r.awards.clear();
        r.ui->setVisible(false);
        // A slide still running would go on moving a row that the next list reuses.
        TweenLite::killTweenOf(r.ui);
    }
}

// Creates rows up to the index asked for. The first reveal step asks for the highest one, so all
// rows of a list exist from then on and later steps can index mRowData directly. Growing the
// vector may move its rows, so a returned reference holds only until then.
SingleBossSweepResultView::Row& SingleBossSweepResultView::rowAt(size_t index) {
    while (mRowData.size() <= index) {
        Row r;
        r.ui = mTemplate->clone();
        r.ui->setName("item" + std::to_string(mRowData.size() + 1));
        mContent->addChild(r.ui);
        r.grid = r.ui->seek<engine::GridView>("gvAward");
        auto cell = engine::Widget::create("awardCell");
        cell->setSize({PropsGrid::kCellSize * kCellScale, PropsGrid::kCellSize * kCellScale});
        r.grid->setItemModel(cell);
        const size_t at = mRowData.size();
        // Captures the index, not a reference to the row, because the vector may reallocate while
        // further rows are added.
        bindEvent(r.grid, engine::WidgetEvents::ItemEnter, [this, at](const engine::WidgetEvent& e) {
            const Row& row = mRowData[at];
            if (!e.item || e.index < 0 || size_t(e.index) >= row.awards.size()) {
                AwardCells::release(e.item);
                return;
            }
            AwardCells::take(e.item, kCellScale).setDataByPropsVo(row.awards[size_t(e.index)], std::nullopt);
        });
        bindEvent(r.grid, engine::WidgetEvents::ItemLeave,
                  [](const engine::WidgetEvent& e) { AwardCells::release(e.item); });
        mRowData.push_back(std::move(r));
    }
    return mRowData[index];
}

void SingleBossSweepResultView::setData(const Results& list) {
    const SingleBossManager& m = app().modules().get<SingleBossManager>();
    mEntries.clear();
    for (const SingleBossProtocol::pt_self_boss_sweep& record : list) {
        Entry e;
        e.bossTid = record.boss_tid();
        for (const PropsProtocol::pt_bag_props& award : record.awards()) {
            auto item = std::make_shared<PropsVo>();
            item->setPropsMsgData(award);
            e.awards.push_back(std::move(item));
        }
        // Sorted by colour here and by getSort() in fillRow(). Both sorts are stable, so colour
        // decides between awards with equal sort values: sort/colour pairs 5/2, 9/1, 5/4 end as
        // 9/1, 5/4, 5/2.
        std::stable_sort(e.awards.begin(), e.awards.end(),
                         [](const auto& a, const auto& b) { return a->getColor() > b->getColor(); });
        mEntries.push_back(std::move(e));
    }
    // Highest model index first, with 0 for a boss without base data. Indexes 2, 5, 3 become 5, 3,
    // 2; revealing starts from the back, so 2 appears first and 5 ends on top.
    auto place = [&m](const Entry& e) {
        const SingleBossBaseVo* vo = m.getSingleBossBaseVo(e.bossTid);
        return vo ? vo->getModelIndex() : 0;
    };
    std::stable_sort(mEntries.begin(), mEntries.end(),
                     [&](const Entry& a, const Entry& b) { return place(a) > place(b); });
    // Has to precede revealStep(), which for a single entry already starts the delay that frees
    // the button; a later reset would cancel it and hide the row.
    reset();
    const size_t n = mEntries.size();
    if (n == 0) {
        // Nothing to reveal: the window must still be closable.
        setCloseLook(true);
        return;
    }
    mNext = n;
    revealStep();
    // The first step has already run, so n - 1 remain. With four entries they follow at 0.4, 0.8
    // and 1.2 s, and the button is freed at about 2.2 s.
    if (n > 1) {
        Timer& timer = app().game().timer();
        mRevealTimer = TimerHandle(
            timer, timer.addTimer(kStepTime, [](SingleBossSweepResultView& v) { v.revealStep(); }, this, int(n - 1)));
    }
    // Three rows are the overlap: they scroll, yet still use the short height of 310. From four
    // rows on the list is 395 high and the area around it 660.
    mList->setDirection(n >= 3 ? engine::ScrollView::Direction::Vertical : engine::ScrollView::Direction::None);
    const double height = n <= 3 ? kShortListHeight : kLongListHeight;
    mList->setSize({mList->getSize().width, height});
    mShowArea->setSize({mShowArea->getSize().width, height + kAreaExtra});
    mList->jumpToTop();
}

void SingleBossSweepResultView::revealStep() {
    if (mNext == 0) {
        return;
    }
    const size_t n = mNext--;
    const size_t total = mEntries.size();
    app().game().audio().playEffect(URLManager::getAudioURL(std::string_view("ui_reward")), 1, 1);
    const double h = mTemplate->getSize().height;
    Row& row = rowAt(n - 1);
    // Starts just above the content's top edge, so the row slides in from there.
    row.ui->setPosition(0, -h - 4);
    fillRow(n - 1);

    // Moves each shown row to its new place, the lowest first to make room. With three entries at
    // the last step, rows 1, 2, 3 go to 0, 1 and 2 times (h - 4) after delays of 0.16, 0.08 and 0
    // s. A delayed slide outlasts the 0.4 s step, so the old one is killed first.
    for (size_t i = n; i <= total; ++i) {
        Row& r = mRowData[i - 1];
        TweenLite::killTweenOf(r.ui);
        TweenOptions o;
        o.x = 0;
        o.y = double(i - n) * (h - 4);
        o.ease = Ease::BackInOut;
        o.delay = double(total - i) * kSlideStagger;
        TweenLite::to(r.ui, kSlideTime, std::move(o));
    }
    const double contentHeight = double(total - n + 1) * (h - 4);
    mContent->setSize({mContent->getSize().width, contentHeight});
    mList->setInnerContainerSize({mList->getSize().width, contentHeight});
    // A lone row is centred in the short list; several rows start at the top.
    mContent->setPosition(0, total > 1 ? 0 : kShortListHeight / 2 - contentHeight / 2);
    if (n == 1) {
        Timer& timer = app().game().timer();
        mEnableDelay = TimerHandle(
            timer, timer.delayCallback(kEnableDelay, [](SingleBossSweepResultView& v) { v.setCloseLook(true); }, this));
    }
}

void SingleBossSweepResultView::fillRow(size_t index) {
    Row& row = mRowData[index];
    const Entry& entry = mEntries[index];
    const SingleBossBaseVo* vo = app().modules().get<SingleBossManager>().getSingleBossBaseVo(entry.bossTid);
    // Bosses with an unlock type get the other head background and two extra effects. Missing base
    // data counts as having none.
    const bool super = vo != nullptr && vo->getUnlockType() != BossConst::BossUnlockType::None;
    row.ui->seek<engine::Picture>("imgHeadBg")
        ->loadTexture(super ? "boss.SingleBossSweepHeadBg1.png" : "boss.SingleBossSweepHeadBg2.png");
    row.ui->seek<engine::Picture>("imgHead")->loadTexture(
        URLManager::getSingleBossSweepResultHeadURL(std::to_string(entry.bossTid)));
    // Has to be set before the grid reloads, since the ItemEnter handler reads row.awards by
    // index.
    row.awards = entry.awards;
    std::stable_sort(row.awards.begin(), row.awards.end(),
                     [](const auto& a, const auto& b) { return a->getSort() > b->getSort(); });
    AwardCells::releaseAll(row.grid.get());
    row.grid->setItemCount(row.awards.size());
    row.grid->reloadData();
    row.grid->jumpToLeft();
    const MonsterBaseVo* monster = app().modules().get<SceneManager>().getMonsterBaseDataByTid(entry.bossTid);
    auto name = row.ui->seek<engine::Label>("labName");
    name->setText(monster ? monster->getName() : std::string());
    Color::setLabelColor(*name, BossConst::singleBossNameColor(vo ? vo->getColor() : 1));
    // Without monster data the name stays empty and only the level suffix is shown.
    row.ui->seek<engine::Label>("labLv")->setText((monster ? std::to_string(monster->getLevel()) : std::string()) +
                                                  LanguageUtil::getLanguage(kLevelText));
    row.ui->setVisible(true);
    playEffect(row.ui->seek<engine::EffectView>("effectViewEnter"), kEnterEffect, true);
    playEffect(row.ui->seek<engine::EffectView>("effectViewHead"), kHeadEffect, super);
    playEffect(row.ui->seek<engine::EffectView>("effectViewBg"), kTableEffect, super);
}
