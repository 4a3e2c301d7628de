/*
 * Ties one actor record to a head and redraws the buff row whenever that record reports a buff
 * change. setData is the entry: it drops the former record with its listeners and timer, stores
 * the new one, attaches listeners and draws the row. While a debuff is shown, a repeating timer
 * refreshes the sweeps between events, and it is killed once none is left. configUI has to run
 * before that, because it fetches the widgets and clones the slots that later drawing fills.
 */
#include "game/mainui/view/sub/TargetHeadBaseView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/global/GameManager.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "game/buff/model/vo/BuffVo.h"
#include "game/mainui/view/sub/HeadBarUtil.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/URLManager.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/scene/vo/MonsterLivethingVo.h"
#include "game/scene/vo/PlayerLivethingVo.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {
constexpr double kSlotGap = 4;
constexpr double kDebuffAfterIcon = 44;
} // namespace

// The record's C++ class decides, not getType(), so a robot held in a MonsterLivethingVo takes the
// second branch. A record of neither class gives an empty name.
std::string TargetHeadBaseView::nameOf(const LivethingVo& vo) {
    if (const auto* p = dynamic_cast<const PlayerLivethingVo*>(&vo)) {
        return p->getName();
    }
    if (const auto* m = dynamic_cast<const MonsterLivethingVo*>(&vo)) {
        return m->getName();
    }
    return {};
}

// Same lookup as nameOf; a record of neither class gives level 0.
int64_t TargetHeadBaseView::levelOf(const LivethingVo& vo) {
    if (const auto* p = dynamic_cast<const PlayerLivethingVo*>(&vo)) {
        return p->getLevel();
    }
    if (const auto* m = dynamic_cast<const MonsterLivethingVo*>(&vo)) {
        return m->getLevel();
    }
    return 0;
}

// A widget's position is relative to its parent, so the parent does the conversion. Without a
// parent the position is returned unchanged.
engine::Vector2 TargetHeadBaseView::screenOf(const engine::Widget& w) {
    const engine::Widget* parent = w.getParent();
    return parent ? parent->convertToScreen(w.getPosition()) : w.getPosition();
}

void TargetHeadBaseView::configUI() {
    View::configUI();
    if (getIsShowBuff()) {
        mBuffItem = getWidget("buffItem");
        mDebuffArea = getWidget("debuffArea");
        mDebuffTemplateItem = getWidget("debuffTemplateItem");
        // The template is only the source of the clones and is never shown itself.
        mDebuffTemplateItem->setVisible(false);
        mDebuffTimer = 0;
        initDebuffList();
    }
}

// Places each slot after the previous one. With a template 30 wide the slots sit at 0, 34, 68 and
// 102, and the area becomes 4 * 30 + 3 * 4 = 132 wide. Each call appends to mDebuffList, so it
// must run once per layout.
void TargetHeadBaseView::initDebuffList() {
    double x = 0;
    for (int i = 0; i < getDebuffMaxShow(); ++i) {
        engine::Widget::Ptr slot = mDebuffTemplateItem->clone();
        slot->setName("debuffItem" + std::to_string(i + 1));
        slot->setVisible(false);
        if (i > 0) {
            const engine::Widget::Ptr& prev = mDebuffList.back().widget;
            x = prev->getPositionX() + prev->getSize().width + kSlotGap;
        }
        slot->setPosition(x, slot->getPositionY());
        mDebuffArea->addChild(slot);
        mDebuffList.push_back({slot, nullptr});
    }
    double width = 0;
    for (const Slot& s : mDebuffList) {
        width += s.widget->getSize().width;
    }
    // size() is unsigned, so the subtraction needs at least one slot; getDebuffMaxShow() provides
    // four.
    width += kSlotGap * static_cast<double>(mDebuffList.size() - 1);
    mDebuffArea->setSize({width, mDebuffArea->getSize().height});
}

void TargetHeadBaseView::active(const ViewArgs& args) { View::active(args); }

bool TargetHeadBaseView::deactive() {
    const bool result = View::deactive();
    // Drops the listeners, the record and the timer, so a closed head no longer reacts to buff
    // changes.
    resetView();
    return result;
}

void TargetHeadBaseView::bindAllEvents() {
    View::bindAllEvents();
    // Relies on the same answer as in configUI, which fetched the two widgets bound here.
    if (getIsShowBuff()) {
        bindEvent<&TargetHeadBaseView::onClickBuffItemHandler>(mBuffItem, engine::WidgetEvents::Clicked);
        bindEvent<&TargetHeadBaseView::onClickDebuffAreaHandler>(mDebuffArea, engine::WidgetEvents::Clicked);
    }
}

// The reset comes first because removing the listeners needs the former record, which the
// assignment replaces. Setting the same record again therefore does not double its listeners. With
// null, no listener is added and setBuffList hides the row.
void TargetHeadBaseView::setData(const std::shared_ptr<LivethingVo>& vo) {
    resetView();
    mVo = vo;
    addVoEvent();
    setBuffList();
}

// Virtual, so setData also reaches a variant's own listeners. Every event added here needs its
// counterpart in removeVoEvent with the same handler and owner.
void TargetHeadBaseView::addVoEvent() {
    if (auto vo = getVo()) {
        namespace E = LivethingVoEvent;
        vo->addEventListener<&TargetHeadBaseView::onBuffChangeHandler>(E::BUFF_INIT, this);
        vo->addEventListener<&TargetHeadBaseView::onBuffChangeHandler>(E::BUFF_ADD, this);
        vo->addEventListener<&TargetHeadBaseView::onBuffChangeHandler>(E::BUFF_REMOVE, this);
        vo->addEventListener<&TargetHeadBaseView::onBuffChangeHandler>(E::BUFF_UPDATE, this);
    }
}

void TargetHeadBaseView::removeVoEvent() {
    if (auto vo = getVo()) {
        namespace E = LivethingVoEvent;
        vo->removeEventListener<&TargetHeadBaseView::onBuffChangeHandler>(E::BUFF_INIT, this);
        vo->removeEventListener<&TargetHeadBaseView::onBuffChangeHandler>(E::BUFF_ADD, this);
        vo->removeEventListener<&TargetHeadBaseView::onBuffChangeHandler>(E::BUFF_REMOVE, this);
        vo->removeEventListener<&TargetHeadBaseView::onBuffChangeHandler>(E::BUFF_UPDATE, this);
    }
}

void TargetHeadBaseView::resetView() {
    // Must precede the reset of mVo: removeVoEvent finds the record through getVo() and would
    // otherwise leave the listeners on an actor that is still alive.
    removeVoEvent();
    mVo.reset();
    killDebuffTimer();
}

void TargetHeadBaseView::killDebuffTimer() {
    // An id of 0 means that no timer runs, so a second call does nothing.
    if (mDebuffTimer != 0) {
        killTimer(mDebuffTimer);
        mDebuffTimer = 0;
    }
}

void TargetHeadBaseView::setBuffList() {
    // Before configUI has fetched the widgets there is nothing to draw on.
    if (!mBuffItem) {
        return;
    }
    auto vo = getVo();
    if (!vo || !getIsShowBuff()) {
        mBuffItem->setVisible(false);
        mDebuffArea->setVisible(false);
        return;
    }
    const bool hasBuff = !vo->getBuffShowList().empty();
    mBuffItem->setVisible(hasBuff);
    // With the icon at x = 10 the debuffs start at 54 when there are positive buffs, and at 10 in
    // the icon's place when there are none. Measuring from the icon rather than from the area's
    // own position keeps repeated calls from adding up.
    const double x = hasBuff ? mBuffItem->getPositionX() + kDebuffAfterIcon : mBuffItem->getPositionX();
    mDebuffArea->setPosition(x, mDebuffArea->getPositionY());
    const auto& debuffs = vo->getDebuffShowList();
    bool any = false;
    // Walks the slots, not the debuffs: slots beyond the list are hidden and release their buff,
    // and debuffs after the fourth are not drawn.
    for (size_t i = 0; i < mDebuffList.size(); ++i) {
        Slot& slot = mDebuffList[i];
        const bool shown = i < debuffs.size();
        slot.widget->setVisible(shown);
        if (shown) {
            slot.buff = debuffs[i];
            // Needs slot.buff set just above, and gives the sweep its first value without waiting
            // for the timer.
            setDebuffItemState(i);
            slot.widget->seek<engine::Picture>("imgIcon")->loadTexture(
                URLManager::getBuffSmallIconURL(std::to_string(debuffs[i]->getIcon())));
            any = true;
        } else {
            slot.buff.reset();
        }
    }
    mDebuffArea->setVisible(any);
    // Starting only when no timer runs keeps a series of buff events down to a single timer.
    if (any && mDebuffTimer == 0) {
        mDebuffTimer = setTimer(1, [this] { onDebuffTimerCallBackHandler(); });
    } else if (!any) {
        killDebuffTimer();
    }
}

void TargetHeadBaseView::onDebuffTimerCallBackHandler() {
    for (size_t i = 0; i < mDebuffList.size(); ++i) {
        setDebuffItemState(i);
    }
}

void TargetHeadBaseView::setDebuffItemState(size_t slot) {
    const Slot& s = mDebuffList[slot];
    // The timer visits all slots, including the empty ones.
    if (!s.buff) {
        return;
    }
    const int64_t now = AppContext::current().gameManager().getClientTime();
    s.widget->seek<engine::ProgressBar>("ptBlack")->setValue(
        HeadBarUtil::sweep(s.buff->getEndTime(), s.buff->getTime(), now));
}

void TargetHeadBaseView::showBuffTips(bool isDebuff) {
    auto vo = getVo();
    if (!vo || !getIsShowBuff()) {
        return;
    }
    const engine::Widget& anchor = isDebuff ? *mDebuffArea : *mBuffItem;
    const engine::Vector2 pos = screenOf(anchor);
    // Scales the height to screen size to match pos. An anchor 30 high at scale 1.5 measures 45,
    // so with pos.y = 100 the tip is set to y = 148.
    const double height = anchor.getSize().height * anchor.getScreenScale().y;
    TipsHelper::showTips(TipsConst::TipsType::BuffDetailView, nullptr,
                         TipsConst::BuffDetailData{vo, isDebuff, nullptr});
    TipsHelper::setPos(TipsConst::TipsType::BuffDetailView,
                       {pos.x, pos.y + height + 3, static_cast<int>(engine::Widget::HAlign::Left),
                        static_cast<int>(engine::Widget::VAlign::Bottom), 0, 0});
}
