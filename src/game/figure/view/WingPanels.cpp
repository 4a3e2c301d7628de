// The wing page's level-up and skin panels, the power box, and the effects of a level-up
// and a step-up.
#include <algorithm>

#include "core/common/Timer.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "core/utils/StringUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/att/AttConst.h"
#include "game/effect/UIEffectManager.h"
#include "game/figure/model/vo/FigureVo.h"
#include "game/figure/view/WingView.h"
#include "game/figure/view/WingViewKit.h"
#include "game/message/Message.h"
#include "game/props/model/PropsManager.h"
#include "game/scene/URLManager.h"
#include "game/tip/PropsTipsConst.h"
#include "game/tip/TipsConst.h"

using namespace wingview;

namespace {

// The colour tag is only read by a RichLabel, so the result must not go to a plain Label.
std::string speColored(const KeyValueVo& kv) {
    return "<font color = '" + std::string(WingView::kSpeColor) + "'>" + attText(kv) + "</font>";
}

void playSound(std::string_view id) {
    app().game().audio().playEffect(URLManager::getAudioURL(std::optional<std::string_view>(id)), 1, 1);
}

const PropsBaseVo* itemOf(int64_t tid) { return app().modules().get<PropsManager>().getPropsBaseVoByTid(tid); }

} // namespace

// Setting the shown level to the model's level first drops any lag that onAdvInfoHandler left
// while a level-up effect was playing.
void WingView::updateRightCon() {
    if (mCurTab == LvUp) {
        mShownAdvLv = model().getCurAdvLv();
        updateLvUpCon();
    } else if (mCurTab == StepUp) {
        updateStepUpCon(false);
    }
}

// Draws whatever mCurAttList and mNextAttList hold, so both must be filled first. Entries are
// paired by index, not by key, so the two lists need the same attribute order. With 100 now and
// 130 next the row shows an increase of 30; with equal lists, as at the top level, the increase is
// 0 and its arrow and label are hidden.
void WingView::drawAttGrid() {
    mAttGv->setItemCount(mCurAttList.size());
    mAttGv->reloadData();
    for (size_t i : mAttGv->getVisibleIndices()) {
        auto row = mAttGv->getCell(i);
        if (!row || i >= mCurAttList.size()) {
            continue;
        }
        const KeyValueVo& cur = mCurAttList[i];
        child<engine::Label>(row, "attTypeLab")->setText(AttConst::getAttStr(cur.getKey()));
        child<engine::Label>(row, "attValLab")->setText(attValue(cur.getKey(), cur.getValue()));
        // A row without a next entry shows no increase rather than a stale one.
        const int64_t up = i < mNextAttList.size() ? mNextAttList[i].getValue() - cur.getValue() : 0;
        child(row, "imgUp")->setVisible(up > 0);
        auto upLab = child<engine::Label>(row, "upValLab");
        upLab->setVisible(up > 0);
        if (up > 0) {
            upLab->setText(attValue(cur.getKey(), up));
        }
    }
}

// ---- level-up panel

void WingView::updateLvUpCon() {
    // The level label uses mShownAdvLv, which may trail the model by one during an effect, while
    // attributes, material and buttons follow the model's real level.
    WingManager& m = model();
    mRightCon->seekByName("titleCon_3")->setVisible(false);
    mRightCon->seekByName("titleCon_2")->setVisible(false);
    auto panel = mRightCon->seekByName("lvUpCon");
    child<engine::Label>(panel, "lvLab")->setText(std::to_string(mShownAdvLv) +
                                                  LanguageUtil::getLanguage(kLvUnitText));
    const int lv = m.getCurAdvLv();
    const bool atMax = lv >= m.getAdvMaxLv();
    const FigureAdvBaseVo* row = m.getFigureAdvBaseVoByLv(lv);
    // At the top level the next row is the current one, so every increase comes out as 0 and no
    // lookup is made past the last level.
    const FigureAdvBaseVo* next = atMax ? row : m.getFigureAdvBaseVoByLv(lv + 1);
    if (!row || !next) {
        log_error("WingView: no advance row for level", lv);
    }
    mCurAttList = row ? row->getAttrList() : std::vector<KeyValueVo>{};
    // A missing next row falls back to the current list, which again gives no increases.
    mNextAttList = next ? next->getAttrList() : mCurAttList;
    drawAttGrid();
    updateAdvSpe();
    auto bar = getWidget("conLvBtn");
    bar->seekByName("materialCon")->setVisible(!atMax);
    bar->seekByName("fullImg")->setVisible(atMax);
    getWidget("lvUpBtn")->setVisible(row != nullptr);
    updateAdvMateril();
    // Tid 0 stands for the wing's level and not for a skin; onNextFightHandler makes the same
    // distinction.
    m.reqNextAddFight(0, FigureConst::LV_UP);
}

// Has three outcomes. Before the first milestone it shows the coming attribute with a grey hint
// naming its level; after a milestone it shows the current attribute and the next value; with no
// further milestone only the current attribute stays.
void WingView::updateAdvSpe() {
    WingManager& m = model();
    auto panel = mRightCon->seekByName("lvUpCon");
    auto spe = panel->seekByName("conSpe");
    auto title = panel->seekByName("titleCon_1");
    auto lblSpeAtt = spe->seek<engine::RichLabel>("lblSpeAtt");
    auto lblAdd = spe->seek<engine::RichLabel>("lblAdd");
    // The last branch hides this label, so it is shown again before each redraw.
    lblAdd->setVisible(true);
    const int lv = m.getCurAdvLv();
    const WingManager::Milestone ms = m.getAdvSpeAttVoByLv(lv);
    const auto& dic = m.getAdvSpeAttLvDic();
    const auto nextIt = dic.find(ms.nextLv);
    // Without a current milestone and an entry at the next level there is nothing to show.
    const bool shown = ms.current || nextIt != dic.end();
    spe->setVisible(shown);
    title->setVisible(shown);
    if (!shown) {
        return;
    }
    if (!ms.current) {
        // With no current milestone, the check on shown has already proved that nextIt points at
        // an entry, so it can be read here.
        lblSpeAtt->setText(speColored(nextIt->second));
        lblAdd->setText("<font color ='" + std::string(kGreyColor) + "'>" +
                        LanguageUtil::getLanguage(kUnlockHintText, ms.nextLv) + "</font>");
        return;
    }
    lblSpeAtt->setText(speColored(*ms.current));
    if (lv < m.getAdvMaxLv() && nextIt != dic.end()) {
        lblAdd->setText(LanguageUtil::getLanguage(kNextSpeText, ms.nextLv,
                                                  attValue(ms.current->getKey(), nextIt->second.getValue())));
    } else {
        lblAdd->setVisible(false);
    }
}

// Redraws only the material cell and its count, so a bag change does not rebuild the whole panel.
// Without a row for the level both stay as they were.
void WingView::updateAdvMateril() {
    const FigureAdvBaseVo* row = model().getFigureAdvBaseVoByLv(model().getCurAdvLv());
    if (!row) {
        return;
    }
    const int64_t have = bagCount(row->getMaterialTid());
    if (mLvGrid.grid) {
        mLvGrid.grid->setDataByPropsBaseVo(itemOf(row->getMaterialTid()), have);
        // The cell's own number is hidden because lblCout shows the owned count beside the needed
        // one.
        mLvGrid.grid->setIsShowNumLabel(false);
    }
    // The row's getMaxExp is the number of items needed, the same figure onLvUpBtn compares with
    // the bag.
    getWidget("conLvBtn")->seek<engine::RichLabel>("lblCout")->setText(countText(have, row->getMaxExp()));
}

// Sends a request only when the level has a row, is below the maximum and the bag covers the cost.
// With a cost of 20, holding 19 opens the item's tip and holding 20 sends the request. Nothing on
// the panel changes here.
void WingView::onLvUpBtn() {
    WingManager& m = model();
    const FigureAdvBaseVo* row = m.getFigureAdvBaseVoByLv(m.getCurAdvLv());
    if (!row || m.getCurAdvLv() >= m.getAdvMaxLv()) {
        return;
    }
    if (bagCount(row->getMaterialTid()) < row->getMaxExp()) {
        PropsConst::openPropsTipsAndAccess(row->getMaterialTid());
        return;
    }
    m.reqNormalLvUp();
}

void WingView::onAdvInfoHandler(const int&, const int64_t& exp, const int64_t&) {
    WingManager& m = model();
    const int lv = m.getCurAdvLv();
    // Skill positions count from 1. Only skills still at level 0 whose opening level is reached
    // are redrawn, since their status text changes from the required level to the one saying they
    // can be activated.
    for (int64_t pos = 1; pos <= FigureConst::WING_SKILL_COUNT; ++pos) {
        const FigureSkillVo* s = m.getSkillByPos(pos);
        const FigureSkillBaseVo* base = s ? m.getFigureSkillBaseVoById(s->getTid()) : nullptr;
        if (s && base && s->getSkillLv() == 0 && lv >= base->getOpenLv()) {
            redrawSkillAtPos(pos);
        }
    }
    // Zero experience is taken as a level just gained. The shown level is held one back, so on
    // reaching 8 a redraw made before the timer fires still shows 7.
    if (exp == 0) {
        mShownAdvLv = lv - 1;
        playLvUpEffect();
        // The milestone label gets its own effect only when the new level is itself a key in the
        // milestone table.
        if (m.getAdvSpeAttLvDic().count(lv)) {
            playRefreshEffectAt(mRightCon->seekByName("lvUpCon")->seekByName("conSpe"), "lblSpeAtt");
        }
        playSound("ui_cb_shengji");
    }
    // The panel of the other tab is not the level-up panel: it follows the new level instead.
    auto refresh = [](WingView& s) {
        if (s.mCurTab == LvUp) {
            s.updateLvUpCon();
        } else if (s.mCurTab == StepUp) {
            s.updateStepUpCon(false);
        }
    };
    // A refresh still waiting from an earlier message is stopped and done at once, so quick
    // repeated level-ups never leave two timers running or skip a redraw.
    if (mLvRefreshTimer != 0) {
        app().game().timer().stopDelayCallback(mLvRefreshTimer);
        mLvRefreshTimer = 0;
        refresh(*this);
    }
    // Delays the redraw so the effects play over the old numbers first.
    mLvRefreshTimer = app().game().timer().delayCallback(
        kLvRefreshDelay,
        [refresh](WingView& s) {
            // The id is cleared before anything else, so the next message does not try to stop a
            // timer that has already fired.
            s.mLvRefreshTimer = 0;
            // The shown level catches up with the model before the redraw that displays it.
            s.mShownAdvLv = s.model().getCurAdvLv();
            refresh(s);
        },
        this);
}

// ---- effects

void WingView::takeOutOfSight(const char* holder) {
    auto from = getWidget(holder);
    auto to = getWidget("emptyNode");
    // The loop runs over a copy because removeFromParent changes the child list. The copy also
    // holds a reference to each widget while it has no parent.
    for (const auto& c : std::vector<std::shared_ptr<engine::Widget>>(from->getChildren())) {
        c->removeFromParent();
        to->addChild(c);
    }
}

// Clears the earlier effect before starting the new one, so they do not pile up in the layer. The
// position is the middle of the holder: a 200 by 100 layer puts it at 100, 50. If no effect comes
// back, the attribute rows still get theirs.
void WingView::playLvUpEffect() {
    takeOutOfSight("conLvEffect");
    auto holder = getWidget("conLvEffect");
    if (auto e = app().modules().get<UIEffectManager>().play(kLvUpEffect, holder)) {
        e->setPosition(holder->getSize().width / 2, holder->getSize().height / 2);
    }
    playAttRefreshEffect();
}

// Works like playLvUpEffect but in its own layer, so the two do not clear each other; both restart
// the effects on the attribute rows.
void WingView::playStepUpEffect() {
    takeOutOfSight("conStepEffect");
    auto holder = getWidget("conStepEffect");
    if (auto e = app().modules().get<UIEffectManager>().play(kStepUpEffect, holder)) {
        e->setPosition(holder->getSize().width / 2, holder->getSize().height / 2);
    }
    playAttRefreshEffect();
}

// A slot holds 0 once its timer has fired, so slots of 0, 0 and 17 count as one pending effect.
size_t WingView::getPendingAttEffects() const {
    return size_t(std::count_if(mAttEffectTimers.begin(), mAttEffectTimers.end(), [](int64_t id) { return id != 0; }));
}

void WingView::cancelAttEffects() {
    for (int64_t id : mAttEffectTimers) {
        if (id != 0) {
            app().game().timer().stopDelayCallback(id);
        }
    }
    // Emptying the list makes slot 0 belong to the first row again when the next run fills it.
    mAttEffectTimers.clear();
}

// Runs an effect down the attribute rows, one step apart: row 1 after one step, row 3 after three.
// The old timers must be cancelled first, because each callback finds its slot by row number. The
// number of rows is fixed at the call, from mCurAttList.
void WingView::playAttRefreshEffect() {
    takeOutOfSight("conAttEffect");
    cancelAttEffects();
    for (size_t i = 1; i <= mCurAttList.size(); ++i) {
        mAttEffectTimers.push_back(app().game().timer().delayCallback(
            kAttEffectStep * double(i),
            [i](WingView& s) {
                // Marks this timer as fired, so cancelAttEffects will not stop it again. The bound
                // check covers a list that has become shorter since the timer was set.
                if (i - 1 < s.mAttEffectTimers.size()) {
                    s.mAttEffectTimers[i - 1] = 0;
                }
                // The cell is looked up when the timer fires, since the grid may have changed by
                // then; a row without a cell gets no effect.
                auto row = s.mAttGv->getCell(i - 1);
                if (!row) {
                    return;
                }
                auto layer = s.getWidget("conAttEffect");
                if (auto e = app().modules().get<UIEffectManager>().play(kRefreshEffect, layer)) {
                    // The effect lives in the layer and not in the row, so the row's offset is the
                    // difference of the two screen positions. A row at 300, 420 over a layer at
                    // 280, 400 gives 20, 20.
                    const engine::Vector2 at = row->convertToScreen({0, 0}) - layer->convertToScreen({0, 0});
                    e->setPosition(at.x, at.y);
                }
            },
            this));
    }
}

// Plays the effect inside the holder at the label's own position, so the label has to sit directly
// in the holder for the two to share coordinates. A null holder or a missing label plays nothing.
void WingView::playRefreshEffectAt(const std::shared_ptr<engine::Widget>& holder, const char* label) {
    auto lab = holder ? holder->seekByName(label) : nullptr;
    if (!lab) {
        return;
    }
    if (auto e = app().modules().get<UIEffectManager>().play(kRefreshEffect, holder)) {
        e->setPosition(lab->getPosition().x, lab->getPosition().y);
        e->setOrder(9999);
    }
}

// Plays effect and sound only; the numbers on the panel are not redrawn here.
void WingView::onStepUpHandler() {
    playStepUpEffect();
    playSound("ui_cb_jinjie");
}

// ---- skin panel

void WingView::updateStepUpCon(bool withEffect) {
    WingManager& m = model();
    const int64_t tid = m.getCurShowTid();
    const FigureBaseVo* base = m.getFigureBaseVoByTid(tid);
    if (!base) {
        return;
    }
    const FigureVo* owned = ownedOf(tid);
    const bool adv = base->getType() == FigureConst::ADV_SKIN;
    // An unowned skin has step 0 but is shown as star 1, a preview of what activating gives. An
    // owned skin at star 3 uses 3 for both.
    const int64_t step = owned ? owned->getStar() : 0;
    const int64_t shownStep = owned ? owned->getStar() : 1;
    const FigureUpgradeBaseVo* row = m.getFigureGradeBaseVo(tid, 0, shownStep);
    auto panel = mRightCon->seekByName("stepUpCon");
    auto stepLab = child<engine::Label>(panel, "stepLab");
    stepLab->setText(std::to_string(shownStep) + LanguageUtil::getLanguage(kStepUnitText));
    stepLab->setVisible(!adv);
    child<engine::Picture>(panel, "wingName")->loadTexture(URLManager::getWingNameIconURL(std::to_string(tid)));
    mRightCon->seekByName("titleCon_3")->setVisible(false);

    // Only an owned skin below its top star has a next row. At star 3 of 5 the increases are star
    // 4 minus star 3; a preview or a full skin shows none.
    const bool belowMax = owned && step < base->getStarMax();
    const FigureUpgradeBaseVo* nextRow = belowMax ? m.getFigureGradeBaseVo(tid, 0, step + 1) : nullptr;
    if (!row || (belowMax && !nextRow)) {
        // Names the star whose row is absent: the next one if the current row was found, else the
        // shown one.
        log_error("WingView: no star row for", tid, row ? step + 1 : shownStep);
    }
    mCurAttList = row ? row->getAttrList() : std::vector<KeyValueVo>{};
    mNextAttList = nextRow ? nextRow->getAttrList() : mCurAttList;
    const std::vector<KeyValueVo> nextRare = nextRow ? nextRow->getRareAttrList() : std::vector<KeyValueVo>{};
    drawAttGrid();

    auto rare = panel->seekByName("rareAttItem");
    auto rareTitle = mRightCon->seekByName("titleCon_2");
    const bool hasRare = row && !row->getRareAttrList().empty();
    rare->setVisible(hasRare);
    rareTitle->setVisible(hasRare);
    if (hasRare) {
        const KeyValueVo& r = row->getRareAttrList().front();
        rare->seek<engine::RichLabel>("lblSpe")->setText(attText(r));
        auto add = rare->seek<engine::RichLabel>("lblSpeAdd");
        // Step 0 means there is nothing to compare with yet, so the line says that the attribute
        // comes with activation.
        if (step == 0) {
            add->setText(LanguageUtil::getLanguage(kGainedOnActiveText));
            add->setVisible(true);
        } else {
            // Without a rare attribute on the next star the line is hidden, not left with old
            // text.
            add->setVisible(!nextRare.empty());
            if (!nextRare.empty()) {
                std::string line = "(";
                line += LanguageUtil::getLanguage(kNextRareText, attValue(r.getKey(), nextRare.front().getValue()));
                line += ")";
                add->setText(line);
            }
            if (withEffect) {
                playRefreshEffectAt(rare, "lblSpe");
            }
        }
    }

    auto bar = getWidget("conStarBtn");
    auto material = bar->seekByName("materialCon");
    auto stepBtn = getWidget("stepUpBtn");
    auto lab = child<engine::Label>(stepBtn, "lab");
    auto full = bar->seekByName("fullImg");
    auto goLv = bar->seekByName("goLvBtn");
    auto activeBtn = bar->seekByName("activeBtn");
    auto advLab = bar->seek<engine::Label>("advWingLab");
    // These widgets are kept between skins, so all of them are hidden first and each branch below
    // shows only its own.
    material->setVisible(false);
    full->setVisible(false);
    goLv->setVisible(false);
    activeBtn->setVisible(false);
    advLab->setVisible(false);
    bool withMaterial = false;
    if (!adv) {
        withMaterial = true;
        if (!owned) {
            // An unowned skin with no stars at all shows no material block.
            material->setVisible(0 < base->getStarMax());
            lab->setText(LanguageUtil::getLanguage(kActivateText));
        } else {
            material->setVisible(belowMax);
            full->setVisible(!belowMax);
            lab->setText(LanguageUtil::getLanguage(kAdvanceText));
        }
    } else if (owned) {
        advLab->setText(LanguageUtil::getLanguage(kAdvWingText));
        // An advance skin whose level is not reached yet shows its description and the button to
        // the level-up tab in place of a cost.
        advLab->setVisible(true);
    } else if (base->getActiveLv() > m.getCurAdvLv()) {
        goLv->setVisible(true);
        auto block = mRightCon->seekByName("titleCon_3");
        block->setVisible(true);
        block->seek<engine::RichLabel>("activeDec")->setText(std::string(base->getDec()));
        block->setOrder(9999);
    } else {
        withMaterial = true;
        // Without an item to spend, the skin is activated by its own button through onActiveBtn;
        // otherwise the material block and the step button do it.
        if (base->getActiveItem() == 0) {
            activeBtn->setVisible(true);
        } else {
            material->setVisible(true);
            lab->setText(LanguageUtil::getLanguage(kActivateItemText));
        }
    }
    // A missing row leaves nothing to press.
    stepBtn->setVisible(row != nullptr);
    // The layouts without a material block skip this. The red mark depends on the selected tid, so
    // it is set anew for each skin drawn.
    if (withMaterial) {
        updateStepMaterial();
        checkStepBtnRed();
    }
    m.reqNextAddFight(tid, FigureConst::STAR_UP);
}

void WingView::updateStepMaterial() {
    WingManager& m = model();
    const int64_t tid = m.getCurShowTid();
    const FigureBaseVo* base = m.getFigureBaseVoByTid(tid);
    if (!base || base->getActiveItem() == 0) {
        return;
    }
    const FigureVo* owned = ownedOf(tid);
    // Uses the same star as the panel: the owned star, or star 1 for a preview. Without a row the
    // needed count shows as 0.
    const FigureUpgradeBaseVo* row = m.getFigureGradeBaseVo(tid, 0, owned ? owned->getStar() : 1);
    const int64_t have = bagCount(base->getActiveItem());
    if (mStepGrid.grid) {
        mStepGrid.grid->setDataByPropsBaseVo(itemOf(base->getActiveItem()), have);
        mStepGrid.grid->setIsShowNumLabel(false);
    }
    getWidget("conStarBtn")->seek<engine::RichLabel>("coutLab")->setText(countText(have, row ? row->getStarCount() : 0));
}

// One button does two jobs: it activates a skin that is not owned and raises the star of one that
// is. A skin without an item does nothing here.
void WingView::onStepUpBtn() {
    WingManager& m = model();
    const int64_t tid = m.getCurShowTid();
    const FigureBaseVo* base = m.getFigureBaseVoByTid(tid);
    if (!base || base->getActiveItem() == 0) {
        return;
    }
    const int64_t item = base->getActiveItem();
    const int64_t have = bagCount(item);
    const FigureVo* owned = ownedOf(tid);
    if (!owned) {
        // One item is enough to ask; the server decides.
        if (have >= 1) {
            m.reqSkinActive(tid);
        } else {
            PropsConst::openPropsTipsAndAccess(item, 0, false, TipsConst::TipsType::PropsFigure);
        }
        return;
    }
    const FigureUpgradeBaseVo* row = m.getFigureGradeBaseVo(tid, 0, owned->getStar());
    // Checked before the cost, so a skin at its top star neither sends a request nor opens the
    // item tip.
    if (!row || owned->getStar() >= base->getStarMax()) {
        return;
    }
    // The cost is on the row of the current star. If it asks for 10, holding 9 opens the item tip
    // and holding 10 sends the request.
    if (have < row->getStarCount()) {
        PropsConst::openPropsTipsAndAccess(item, 0, false, TipsConst::TipsType::PropsFigure);
        return;
    }
    m.reqStarUP(tid);
}

void WingView::onActiveBtn() { model().reqSkinActive(model().getCurShowTid()); }

// With a figure skin id of 0 the level-up tab stays closed and only a message appears.
void WingView::onGoLvBtn() {
    if (model().getFigureSkinId() == 0) {
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kLvUpClosedText));
        return;
    }
    setTabBtn(LvUp);
}

// ---- power box

void WingView::onNextFightHandler(const int64_t& cur, const int64_t& next, const int64_t& tid) {
    WingManager& m = model();
    auto box = getWidget("fightCon");
    auto lab = box->seek<engine::Label>("fightLab");
    auto upLab = box->seek<engine::Label>("fightUpLab");
    auto upIcon = box->seekByName("fightUpIcon");
    auto icon = box->seekByName("fightIcon");
    auto add = box->seekByName("conAdd");
    upLab->setText(ExtendString::convertFightNumber(double(next - cur)));
    bool up = false;
    if (tid == 0) {
        lab->setText(ExtendString::convertFightNumber(double(cur)));
        up = m.getCurAdvLv() < m.getAdvMaxLv();
    } else {
        const FigureVo* owned = ownedOf(tid);
        const FigureBaseVo* base = m.getFigureBaseVoByTid(tid);
        // An owned skin shows its present power; one not yet owned shows the power it would bring.
        lab->setText(ExtendString::convertFightNumber(double(owned ? cur : next)));
        // Only an owned special skin below its top star can gain more, so the increase is hidden
        // in the other skin cases.
        up = owned && base && owned->getStar() < base->getStarMax() && base->getType() == FigureConst::SPE_SKIN;
    }
    upIcon->setVisible(up);
    upLab->setVisible(up);
    // Icon, number and increase centred together.
    const double addW = up ? upIcon->getSize().width + upLab->getContentSize().width : 0;
    // In a box 300 wide, with an icon of 40, a number of 100 and an increase of 60, the total is
    // 200. The icon then starts at 50, the number at 90 and the increase at 190. A hidden increase
    // counts as 0, so icon and number are centred alone.
    const double w = icon->getSize().width + lab->getContentSize().width + addW;
    double x = (box->getSize().width - w) / 2;
    icon->setPosition(x, icon->getPosition().y);
    x += icon->getSize().width;
    lab->setPosition(x, lab->getPosition().y);
    x += lab->getContentSize().width;
    add->setPosition(x, add->getPosition().y);
}

// Only the material count of the open tab is refreshed; the other tab reads the bag when it is
// drawn.
void WingView::onBagHandler() {
    if (mCurTab == LvUp) {
        updateAdvMateril();
    } else if (mCurTab == StepUp) {
        updateStepMaterial();
    }
}
