/*
 * Draws the quench resonance chain and lets the player select a level and activate the next one.
 * The active count, costs and attributes live in EquipExerciseManager; the view keeps the
 * selection, the pooled rows and the borrowed item grids. Selecting a level redraws its costs at
 * once but requests its attributes, which arrive later through onAttrRefresh. A change of the
 * active count plays an effect, moves the selection on and relights the chart. The chart must be
 * built in configUI before active runs, since updateState selects and scrolls on it.
 */
#include "game/equipWash/view/EquipExerciseResonanceView.h"

#include <algorithm>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/StringUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetEvent.h"
#include "game/att/AttConst.h"
#include "game/bag/model/BagManager.h"
#include "game/common/uiAnimation/IconShakeHelper.h"
#include "game/effect/UIEffectManager.h"
#include "game/equipWash/EquipExerciseController.h"
#include "game/equipWash/EquipWashEvents.h"
#include "game/equipWash/model/EquipExerciseManager.h"
#include "game/props/PropsConst.h"
#include "game/props/model/PropsManager.h"
#include "game/tip/PropsTipsConst.h"

void EquipExerciseResonanceView::configUI() {
    BaseViewT102::configUI();
    setTitle("equipExerciseResonance");
    mSv = getWidget<engine::ScrollView>("sv");
    mTemplateBigPoint = getWidget("templateBigPoint");
    mTemplateSmallPoint = getWidget("templateSmallPoint");
    mTemplateLine = getWidget("templateLine");
    mImgCanActive = getWidget("imgCanActive");
    mNowAttArea = getWidget("nowAttArea");
    mTemplateNowAttItem = getWidget("templateNowAttItem");
    mWtConsumeTitle = getWidget("wtConsumeTitle");
    mLvConsume = getWidget<engine::ListView>("lvConsume");
    mWtItem = getWidget("wtItem");
    mBtnActive = getWidget<engine::Button>("btnActive");
    mLabCantActive = getWidget("labCantActive");
    mFightArea = getWidget("fightArea");
    mLabFight = getWidget<engine::Label>("labFight");
    mBtnTotalAtt = getWidget<engine::Button>("btnTotalAtt");
    mTotalAttArea = getWidget("totalAttArea");
    mLvTotalAtt = getWidget<engine::ListView>("lvTotalAtt");
    mTemplateTotalAttItem = getWidget("templateTotalAttItem");
    mTotalNoArea = mTotalAttArea->seekByName("noArea");
    // The templates stay hidden and serve as sources for clones, which are shown when filled. The
    // total panel is hidden with them until its button is clicked.
    for (const auto& t : {mTemplateBigPoint, mTemplateSmallPoint, mTemplateLine, mTemplateNowAttItem, mWtItem,
                          mTemplateTotalAttItem, mTotalAttArea}) {
        t->setVisible(false);
    }
    buildChart();
}

// Translates the levels 1 to the maximum into chart nodes, where the rare attribute is optional.
// Each level in that range must have a record, as its pointer is read directly.
void EquipExerciseResonanceView::buildChart() {
    const EquipExerciseManager& m = service<EquipExerciseManager>();
    std::vector<ResonanceChart::Node> nodes;
    nodes.reserve(size_t(m.getResonanceMaxNum()));
    for (int i = 1; i <= m.getResonanceMaxNum(); ++i) {
        const EquipExerciseResonanceVo* vo = m.getResonanceVoByIndex(i);
        nodes.push_back({i, vo->getIsBig(), vo->getColumnValue(), vo->getLineValue(), vo->getRareAttType()});
    }
    // A click on a point counts as a user selection, which lets the scroll glide.
    mChartUI.build(*this, *mSv, {mTemplateBigPoint, mTemplateSmallPoint, mTemplateLine}, nodes,
                   [this](int level) { selectPoint(level, true); });
    // The marker above everything.
    mImgCanActive->removeFromParent();
    mSv->getInnerContainer()->addChild(mImgCanActive, 2);
}

void EquipExerciseResonanceView::bindAllEvents() {
    BaseViewT102::bindAllEvents();
    bindEvent<&EquipExerciseResonanceView::onClickActive>(mBtnActive, engine::WidgetEvents::Clicked);
    bindEvent<&EquipExerciseResonanceView::onClickTotal>(mBtnTotalAtt, engine::WidgetEvents::Clicked);
    bindEvent<&EquipExerciseResonanceView::onScrolling>(mSv, engine::WidgetEvents::Scrolling);
}

void EquipExerciseResonanceView::addAllGlobalEventHandler() {
    ModulesDefine& m = app().modules();
    EquipExerciseManager& q = m.get<EquipExerciseManager>();
    q.addEventListener<&EquipExerciseResonanceView::onActiveNumChange>(
        EquipExerciseManager::LocalEvent::RESONANCE_ACTIVE_NUM_CHANGE, this);
    q.addEventListener<&EquipExerciseResonanceView::onAttrRefresh>(EquipExerciseManager::LocalEvent::ATTR_REFRESH,
                                                                   this);
    m.get<BagManager>().addEventListener<&EquipExerciseResonanceView::onBagUpdate>(
        BagBaseManager::EventName::UPDATE_COMPLETE, this);
}

void EquipExerciseResonanceView::removeAllGlobalEventHandler() {
    BaseViewT102::removeAllGlobalEventHandler();
    // Managers are looked up through null checks, so listeners are removed just from those still
    // present when the view is torn down.
    ModulesDefine* m = liveModules();
    if (auto* q = m ? m->find<EquipExerciseManager>() : nullptr) {
        q->removeEventListener<&EquipExerciseResonanceView::onActiveNumChange>(
            EquipExerciseManager::LocalEvent::RESONANCE_ACTIVE_NUM_CHANGE, this);
        q->removeEventListener<&EquipExerciseResonanceView::onAttrRefresh>(
            EquipExerciseManager::LocalEvent::ATTR_REFRESH, this);
    }
    if (auto* bag = m ? m->find<BagManager>() : nullptr) {
        bag->removeEventListener<&EquipExerciseResonanceView::onBagUpdate>(BagBaseManager::EventName::UPDATE_COMPLETE,
                                                                           this);
    }
}

void EquipExerciseResonanceView::active(const ViewArgs& args) {
    BaseViewT102::active(args);
    // The power stays hidden until a refresh brings a value, so the previous opening's figure does
    // not linger.
    mFightArea->setVisible(false);
    // The second argument is 1 here and 2 in selectPoint; onAttrRefresh fills the level's rows
    // just for type 2, so this request serves the power and the totals.
    app().modules().get<EquipExerciseController>().onReqQuenChingSuitAttr(0, 1);
    updateState(false);
}

bool EquipExerciseResonanceView::deactive() {
    mFightArea->setVisible(false);
    // Without a selection the next opening picks the level after the active count again, because
    // updateState leaves an existing selection alone.
    mChartUI.clearSelection();
    if (mFloating) {
        IconShakeHelper::shared().stopFloatItem(mImgCanActive);
        mFloating = false;
    }
    mTotalAttArea->setVisible(false);
    // Borrowed grids are given back before the references to them are dropped.
    for (PropsGrid::CellRef& grid : mCostGrids) {
        grid.giveBack();
    }
    mCostGrids.clear();
    return BaseViewT102::deactive();
}

bool EquipExerciseResonanceView::markerPayable() const { return service<EquipExerciseManager>().getCanActiveByIndex(); }

// Brings the chart in line with the active count: lights the points, moves the marker above the
// next level and makes a first selection if there is none. With the whole chain active there is no
// next point, so the marker is not moved.
void EquipExerciseResonanceView::updateState(bool animated) {
    const int activeNum = service<EquipExerciseManager>().getResonanceActiveNum();
    const int max = int(mChartUI.size());
    mChartUI.light(activeNum);
    if (const ResonanceChart::Point* next = getChart().getPoint(activeNum + 1)) {
        // The bobbing starts from where the marker stands.
        if (mFloating) {
            IconShakeHelper::shared().stopFloatItem(mImgCanActive);
        }
        mImgCanActive->setPosition(next->x, next->y - kMarkerRise);
        IconShakeHelper::shared().floatItem(mImgCanActive, kFloatOff, kFloatTime);
        mFloating = true;
    }
    if (!mChartUI.getSelected() && max > 0) {
        // With 4 of 10 levels active this selects 5; with all 10 active, min(11, 10) keeps it on
        // the last level.
        selectPoint(std::min(activeNum + 1, max), animated);
    }
    updateActiveState();
}

// Selects a level, requests its attributes and scrolls to it. If the chart turns the selection
// down, nothing is requested and the view stays as it was.
void EquipExerciseResonanceView::selectPoint(int level, bool fromUser) {
    if (!mChartUI.select(level)) {
        return;
    }
    app().modules().get<EquipExerciseController>().onReqQuenChingSuitAttr(level, 2);
    const double x = mChartUI.middleOffset(*mSv, level);
    // The scroll glides for user selections from level 4 on; levels 1 to 3 and the selection made
    // on opening jump.
    mLastGlide = fromUser && level > 3;
    // Just the horizontal offset changes; the vertical one is passed back as it is.
    mSv->scrollTo({x, mSv->getScrollOffset().y}, mLastGlide);
    // updateNowAtt shows the rows it fills but hides none, so surplus rows are hidden here: after
    // a level with three attributes, one with two would otherwise keep the third. The first row
    // stays up until the reply rewrites it.
    for (size_t i = 1; i < mNowRows.size(); ++i) {
        mNowRows[i].ui->setVisible(false);
    }
    updateActiveState();
}

// Rebuilds the cost list and sets what the selected level offers. It runs on selection, on state
// changes and on bag updates, so it starts by clearing what the last run built.
void EquipExerciseResonanceView::updateActiveState() {
    mImgCanActive->setVisible(markerPayable());
    // The grids go back before removeAllItems drops the cells they were taken for.
    for (PropsGrid::CellRef& grid : mCostGrids) {
        grid.giveBack();
    }
    mCostGrids.clear();
    mLvConsume->removeAllItems();
    const EquipExerciseManager& m = service<EquipExerciseManager>();
    // 0 stands for no selection, and the visibility rules below then hide the button, the label
    // and the costs.
    const int sel = mChartUI.getSelected().value_or(0);
    const int activeNum = m.getResonanceActiveNum();
    for (const EquipExerciseManager::Cost& cost : m.getConsumeProps(sel)) {
        std::shared_ptr<engine::Widget> cell = mWtItem->clone();
        cell->setVisible(true);
        bool fresh = false;
        // The reference is stored in mCostGrids so that the next rebuild or deactive can give the
        // grid back. Label and scale are set just on a fresh one.
        PropsGrid& grid = mCostGrids.emplace_back().take(app(), cell->seekByName("propsItem"), fresh);
        if (fresh) {
            grid.setIsShowNumLabel(false);
            grid.setScale(0.8);
        }
        grid.setDataByPropsBaseVo(app().modules().get<PropsManager>().getPropsBaseVoByTid(cost.tid));
        if (auto name = cell->seekByName("labName")) {
            name->setVisible(false);
        }
        const int64_t held = m.getHeldNum(cost);
        if (auto num = cell->seek<engine::RichLabel>("labNum")) {
            // 7 held for a cost of 5 reads 7/5 in the enough colour; holding exactly 5 is enough
            // too.
            num->setText(HtmlUtil::color(std::to_string(held),
                                         held >= cost.num ? Color::getEnoughGreenStr() : Color::getNotEnoughRedStr()) +
                         "/" + std::to_string(cost.num));
        }
        mLvConsume->pushBackItem(cell);
    }
    // With 4 levels active, level 5 shows the button and its costs, level 7 shows costs without
    // the button, and level 3 shows just the label for levels already active.
    mBtnActive->setVisible(sel == activeNum + 1);
    mLabCantActive->setVisible(sel != 0 && sel <= activeNum);
    mLvConsume->setVisible(sel > activeNum);
    mWtConsumeTitle->setVisible(sel > activeNum);
}

// Keeps the two labels next to the clone so that refilling a row needs no search. The caller
// attaches the clone and makes it visible.
EquipExerciseResonanceView::AttRow EquipExerciseResonanceView::makeRow(const std::shared_ptr<engine::Widget>& templ) {
    AttRow row;
    row.ui = templ->clone();
    row.labType = row.ui->seek<engine::RichLabel>("labType");
    row.labValue = row.ui->seek<engine::RichLabel>("labValue");
    return row;
}

void EquipExerciseResonanceView::fillRow(AttRow& row, const KeyValueVo& att) {
    row.labType->setText(HtmlUtil::color(AttConst::getAttStr(att.getKey()), AttConst::getTypeColorByType(att.getKey())));
    row.labValue->setText(HtmlUtil::color(AttConst::autoConvertAttValueStr(att.getKey(), double(att.getValue())),
                                          AttConst::getValueColorByType(att.getKey())));
}

// Power and totals are redrawn on any refresh, while the level's rows wait for type 2, the kind
// selectPoint asks for.
void EquipExerciseResonanceView::onAttrRefresh(const int& type, const int& lv) {
    updateFight();
    updateTotalList();
    if (type == 2) {
        updateNowAtt(lv);
    }
}

// Refills pooled rows and adds new ones when the list is longer than the pool. Rows stack from the
// template's place: offset 10 and height 30 put them at 10, 40 and 70.
void EquipExerciseResonanceView::updateNowAtt(int level) {
    const std::vector<EquipExerciseManager::SuitAttr> list = service<EquipExerciseManager>().getLvAttrLst(level);
    double y = mTemplateNowAttItem->getPosition().y;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i >= mNowRows.size()) {
            mNowRows.push_back(makeRow(mTemplateNowAttItem));
            mNowAttArea->addChild(mNowRows.back().ui);
        }
        AttRow& row = mNowRows[i];
        fillRow(row, list[i].att);
        row.ui->setPosition(mTemplateNowAttItem->getPosition().x, y);
        row.ui->setVisible(true);
        y += mTemplateNowAttItem->getSize().height;
    }
}

void EquipExerciseResonanceView::updateFight() {
    // An absent value hides the area, which keeps an unknown power apart from a power of 0.
    if (std::optional<int64_t> fight = service<EquipExerciseManager>().getFight()) {
        mLabFight->setText(ExtendString::convertFightNumber(std::to_string(*fight)));
        mFightArea->setVisible(true);
    } else {
        mFightArea->setVisible(false);
    }
}

void EquipExerciseResonanceView::updateTotalList() {
    const std::vector<EquipExerciseManager::SuitAttr>& list = service<EquipExerciseManager>().getAllAttrLst();
    // The row widgets are owned by mTotalRows as well, so emptying the list view does not destroy
    // them and they can be pushed in again.
    mLvTotalAtt->removeAllItems();
    for (size_t i = 0; i < list.size(); ++i) {
        if (i >= mTotalRows.size()) {
            mTotalRows.push_back(makeRow(mTemplateTotalAttItem));
        }
        AttRow& row = mTotalRows[i];
        fillRow(row, list[i].att);
        row.ui->setVisible(true);
        mLvTotalAtt->pushBackItem(row.ui);
    }
    for (size_t i = list.size(); i < mTotalRows.size(); ++i) {
        mTotalRows[i].ui->setVisible(false);
    }
    if (mTotalNoArea) {
        mTotalNoArea->setVisible(list.empty());
    }
    mLvTotalAtt->jumpToTop();
}

// Runs when the active count changes: a count of 5 plays the effect on point 5 and selects level
// 6. At the end of the chain there is no next point, so the selection stays.
void EquipExerciseResonanceView::onActiveNumChange(const int& count) {
    if (std::shared_ptr<engine::Widget> point = getPointWidget(count)) {
        app().modules().get<UIEffectManager>().play(kActiveEffect, point);
    }
    if (getChart().getPoint(count + 1)) {
        selectPoint(count + 1, true);
    }
    // Comes after the selection, so updateState finds one in place and does not choose again.
    updateState(true);
}

// While scrolling, the marker shows just if a next level exists, can be paid for and lies in the
// chart's visible band. The pointer is tested first because the band check reads its position.
void EquipExerciseResonanceView::onScrolling() {
    const ResonanceChart::Point* next = getChart().getPoint(service<EquipExerciseManager>().getResonanceActiveNum() + 1);
    mImgCanActive->setVisible(next && markerPayable() && ResonanceChart::inBand(next->x, mSv->getScrollOffset().x));
}

// The first cost that is short opens its access tip and ends the click. The event carries no
// level; updateActiveState offers the button just on the level after the active count.
void EquipExerciseResonanceView::onClickActive() {
    const EquipExerciseManager& m = service<EquipExerciseManager>();
    for (const EquipExerciseManager::Cost& cost : m.getConsumeProps(mChartUI.getSelected().value_or(0))) {
        if (cost.num > m.getHeldNum(cost)) {
            PropsConst::openPropsTipsAndAccess(cost.tid, cost.num, true);
            return;
        }
    }
    app().globalEvents().dispatchEvent(Event::EQUIP_EXERCISE_RESONANCE_ACTIVE);
}

void EquipExerciseResonanceView::onClickTotal() {
    mTotalAttArea->setVisible(true);
    // The mask is fully transparent. Its callback takes down the mask and the panel together, so
    // the panel does not outlive it.
    showFullScreenMaskView(mTotalAttArea, nullptr, engine::Color4F{0, 0, 0, 0}, true, true, [this] {
        hideFullScreenMaskView(mTotalAttArea);
        mTotalAttArea->setVisible(false);
    });
}
