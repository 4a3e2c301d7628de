/*
 * Connects the shared soul window to the wing line's data in `WingManager`. The short overrides
 * hand the base what it needs for a soul kind or an attribute type: material, counts, sums, power
 * and display text. Changes come back through two manager events, whose handlers redraw the parts
 * they touch. The attribute sums and their possible additions sit in separate maps keyed by
 * attribute type, where an absent type counts as 0.
 */
#include "game/figure/view/WingSoulView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/WidgetEvent.h"
#include "game/att/AttConst.h"
#include "game/figure/FigureEvents.h"
#include "game/figure/model/WingManager.h"
#include "game/scene/URLManager.h"

namespace {

using WingE = WingManager::LocalEvent;

// A missing type and a stored 0 give the same answer, so callers can only ask whether the result
// is above 0.
int64_t valueIn(const std::map<int64_t, int64_t>& map, int64_t type) {
    auto it = map.find(type);
    return it == map.end() ? 0 : it->second;
}

} // namespace

// Both start hidden because only `refreshSpecials` decides whether there is a special value to
// show.
void WingSoulView::configOwn() {
    setTitle(kTitle);
    getWidget("rareAttLab")->setVisible(false);
    getWidget("conRareAdd")->setVisible(false);
}

void WingSoulView::active(const ViewArgs& args) { SoulWindowBase::active(args); }

bool WingSoulView::deactive() { return SoulWindowBase::deactive(); }

void WingSoulView::bindAllEvents() {
    SoulWindowBase::bindAllEvents();
    // Only the close button tells the wing page.
    unbindEvent(mBtnClose, engine::WidgetEvents::Clicked);
    bindEvent<&WingSoulView::onCloseClick>(mBtnClose, engine::WidgetEvents::Clicked);
}

// The event goes out first, while this window has not yet begun to close.
void WingSoulView::onCloseClick() {
    app().globalEvents().dispatchEvent(Event::CLOSE_WING_SOUL_VIEW);
    close();
}

void WingSoulView::bindModel() {
    service<WingManager>().addEventListener<&WingSoulView::onSoulUpdate>(WingE::UPATE_SOUL, this);
    service<WingManager>().addEventListener<&WingSoulView::onRedPointUpdate>(WingE::UPDATE_REDPOINT_DATA, this);
}

// Mirrors `bindModel` pair by pair; a listener added there needs its removal here.
void WingSoulView::unbindModel() {
    service<WingManager>().removeEventListener<&WingSoulView::onSoulUpdate>(WingE::UPATE_SOUL, this);
    service<WingManager>().removeEventListener<&WingSoulView::onRedPointUpdate>(WingE::UPDATE_REDPOINT_DATA, this);
}

void WingSoulView::onSoulUpdate() {
    refreshAttList();
    refreshSpecials();
    refreshIcons();
    refreshUsedCounts();
    refreshFight();
}

// The badges first: they recompute the bag preview the list shows.
void WingSoulView::onRedPointUpdate() {
    refreshBadges();
    refreshAttList();
    refreshSpecials();
}

// Gives 0 when the manager has no base record for the kind, and `refreshIcons` builds its icon URL
// from that 0.
int64_t WingSoulView::materialTid(int kind) const {
    const FigureSoulBaseVo* soul = service<WingManager>().getSoulBaseVoById(kind);
    return soul ? soul->getTid() : 0;
}

const FigureSoulVo* WingSoulView::liveSoul(int kind) const { return service<WingManager>().getSoulVoById(kind); }

void WingSoulView::sendUse(int kind) { service<WingManager>().reqSoulUp(kind); }

// Valid for kinds 1 to 3 only, as the index is not checked: kind 1 reads entry 0, kind 3 reads
// entry 2.
const char* WingSoulView::kindSound(int kind) const {
    static constexpr const char* kSounds[] = {"ui_sh_chuji", "ui_sh_zhongji", "ui_sh_gaoji"};
    return kSounds[kind - 1];
}

std::map<int64_t, int64_t> WingSoulView::soulMap() { return service<WingManager>().getCanUseSoulList(); }

const std::map<int64_t, int64_t>& WingSoulView::soulSums() const { return service<WingManager>().getSoulAttData(); }

int64_t WingSoulView::soulFight() const { return service<WingManager>().getSoulFight(); }

std::string WingSoulView::attValueText(int64_t type, int64_t value) const {
    return AttConst::autoConvertAttValueStr(type, double(value));
}

int64_t WingSoulView::additionOf(int64_t type) const { return valueIn(service<WingManager>().getSoulAddAttData(), type); }

// One line, once the used souls give a special attribute (a kind not used yet sums to 0);
// with several the last one visited stays.
void WingSoulView::refreshSpecials() {
    auto line = getWidget<engine::Label>("rareAttLab");
    auto add = getWidget("conRareAdd");
    // Hidden before the loop, so a run that finds only zero sums leaves no line from an earlier
    // one.
    line->setVisible(false);
    add->setVisible(false);
    for (const auto& [type, value] : service<WingManager>().getSoulSpeAttDic()) {
        if (value == 0) {
            continue;
        }
        line->setVisible(true);
        line->setText(AttConst::getAttStr(type) + ":" + AttConst::autoConvertAttValueStr(type, double(value)));
        // A sum of 300 with no addition still shows the line, but passes false for the addition.
        const int64_t more = valueIn(service<WingManager>().getSoulSpeAddAttDic(), type);
        showAddition(add, more > 0, type, more);
    }
}

void WingSoulView::refreshIcons() {
    for (int i = 1; i <= kKindCount; ++i) {
        getKindButton(i)->seek<engine::Picture>("imgIcon")->loadTexture(URLManager::getPropsIconURL(materialTid(i)));
    }
}
