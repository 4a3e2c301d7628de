/*
 * Draws the three soul kinds and turns a tap into either a use request or the item's tip. What is
 * shown is pulled from the twin's virtual answers at each refresh; only widgets and the reusable
 * rows are kept here, no soul data. active runs the refreshes in a fixed order, and the twin
 * repeats single ones as its model events ask. A tap changes no number itself: it sends the use,
 * then plays the kind's effect and sound.
 */
#include "game/figure/view/SoulWindowBase.h"

#include <memory>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/StringUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetEvent.h"
#include "game/att/AttConst.h"
#include "game/bag/model/BagManager.h"
#include "game/common/ThingTipIcon.h"
#include "game/effect/UIEffectManager.h"
#include "game/figure/view/FigureViewKit.h"
#include "game/figure/model/vo/FigureSoulVo.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/scene/URLManager.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"
#include "game/tip/view/PropsTipsView.h"

namespace {

// Where a kind's badge sits on its button.
constexpr double kBadgeInset = 10;

} // namespace

void SoulWindowBase::configUI() {
    BaseViewT102::configUI();
    for (int i = 1; i <= kKindCount; ++i) {
        // Kinds count from 1 and the array from 0, so kind 3 sits in slot 2; getKindButton makes
        // the same shift.
        auto button = getWidget("jingPoCon_" + std::to_string(i));
        button->setParam("quality", int64_t(i));
        mKinds[size_t(i - 1)] = std::move(button);
    }
    mEffectCon = getWidget("effectCon");
    mFightCon = getWidget("conFight");
    mLabFight = getWidget<engine::Label>("labFight");
    mAttCon = getWidget("conAtt");
    mAttTemp = getWidget("attTemp");
    mAttTemp->setVisible(false);
    configOwn();
}

void SoulWindowBase::active(const ViewArgs& args) {
    BaseViewT102::active(args);
    // The list first: its additions are those of the model's previous computation.
    refreshAttList();
    refreshSpecials();
    refreshIcons();
    refreshUsedCounts();
    refreshFight();
    refreshBadges();
}

bool SoulWindowBase::deactive() { return BaseViewT102::deactive(); }

void SoulWindowBase::bindAllEvents() {
    BaseViewT102::bindAllEvents();
    for (int i = 1; i <= kKindCount; ++i) {
        // The kind is captured by value, as the loop is long over by the time of a tap.
        bindEvent(mKinds[size_t(i - 1)], engine::WidgetEvents::Clicked,
                  [this, i](const engine::WidgetEvent&) { onKindTap(i); });
    }
    bindModel();
}

void SoulWindowBase::unbindAllEvents() {
    // The reverse of bindAllEvents: the twin's model events go first, then the base's.
    unbindModel();
    BaseViewT102::unbindAllEvents();
}

void SoulWindowBase::onKindTap(int kind) {
    const int64_t tid = materialTid(kind);
    const int64_t inBag = app().modules().get<BagManager>().getPropsNumByTid(tid);
    if (inBag == 0) {
        // None to use: the item's tip with its where-to-get panel, nothing sent.
        std::shared_ptr<PropsVo> item;
        // An item id without a base record leaves item null; the tip is still asked for, with the
        // tid alone.
        if (const PropsBaseVo* base = app().modules().get<PropsManager>().getPropsBaseVoByTid(tid)) {
            item = std::make_shared<PropsVo>();
            item->setBaseData(*base);
        }
        TipsConst::NormalPropsData data;
        data.item = item;
        data.tid = tid;
        data.tipsSource = TipsConst::PropsTipsSource::JustLook;
        View* tip = TipsHelper::showTips(TipsConst::TipsType::NormalProps, nullptr, data);
        // The where-to-get panel is opened through PropsTipsView, so the returned view is checked
        // first; a null or another kind of view skips this step.
        if (auto* props = dynamic_cast<PropsTipsView*>(tip)) {
            props->onClickAccessBtnHandler();
        }
        return;
    }
    sendUse(kind);
    const auto& button = getKindButton(kind);
    // There may be no effect to place. The button's position is used unchanged inside mEffectCon,
    // so the effect meets the button only while both containers share an origin.
    if (auto effect = app().modules().get<UIEffectManager>().play(kindEffect(kind), mEffectCon)) {
        effect->setPosition(button->getPosition());
    }
    app().game().audio().playEffect(URLManager::getAudioURL(std::string_view(kindSound(kind))), 1, 1);
}

void SoulWindowBase::takeRows(std::vector<std::shared_ptr<engine::Widget>>& rows, size_t n,
                              const std::shared_ptr<engine::Widget>& temp, const std::shared_ptr<engine::Widget>& con) {
    // Rows are added but not removed: with 2 in hand and n = 4, two are cloned and placed at 60
    // and 90; with 5 in hand and n = 3, the last two stay hidden.
    for (const auto& row : rows) {
        row->setVisible(false);
    }
    while (rows.size() < n) {
        auto row = temp->clone();
        con->addChild(row);
        rows.push_back(std::move(row));
    }
    for (size_t i = 0; i < n; ++i) {
        rows[i]->setPosition(0, double(i) * kAttRowGap);
        rows[i]->setVisible(true);
    }
}

std::vector<std::shared_ptr<engine::Widget>> SoulWindowBase::shown(
    const std::vector<std::shared_ptr<engine::Widget>>& rows) {
    std::vector<std::shared_ptr<engine::Widget>> out;
    for (const auto& row : rows) {
        if (row->isVisible()) {
            out.push_back(row);
        }
    }
    return out;
}

void SoulWindowBase::showAddition(const std::shared_ptr<engine::Widget>& add, bool isShown, int64_t type,
                                  int64_t value) {
    add->setVisible(isShown);
    // A hidden part keeps its old text, which the next showing overwrites.
    if (isShown) {
        add->seek<engine::Label>("labAdd")->setText("+" + AttConst::autoConvertAttValueStr(type, double(value)));
    }
}

void SoulWindowBase::refreshAttList() {
    const std::map<int64_t, int64_t>& sums = soulSums();
    takeRows(mAttRows, sums.size(), mAttTemp, mAttCon);
    size_t i = 0;
    // The map runs in ascending type order and i walks the rows in step, so takeRows must have
    // provided a row per entry first.
    for (const auto& [type, value] : sums) {
        const auto& row = mAttRows[i++];
        row->seek<engine::Label>("labName")->setText(AttConst::getAttStr(type));
        row->seek<engine::Label>("labValue")->setText(attValueText(type, value));
        showAddition(row->seekByName("conAdd"), additionShown(type), type, additionOf(type));
    }
}

// A kind the server has not reported counts no use.
void SoulWindowBase::refreshUsedCounts() {
    for (int i = 1; i <= kKindCount; ++i) {
        const FigureSoulVo* live = liveSoul(i);
        getKindButton(i)->seek<engine::Label>("labNum")->setText(
            LanguageUtil::getLanguage(kUsedText, live ? live->getSoulNum() : 0));
    }
}

void SoulWindowBase::refreshFight() {
    mLabFight->setText(ExtendString::convertFightNumber(double(soulFight())));
    if (centresFight()) {
        FigureViewKit::centreWithIcon(*mFightCon, *getWidget("imgFight"), *mLabFight);
    }
}

void SoulWindowBase::refreshBadges() {
    // This asks for a freshly computed map, so active() comes here after the list has read its
    // additions from the computation before.
    const std::map<int64_t, int64_t> map = soulMap();
    for (int i = 1; i <= kKindCount; ++i) {
        const auto& button = getKindButton(i);
        auto it = map.find(i);
        // A kind missing from the map loses its badge; one that is present shows its count, at x
        // 110 and y 10 on a button 120 wide.
        if (it == map.end()) {
            ThingTipIcon::hide(button);
        } else {
            ThingTipIcon::show(button, button->getSize().width - kBadgeInset, kBadgeInset, it->second);
        }
    }
}
