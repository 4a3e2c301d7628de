/*
 * Runs the life of a gain window: configUI collects the widgets and has the twin make its stage,
 * active starts the effect, stage and sound, and the confirm and wear buttons end the showing. One
 * flag decides whether active also rebuilds the stage: it is true before the first showing and
 * after either button, false while the window is open or merely hidden. The twin fills the fight
 * and attribute rows through helpers that need the widgets from configUI.
 */
#include "game/figure/view/GainWindowBase.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/StringUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetEvent.h"
#include "game/att/AttConst.h"
#include "game/effect/UIEffectManager.h"
#include "game/figure/view/FigureViewKit.h"
#include "game/pool/ObjectPool.h"
#include "game/scene/URLManager.h"

namespace {
constexpr double kAttRowGap = 32;
} // namespace

void GainWindowBase::configUI() {
    View::configUI();
    mEffectCon = getWidget("effectCon");
    mFightCon = getWidget("conFight");
    mImgFight = getWidget("imgFight");
    mLabFight = getWidget<engine::Label>("labFight");
    mAttCon = getWidget("conAtt");
    mAttTemp = getWidget("attTemp");
    mAttTemp->setVisible(false);
    makeStage();
    // Nothing is kept yet, so the first active() leaves the stage for the twin to fill.
    mIsCleared = true;
}

void GainWindowBase::active(const ViewArgs& args) {
    View::active(args);
    // A second active() without a deactive() between must not leave two effects playing.
    UIEffectManager::disposeIfLive(mWindowEffect);
    mWindowEffect = AppContext::current().modules().get<UIEffectManager>().play(windowEffectId(), mEffectCon);
    if (mWindowEffect) {
        const engine::Size size = mEffectCon->getSize();
        mWindowEffect->setPosition(size.width / 2, size.height / 2);
    }
    activeStage();
    AppContext::current().game().audio().playEffect(URLManager::getAudioURL(std::string_view(activeSound())), 1, 1);
    // Shown again after another window hid it: the stage comes back from the kept record.
    if (!mIsCleared) {
        rebuildStage();
    }
    mIsCleared = false;
}

bool GainWindowBase::deactive() {
    UIEffectManager::disposeIfLive(mWindowEffect);
    deactiveStage();
    return View::deactive();
}

void GainWindowBase::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&GainWindowBase::onSubmit>(getWidget("submitBtn"), engine::WidgetEvents::Clicked);
    bindEvent<&GainWindowBase::onWear>(getWidget("wearBtn"), engine::WidgetEvents::Clicked);
}

void GainWindowBase::onSubmit() {
    // Tells the next active() to wait for new data instead of rebuilding the old look. Hiding by
    // another route leaves the flag false.
    mIsCleared = true;
    close();
}

// The new look comes with the server's reply to the model.
void GainWindowBase::onWear() {
    wear();
    mIsCleared = true;
    close();
}

void GainWindowBase::showFight(int64_t fight) {
    mLabFight->setText(ExtendString::convertFightNumber(double(fight)));
    FigureViewKit::centreWithIcon(*mFightCon, *mImgFight, *mLabFight);
}

void GainWindowBase::showAtts(const std::vector<KeyValueVo>& atts) {
    // Rows are kept between calls: after 5 attributes, a list of 3 reuses the first 3 and leaves
    // the other 2 hidden.
    for (const auto& row : mAttRows) {
        row->setVisible(false);
    }
    for (size_t i = 0; i < atts.size(); ++i) {
        // One clone per step is enough, since i never runs past the row count. The template is
        // hidden, hence the setVisible(true) below.
        if (i == mAttRows.size()) {
            auto row = mAttTemp->clone();
            mAttCon->addChild(row);
            mAttRows.push_back(std::move(row));
        }
        const auto& row = mAttRows[i];
        row->setPosition(0, double(i) * kAttRowGap);
        row->setVisible(true);
        row->seek<engine::Label>("labName")->setText(AttConst::getAttStr(atts[i].getKey()));
        row->seek<engine::Label>("labValue")
            ->setText(AttConst::autoConvertAttValueStr(atts[i].getKey(), double(atts[i].getValue())));
    }
}

std::vector<std::shared_ptr<engine::Widget>> GainWindowBase::getShownAttRows() const {
    std::vector<std::shared_ptr<engine::Widget>> shown;
    for (const auto& row : mAttRows) {
        if (row->isVisible()) {
            shown.push_back(row);
        }
    }
    return shown;
}

void GainWindowBase::showSpecialRow(const std::shared_ptr<engine::Widget>& row, const KeyValueVo& att,
                                    const std::string& caption) {
    auto text = row->seek<engine::Label>("labAtt");
    auto tail = row->seek<engine::Label>("labCaption");
    text->setText(AttConst::getAttStr(att.getKey()) + ":" +
                  AttConst::autoConvertAttValueStr(att.getKey(), double(att.getValue())));
    tail->setText(caption);
    // The x comes from the width of the text just set, so the caption moves with the length of the
    // value.
    tail->setPosition(text->getPositionX() + text->getContentSize().width, tail->getPositionY());
}

void GainWindowBase::clearSpecialRow(const std::shared_ptr<engine::Widget>& row) {
    row->seek<engine::Label>("labAtt")->setText("");
    row->seek<engine::Label>("labCaption")->setText("");
}

bool GainWindowBase::stagePartsAlive() {
    AppContext* ctx = AppContext::currentOrNull();
    // During shutdown each step may find nothing, so lookups that can return null are used, and
    // false tells the twin to leave its stage alone.
    ModulesDefine* m = ctx ? ctx->modulesOrNull() : nullptr;
    return m && m->find<ObjectPool>();
}
