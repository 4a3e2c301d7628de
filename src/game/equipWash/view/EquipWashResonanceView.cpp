/*
 * Draws the wash resonance chain and lets the player activate the next node once enough orange
 * attributes are counted. EquipWashManager holds the active count, the orange count and the node
 * records; the view keeps the selection, the pooled rows and one effect marking the next node.
 * Selecting a node fills its attributes straight from its record, while the combat power is
 * requested by event on opening and arrives in its own handler. updateState covers the whole
 * window, and updateActiveState just the part that depends on the selection and the counts.
 */
#include "game/equipWash/view/EquipWashResonanceView.h"

#include <algorithm>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/StringUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetEvent.h"
#include "game/att/AttConst.h"
#include "game/effect/UIEffectManager.h"
#include "game/equip/model/EquipConst.h"
#include "game/equipData/EquipDataEvents.h"
#include "game/equipData/model/vo/EquipDataVo.h"
#include "game/equipWash/EquipWashEvents.h"
#include "game/equipWash/model/EquipWashManager.h"
#include "game/props/PropsConst.h"
#include "game/equip/view/tab/EquipTierCells.h"

void EquipWashResonanceView::configUI() {
    BaseViewT102::configUI();
    setTitle("equipWashResonance");
    mSv = getWidget<engine::ScrollView>("sv");
    mTemplateBigPoint = getWidget("templateBigPoint");
    mTemplateSmallPoint = getWidget("templateSmallPoint");
    mTemplateLine = getWidget("templateLine");
    mFightArea = getWidget("fightArea");
    mLabFight = getWidget<engine::Label>("labFight");
    mLabRightTitle = getWidget<engine::Label>("labRightTitle");
    mTemplateNowAttItem = getWidget("templateNowAttItem");
    mLabActiveCondition = getWidget<engine::RichLabel>("labActiveCondition");
    mBtnActive = getWidget<engine::Button>("btnActive");
    mLabCantActive = getWidget<engine::RichLabel>("labCantActive");
    mBtnTotalAtt = getWidget<engine::Button>("btnTotalAtt");
    mTotalAttArea = getWidget("totalAttArea");
    mNoArea = mTotalAttArea->seekByName("noArea");
    mLvTotalAtt = getWidget<engine::ListView>("lvTotalAtt");
    mTemplateTotalAttItem = getWidget("templateTotalAttItem");
    // Templates are kept hidden as sources for clones. The total panel waits for its button, and
    // the power area for the reply that carries a figure.
    for (const auto& t : {mTemplateBigPoint, mTemplateSmallPoint, mTemplateLine, mTemplateNowAttItem,
                          mTemplateTotalAttItem, mTotalAttArea, mFightArea}) {
        t->setVisible(false);
    }
    initItem();
}

// Builds the chart once per configUI from nodes 1 to the maximum. Each index in that range must
// have a record, as its pointer is read directly.
void EquipWashResonanceView::initItem() {
    const EquipWashManager& m = service<EquipWashManager>();
    std::vector<ResonanceChart::Node> nodes;
    nodes.reserve(size_t(m.getResonanceMaxNum()));
    for (int i = 1; i <= m.getResonanceMaxNum(); ++i) {
        const EquipWashResonanceVo* vo = m.getResonanceVoByIndex(i);
        // A big node names its first attribute.
        std::optional<int64_t> att;
        if (!vo->getAttList().empty()) {
            att = vo->getAttList().front().getKey();
        }
        nodes.push_back({i, vo->getIsBig(), vo->getColumnValue(), vo->getLineValue(), att});
    }
    // A clicked node is already in sight, so the callback selects it without scrolling.
    mChartUI.build(*this, *mSv, {mTemplateBigPoint, mTemplateSmallPoint, mTemplateLine}, nodes,
                   [this](int index) { selectPointItem(index, false); });
}

void EquipWashResonanceView::bindAllEvents() {
    BaseViewT102::bindAllEvents();
    bindEvent<&EquipWashResonanceView::onClickActiveBtnHandler>(mBtnActive, engine::WidgetEvents::Clicked);
    bindEvent<&EquipWashResonanceView::onClickTotalAttBtnHandler>(mBtnTotalAtt, engine::WidgetEvents::Clicked);
}

void EquipWashResonanceView::addAllGlobalEventHandler() {
    addGlobalEventHandler<&EquipWashResonanceView::onEquipDataBackHandler>(Event::UPDATE_EQUIP_DETAIL);
    addGlobalEventHandler<&EquipWashResonanceView::onFightBackHandler>(Event::EQUIP_WASH_GET_RESONANCE_FIGHT_BACK);
    addGlobalEventHandler<&EquipWashResonanceView::onActiveSuccessHandler>(Event::EQUIP_WASH_RESONANCE_ACTIVE_SUCCESS);
    service<EquipWashManager>().addEventListener<&EquipWashResonanceView::onActiveNumChangeHandler>(
        EquipWashManager::LocalEvent::RESONANCE_ACTIVE_NUM_CHANGE, this);
}

void EquipWashResonanceView::removeAllGlobalEventHandler() {
    BaseViewT102::removeAllGlobalEventHandler();
    // The null checks let teardown pass without the manager; the global events are left to the
    // base call above.
    ModulesDefine* m = liveModules();
    if (auto* wash = m ? m->find<EquipWashManager>() : nullptr) {
        wash->removeEventListener<&EquipWashResonanceView::onActiveNumChangeHandler>(
            EquipWashManager::LocalEvent::RESONANCE_ACTIVE_NUM_CHANGE, this);
    }
}

void EquipWashResonanceView::active(const ViewArgs& args) {
    BaseViewT102::active(args);
    // Asks for the combat power; onFightBackHandler shows it when the answer comes.
    app().globalEvents().dispatchEvent(Event::EQUIP_WASH_GET_RESONANCE_FIGHT);
    updateState();
}

bool EquipWashResonanceView::deactive() {
    mFightArea->setVisible(false);
    // Clearing the selection makes the next opening choose and scroll to the next node again,
    // since updateState does so just when nothing is selected.
    mChartUI.clearSelection();
    UIEffectManager::disposeIfLive(mCanActiveEffect);
    mTotalAttArea->setVisible(false);
    return BaseViewT102::deactive();
}

// Relights the chart, places the effect on the next node, makes a first selection if needed, then
// refreshes the activation area and the totals. After the last node there is no next widget, so
// the effect is not moved.
void EquipWashResonanceView::updateState() {
    const int activeNum = service<EquipWashManager>().getResonanceActiveNum();
    mChartUI.light(activeNum);
    if (std::shared_ptr<engine::Widget> next = mChartUI.getPointWidget(activeNum + 1)) {
        if (!mCanActiveEffect) {
            mCanActiveEffect = app().modules().get<UIEffectManager>().play(kCanActiveEffect, next);
        } else if (mCanActiveEffect->getParent() != next.get()) {
            // One effect serves the whole chain, so it leaves the old node before joining the new
            // one.
            mCanActiveEffect->removeFromParent();
            next->addChild(mCanActiveEffect);
        }
        // Hidden while it is placed; updateActiveState at the end decides whether it shows.
        mCanActiveEffect->setVisible(false);
        // Centred on the node and shifted by kEffectRise: a node 80 wide and 60 high gives x 40
        // and y 30 + kEffectRise.
        mCanActiveEffect->setPosition(next->getSize().width / 2, next->getSize().height / 2 + kEffectRise);
        mCanActiveEffect->setSize({kEffectSize, kEffectSize});
    }
    if (!mChartUI.getSelected() && mChartUI.size() > 0) {
        // With 4 of 10 nodes active this selects 5; with all active it falls back to the last, 10.
        // An empty chart skips the selection.
        selectPointItem(std::min(activeNum + 1, int(mChartUI.size())), true);
    }
    updateActiveState();
    updateTotalAtt();
}

// Selects a node, titles the right side with its index and shows its attributes. When the chart
// turns the selection down, title, rows and scroll offset stay as they are.
void EquipWashResonanceView::selectPointItem(int index, bool scroll) {
    if (!mChartUI.select(index)) {
        return;
    }
    mLabRightTitle->setText(LanguageUtil::getLanguage(kTitleText, index));
    const EquipWashResonanceVo* vo = service<EquipWashManager>().getResonanceVoByIndex(index);
    // A missing record is passed on as an empty list, which hides all the rows. New rows are
    // attached beside the template.
    fillRows(mNowRows, mTemplateNowAttItem, vo ? vo->getAttList() : std::vector<KeyValueVo>{},
             mTemplateNowAttItem->getParentPtr());
    if (scroll) {
        mSv->scrollTo({mChartUI.middleOffset(*mSv, index), mSv->getScrollOffset().y}, false);
    }
    updateActiveState();
}

// Shows a list in a pool of rows shared across calls. The pool grows when the list is longer and
// keeps its surplus hidden: five rows given a list of two leave rows 3 to 5 hidden.
void EquipWashResonanceView::fillRows(std::vector<AttRow>& rows, const std::shared_ptr<engine::Widget>& templ,
                                      const std::vector<KeyValueVo>& list,
                                      const std::shared_ptr<engine::Widget>& parent) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (i >= rows.size()) {
            AttRow row;
            row.ui = templ->clone();
            row.labType = row.ui->seek<engine::RichLabel>("labType");
            row.labValue = row.ui->seek<engine::RichLabel>("labValue");
            // A null parent leaves the new row unattached, for a caller that places it itself as
            // updateTotalAtt does.
            if (parent) {
                parent->addChild(row.ui);
            }
            rows.push_back(row);
        }
        AttRow& row = rows[i];
        row.labType->setText(AttConst::getAttStr(list[i].getKey()));
        row.labValue->setText(AttConst::autoConvertAttValueStr(list[i].getKey(), double(list[i].getValue())));
        // Rows stack from the template's position: offset 10 and height 30 give 10, 40 and 70.
        row.ui->setPosition(templ->getPosition().x, templ->getPosition().y + double(i) * templ->getSize().height);
        row.ui->setVisible(true);
    }
    for (size_t i = list.size(); i < rows.size(); ++i) {
        rows[i].ui->setVisible(false);
    }
}

// Compares the selected node with the active and orange counts to choose between the button and
// the reason it is missing. It needs no redraw of the chart, so a change of equipment calls it
// alone.
void EquipWashResonanceView::updateActiveState() {
    const EquipWashManager& m = service<EquipWashManager>();
    const int activeNum = m.getResonanceActiveNum();
    const int orange = m.getOrangeAttNum();
    if (mCanActiveEffect) {
        // Fewer active nodes than orange attributes means the next one can be activated: 3 active
        // with 5 orange shows the effect, 5 with 5 hides it.
        mCanActiveEffect->setVisible(activeNum < orange);
    }
    const std::optional<int> selected = mChartUI.getSelected();
    // An empty chain selects nothing: the activation area stays hidden.
    mLabActiveCondition->setVisible(selected.has_value());
    if (!selected) {
        mBtnActive->setVisible(false);
        mLabCantActive->setVisible(false);
        return;
    }
    const int k = *selected;
    // The index has its own colour inside the coloured text; the orange count follows on a second
    // line in size 16.
    mLabActiveCondition->setText(HtmlUtil::color(
        LanguageUtil::getLanguage(kConditionText, HtmlUtil::color(std::to_string(k), kIndexColor)) +
            LanguageUtil::getLanguage(kConditionTail) + "<br/>" +
            HtmlUtil::size(LanguageUtil::getLanguage(kOrangeText, orange), 16),
        kConditionColor));
    // Nodes open in order, and node k needs k orange attributes. With 3 active and 5 orange, node
    // 4 can be activated, node 5 must wait for 4, and node 3 is already active.
    const bool canActive = k == activeNum + 1 && k <= orange;
    mBtnActive->setVisible(canActive);
    mLabCantActive->setVisible(!canActive);
    if (!canActive) {
        mLabCantActive->setText(k <= activeNum
                                    ? HtmlUtil::color(LanguageUtil::getLanguage(kActivatedText), Color::getEnoughGreenStr())
                                    : HtmlUtil::color(LanguageUtil::getLanguage(kNotMetText), Color::getNotEnoughRedStr()));
    }
}

void EquipWashResonanceView::updateTotalAtt() {
    const std::vector<KeyValueVo> list = service<EquipWashManager>().getNowResonanceTotalAtt();
    // Emptied before refilling because the same pooled widgets are pushed in again; mTotalRows
    // keeps them alive meanwhile.
    mLvTotalAtt->removeAllItems();
    fillRows(mTotalRows, mTemplateTotalAttItem, list, nullptr);
    // Bounded by the list and not the pool, so surplus hidden rows stay out of the list view.
    for (size_t i = 0; i < list.size(); ++i) {
        mLvTotalAtt->pushBackItem(mTotalRows[i].ui);
    }
    mNoArea->setVisible(list.empty());
    mLvTotalAtt->jumpToTop();
}

void EquipWashResonanceView::onFightBackHandler(const int64_t& fight) {
    mLabFight->setText(ExtendString::convertFightNumber(std::to_string(fight)));
    // The width is measured after the text is set: a label at x 50 with content 120 wide makes the
    // area 170 wide.
    mFightArea->setSize({mLabFight->getPosition().x + mLabFight->getContentSize().width, mFightArea->getSize().height});
    mFightArea->setVisible(true);
}

// The count is also the index of the node just activated: 4 plays the effect on node 4 and selects
// node 5. After the last node the selection stays where it is.
void EquipWashResonanceView::onActiveSuccessHandler(const int& count) {
    if (std::shared_ptr<engine::Widget> node = mChartUI.getPointWidget(count)) {
        app().modules().get<UIEffectManager>().play(kActiveEffect, node);
    }
    if (mChartUI.getPointWidget(count + 1)) {
        selectPointItem(count + 1, true);
    }
}

// Only the own worn tier-2 pieces' saved lines make the orange count.
void EquipWashResonanceView::onEquipDataBackHandler(const EquipDataVo& vo) {
    if (!EquipTierCells::isRoleWornDetail(vo) || vo.getZsLv() != EquipConst::ZS_LV_WASH) {
        return;
    }
    updateActiveState();
}

void EquipWashResonanceView::onClickActiveBtnHandler() {
    // The event names no node; updateActiveState shows the button just for the one after the
    // active count.
    app().globalEvents().dispatchEvent(Event::EQUIP_WASH_RESONANCE_ACTIVE);
}

void EquipWashResonanceView::onClickTotalAttBtnHandler() {
    mTotalAttArea->setVisible(true);
    // The transparent mask's callback hides both the mask and the panel, so they go together.
    showFullScreenMaskView(mTotalAttArea, nullptr, engine::Color4F{0, 0, 0, 0}, true, true, [this] {
        hideFullScreenMaskView(mTotalAttArea);
        mTotalAttArea->setVisible(false);
    });
}
