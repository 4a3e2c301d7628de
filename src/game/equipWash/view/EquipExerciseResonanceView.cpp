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

namespace {

AppContext& app() { return AppContext::current(); }
ModulesDefine* liveModules() {
    AppContext* ctx = AppContext::currentOrNull();
    return ctx ? ctx->modulesOrNull() : nullptr;
}
EquipExerciseManager& model() { return app().modules().get<EquipExerciseManager>(); }

constexpr const char* kLitPoint = "equipWash.ResonancePointLight.png";
constexpr const char* kDarkPoint = "equipWash.ResonancePoint.png";
constexpr const char* kLitBigPoint = "equipWash.ResonanceBigPointLight.png";
constexpr const char* kDarkBigPoint = "equipWash.ResonanceBigPoint.png";

} // namespace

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
    for (const auto& t : {mTemplateBigPoint, mTemplateSmallPoint, mTemplateLine, mTemplateNowAttItem, mWtItem,
                          mTemplateTotalAttItem, mTotalAttArea}) {
        t->setVisible(false);
    }
    buildChart();
}

void EquipExerciseResonanceView::buildChart() {
    const EquipExerciseManager& m = model();
    std::vector<ResonanceChart::Node> nodes;
    nodes.reserve(size_t(m.getResonanceMaxNum()));
    for (int i = 1; i <= m.getResonanceMaxNum(); ++i) {
        const EquipExerciseResonanceVo* vo = m.getResonanceVoByIndex(i);
        nodes.push_back({i, vo->getIsBig(), vo->getColumnValue(), vo->getLineValue(), vo->getRareAttType()});
    }
    const double height = mSv->getSize().height;
    mChart.build(nodes, height);
    // Lines under the points, the marker above everything.
    for (const ResonanceChart::Line& l : mChart.getLines()) {
        auto line = std::dynamic_pointer_cast<engine::Picture>(mTemplateLine->clone());
        line->setVisible(l.visible);
        line->setPosition(l.x, l.y);
        line->setSize({l.length, mTemplateLine->getSize().height});
        line->setRotation(l.rotation);
        mSv->getInnerContainer()->addChild(line, 0);
        mLines.push_back(line);
    }
    for (const ResonanceChart::Point& p : mChart.getPoints()) {
        PointUI point;
        point.ui = (p.big ? mTemplateBigPoint : mTemplateSmallPoint)->clone();
        point.ui->setVisible(true);
        point.ui->setPosition(p.x, p.y);
        point.ui->setTouchEnabled(true);
        point.imgIcon = point.ui->seek<engine::Picture>("imgIcon");
        point.imgSelect = point.ui->seekByName("imgSelect");
        point.imgSelect->setVisible(false);
        if (p.big && p.attType) {
            if (auto lab = point.ui->seek<engine::Label>("labAttType")) {
                lab->setText(AttConst::getAttStr(*p.attType));
            }
        }
        mSv->getInnerContainer()->addChild(point.ui, 1);
        const int level = p.index;
        bindEvent(point.ui, engine::WidgetEvents::Clicked, [this, level](const engine::WidgetEvent&) {
            selectPoint(level, true);
        });
        mPoints.push_back(point);
    }
    mImgCanActive->removeFromParent();
    mSv->getInnerContainer()->addChild(mImgCanActive, 2);
    mSv->setInnerContainerSize({std::max(mChart.getContentWidth(), mSv->getSize().width), height});
}

std::shared_ptr<engine::Widget> EquipExerciseResonanceView::getPointWidget(int level) const {
    return level >= 1 && size_t(level) <= mPoints.size() ? mPoints[size_t(level - 1)].ui : nullptr;
}

std::shared_ptr<engine::Widget> EquipExerciseResonanceView::getLineWidget(int level) const {
    return level >= 2 && size_t(level - 1) <= mLines.size() ? mLines[size_t(level - 2)] : nullptr;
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
    mFightArea->setVisible(false);
    app().modules().get<EquipExerciseController>().onReqQuenChingSuitAttr(0, 1);
    updateState(false);
}

bool EquipExerciseResonanceView::deactive() {
    mFightArea->setVisible(false);
    if (mSelected) {
        mPoints[size_t(*mSelected - 1)].imgSelect->setVisible(false);
    }
    mSelected.reset();
    if (mFloating) {
        IconShakeHelper::shared().stopFloatItem(mImgCanActive);
        mFloating = false;
    }
    mTotalAttArea->setVisible(false);
    for (PropsGrid::CellRef& grid : mCostGrids) {
        grid.giveBack();
    }
    mCostGrids.clear();
    return BaseViewT102::deactive();
}

bool EquipExerciseResonanceView::markerPayable() const { return model().getCanActiveByIndex(); }

void EquipExerciseResonanceView::updateState(bool animated) {
    const int activeNum = model().getResonanceActiveNum();
    const int max = int(mPoints.size());
    for (size_t i = 0; i < mPoints.size(); ++i) {
        const bool lit = int(i) + 1 <= activeNum;
        const bool big = mChart.getPoints()[i].big;
        mPoints[i].imgIcon->loadTexture(big ? (lit ? kLitBigPoint : kDarkBigPoint) : (lit ? kLitPoint : kDarkPoint));
    }
    for (size_t i = 0; i < mLines.size(); ++i) {
        mLines[i]->loadTexture(int(i) + 2 <= activeNum ? kLitLine : kDarkLine);
    }
    if (const ResonanceChart::Point* next = mChart.getPoint(activeNum + 1)) {
        // The bobbing starts from where the marker stands.
        if (mFloating) {
            IconShakeHelper::shared().stopFloatItem(mImgCanActive);
        }
        mImgCanActive->setPosition(next->x, next->y - kMarkerRise);
        IconShakeHelper::shared().floatItem(mImgCanActive, kFloatOff, kFloatTime);
        mFloating = true;
    }
    if (!mSelected && max > 0) {
        selectPoint(std::min(activeNum + 1, max), animated);
    }
    updateActiveState();
}

void EquipExerciseResonanceView::selectPoint(int level, bool fromUser) {
    const ResonanceChart::Point* point = mChart.getPoint(level);
    if (!point || mSelected == level) {
        return;
    }
    if (mSelected) {
        mPoints[size_t(*mSelected - 1)].imgSelect->setVisible(false);
    }
    mSelected = level;
    mPoints[size_t(level - 1)].imgSelect->setVisible(true);
    app().modules().get<EquipExerciseController>().onReqQuenChingSuitAttr(level, 2);
    const double maxX = mSv->getMaxScrollOffset().x;
    const double x = std::clamp(point->x - mSv->getSize().width / 2, 0.0, std::max(0.0, maxX));
    mLastGlide = fromUser && level > 3;
    mSv->scrollTo({x, mSv->getScrollOffset().y}, mLastGlide);
    for (size_t i = 1; i < mNowRows.size(); ++i) {
        mNowRows[i].ui->setVisible(false);
    }
    updateActiveState();
}

void EquipExerciseResonanceView::updateActiveState() {
    mImgCanActive->setVisible(markerPayable());
    for (PropsGrid::CellRef& grid : mCostGrids) {
        grid.giveBack();
    }
    mCostGrids.clear();
    mLvConsume->removeAllItems();
    const EquipExerciseManager& m = model();
    const int sel = mSelected.value_or(0);
    const int activeNum = m.getResonanceActiveNum();
    for (const EquipExerciseManager::Cost& cost : m.getConsumeProps(sel)) {
        std::shared_ptr<engine::Widget> cell = mWtItem->clone();
        cell->setVisible(true);
        bool fresh = false;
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
            num->setText(HtmlUtil::color(std::to_string(held),
                                         held >= cost.num ? Color::getEnoughGreenStr() : Color::getNotEnoughRedStr()) +
                         "/" + std::to_string(cost.num));
        }
        mLvConsume->pushBackItem(cell);
    }
    mBtnActive->setVisible(sel == activeNum + 1);
    mLabCantActive->setVisible(sel != 0 && sel <= activeNum);
    mLvConsume->setVisible(sel > activeNum);
    mWtConsumeTitle->setVisible(sel > activeNum);
}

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

void EquipExerciseResonanceView::onAttrRefresh(const int& type, const int& lv) {
    updateFight();
    updateTotalList();
    if (type == 2) {
        updateNowAtt(lv);
    }
}

void EquipExerciseResonanceView::updateNowAtt(int level) {
    const std::vector<EquipExerciseManager::SuitAttr> list = model().getLvAttrLst(level);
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
    if (std::optional<int64_t> fight = model().getFight()) {
        mLabFight->setText(ExtendString::convertFightNumber(std::to_string(*fight)));
        mFightArea->setVisible(true);
    } else {
        mFightArea->setVisible(false);
    }
}

void EquipExerciseResonanceView::updateTotalList() {
    const std::vector<EquipExerciseManager::SuitAttr>& list = model().getAllAttrLst();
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

void EquipExerciseResonanceView::onActiveNumChange(const int& count) {
    if (std::shared_ptr<engine::Widget> point = getPointWidget(count)) {
        app().modules().get<UIEffectManager>().play(kActiveEffect, point);
    }
    if (mChart.getPoint(count + 1)) {
        selectPoint(count + 1, true);
    }
    updateState(true);
}

void EquipExerciseResonanceView::onScrolling() {
    const ResonanceChart::Point* next = mChart.getPoint(model().getResonanceActiveNum() + 1);
    mImgCanActive->setVisible(next && markerPayable() && ResonanceChart::inBand(next->x, mSv->getScrollOffset().x));
}

void EquipExerciseResonanceView::onClickActive() {
    const EquipExerciseManager& m = model();
    for (const EquipExerciseManager::Cost& cost : m.getConsumeProps(mSelected.value_or(0))) {
        if (cost.num > m.getHeldNum(cost)) {
            PropsConst::openPropsTipsAndAccess(cost.tid, cost.num, true);
            return;
        }
    }
    app().globalEvents().dispatchEvent(Event::EQUIP_EXERCISE_RESONANCE_ACTIVE);
}

void EquipExerciseResonanceView::onClickTotal() {
    mTotalAttArea->setVisible(true);
    showFullScreenMaskView(mTotalAttArea, nullptr, engine::Color4F{0, 0, 0, 0}, true, true, [this] {
        hideFullScreenMaskView(mTotalAttArea);
        mTotalAttArea->setVisible(false);
    });
}
