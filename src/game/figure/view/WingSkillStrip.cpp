// The wing page's skill strip with its tip, the overview pop-up and the red points.
#include <algorithm>
#include <cstddef>
#include <iterator>

#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/StringUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetEvent.h"
#include "game/att/AttConst.h"
#include "game/figure/model/vo/GrowSkillTipsVo.h"
#include "game/figure/view/FigureViewKit.h"
#include "game/figure/view/WingView.h"
#include "game/figure/view/WingViewKit.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/NewOpenTipManager.h"
#include "game/scene/URLManager.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

using namespace wingview;

namespace {

namespace F = ModuleOpenConst::FunctionId;
std::string skillLvText(int64_t lv) { return std::to_string(lv) + LanguageUtil::getLanguage(WingView::kSkillLvUnitText); }

// Gives an empty text when the skill has no record or no row for the level, so callers can ask for
// a level below the first or above the last.
std::string decOf(const FigureSkillBaseVo* base, int64_t lv) {
    const FigureSkillUpBaseVo* up = base ? base->getUpgradeDataByLv(lv) : nullptr;
    return up ? std::string(up->getSkillDec()) : std::string();
}

} // namespace

// ---- skill strip

const FigureSkillVo* WingView::skillAtRow(size_t index) const {
    if (index >= mSkillPos.size()) {
        return nullptr;
    }
    auto it = std::next(mSkillPos.begin(), std::ptrdiff_t(index));
    return model().getSkillBaseVoById(it->second);
}

// Takes a fresh copy of the positions from the model before drawing, so row count and row lookup
// agree.
void WingView::updateSkillGv() {
    mSkillPos = model().getSkillPosData();
    mSkillGv->setItemCount(mSkillPos.size());
    mSkillGv->reloadData();
    for (size_t i : mSkillGv->getVisibleIndices()) {
        drawSkillRow(i, mSkillGv->getCell(i));
    }
}

// The reverse of skillAtRow: it turns a position into a row index by counting the entries before
// it. An unknown position is ignored.
void WingView::redrawSkillAtPos(int64_t pos) {
    auto it = mSkillPos.find(pos);
    if (it == mSkillPos.end()) {
        return;
    }
    const size_t index = size_t(std::distance(mSkillPos.begin(), it));
    drawSkillRow(index, mSkillGv->getCell(index));
}

void WingView::onSkillHandler(const FigureSkillVo& skill) {
    // This adds the position if it was not there yet. The grid's item count then no longer matches
    // and rows after it may shift, so the whole strip is rebuilt; otherwise one row is enough.
    mSkillPos[skill.getPos()] = skill.getTid();
    if (mSkillGv->getItemCount() != mSkillPos.size()) {
        updateSkillGv();
        return;
    }
    redrawSkillAtPos(skill.getPos());
}

// Writes every part of the row on each call, because a grid cell can be reused for another skill.
// A null cell or an unknown skill is skipped.
void WingView::drawSkillRow(size_t index, const std::shared_ptr<engine::Widget>& row) {
    const FigureSkillVo* skill = skillAtRow(index);
    if (!row || !skill) {
        return;
    }
    const FigureSkillBaseVo* base = model().getFigureSkillBaseVoById(skill->getTid());
    const int64_t lv = skill->getSkillLv();
    // Without a base record the opening level is 0, which counts as reached.
    const int64_t openLv = base ? base->getOpenLv() : 0;
    child<engine::Picture>(row, "skillIcon")->loadTexture(URLManager::getSkillIconByURL(std::to_string(skill->getTid())));
    child(row, "content")->setGrey(lv == 0);
    auto lvLab = child<engine::Label>(row, "lvLab");
    lvLab->setVisible(lv > 0);
    lvLab->setText(skillLvText(lv));
    auto status = child<engine::Label>(row, "statusLab");
    status->setVisible(lv == 0);
    // At wing level 9, a skill opening at 10 shows the level it needs, in grey; at 10 it shows
    // that it can be activated.
    const bool reached = model().getCurAdvLv() >= openLv;
    status->setText(reached ? LanguageUtil::getLanguage(kCanActivateText)
                            : LanguageUtil::getLanguage(kActivatedAtText, openLv));
    status->setGrey(!reached);
    // Reads mSkillRed, so checkRedPoints has to fill that before it redraws the strip.
    setBadge(child(row, "conRedPoint"), mSkillRed.count(skill->getTid()) > 0);
    row->setParam("index", int64_t(index));
}

void WingView::onSkillRowEnter(const engine::WidgetEvent& e) {
    if (!e.item || e.index < 0) {
        return;
    }
    // The check above rules out a negative index, which would become a huge number in this cast.
    drawSkillRow(size_t(e.index), e.item);
    // A cell can enter view many times, so the bound cells are remembered in mBoundSkillRows and
    // get one click handler each.
    FigureViewKit::bindCellClickOnce(*this, mBoundSkillRows, e.item,
                                     [this](int64_t index) { onClickSkillItemHandler(size_t(index)); });
}

// Collects the skill's texts for its first, current, next and top level and opens the tip at the
// clicked cell. At level 3 of 5 those are levels 1, 3, 4 and 5; at level 5 the next text is empty
// unless a row for 6 exists.
void WingView::onClickSkillItemHandler(size_t index) {
    const FigureSkillVo* skill = skillAtRow(index);
    if (!skill) {
        return;
    }
    const FigureSkillBaseVo* base = model().getFigureSkillBaseVoById(skill->getTid());
    const int64_t lv = skill->getSkillLv();
    const int64_t maxLv = skill->getMaxLv();
    TipsConst::GrowSkillTipsData d;
    d.skillId = skill->getTid();
    d.level = lv;
    d.maxLevel = maxLv;
    d.typeStr = LanguageUtil::getLanguage(kPassiveText);
    d.name = HtmlUtil::color(skill->getName(), Color::getPropsColorStr(skill->getColor()));
    d.iconUrl = URLManager::getSkillIconByURL(std::to_string(skill->getTid()));
    d.oneDec = decOf(base, 1);
    d.curDec = decOf(base, lv);
    d.nextDec = decOf(base, lv + 1);
    d.maxDec = decOf(base, maxLv);
    d.activeDec = LanguageUtil::getLanguage(kActiveCondText, base ? base->getOpenLv() : 0);
    const FigureSkillUpBaseVo* first = base ? base->getUpgradeDataByLv(1) : nullptr;
    // The flag is read from the level 1 row, whatever the skill's present level is.
    d.isManual = first && first->getIsShowBtn() == 1;
    d.openLv = base ? base->getOpenLv() : 0;
    TipsHelper::showTips(TipsConst::TipsType::WingSkill, mSkillGv->getCell(index), GrowSkillTipsVo(std::move(d)).getData());
}

// ---- overview

void WingView::hideOverLook() {
    // The mask is taken down only if it was put up, while the panel itself is hidden on every
    // call, so this can run when nothing is open.
    if (mOverLookShown) {
        hideFullScreenMaskView(mOverLook);
        mOverLookShown = false;
    }
    mOverLook->setVisible(false);
}

// Puts the rows in the pool for the next opening instead of dropping them; they leave their parent
// here, so they can be added again later.
void WingView::releaseRareRows() {
    for (auto& row : mRareRows) {
        row->removeFromParent();
        row->setVisible(false);
        mRareRowPool.push_back(row);
    }
    mRareRows.clear();
}

// Builds the pop-up from top to bottom: all attributes, rare attributes, opened skills. The
// running height h places each block and at the end sizes the scroll area and the panel, so a
// change to one block moves everything after it.
void WingView::onClickOverLookTipsHandler() {
    WingManager& m = model();
    auto panel = mOverLook;
    showFullScreenMaskView(panel);
    mOverLookShown = true;
    auto sv = panel->seek<engine::ScrollView>("sv");
    sv->jumpToTop();
    panel->seek<engine::Label>("fightLab")->setText(ExtendString::convertFightNumber(double(m.getFight())));

    const auto& atts = m.getAllAttrData();
    FigureViewKit::fillAttRows(*panel->seek<engine::GridView>("attGv"), atts, kAttRowH);
    double h = double(atts.size()) * kAttRowH + 37;

    auto content = panel->seekByName("conSv");
    const auto& rares = m.getAllRareAttrList();
    auto line = content->seekByName("line");
    line->setVisible(!rares.empty());
    line->setPosition(line->getPosition().x, h + 10);
    // Must come before the loop, so that rows of the last opening are back in the pool and the
    // template is cloned only when the pool runs out.
    releaseRareRows();
    auto templ = panel->seekByName("conRareAtt");
    for (const KeyValueVo& r : rares) {
        std::shared_ptr<engine::Widget> row;
        if (!mRareRowPool.empty()) {
            row = mRareRowPool.back();
            mRareRowPool.pop_back();
        } else {
            row = templ->clone();
        }
        row->setVisible(true);
        child<engine::Label>(row, "attTypeLab")->setText(AttConst::getAttStr(r.getKey()));
        child<engine::Label>(row, "attValLab")->setText(attValue(r.getKey(), r.getValue()));
        content->addChild(row);
        // Each row sits 37 below the running height, which then grows by one row: starting from
        // 100, the first is at 137 and the second one row height lower.
        row->setPosition(row->getPosition().x, h + 37);
        h += kRareRowH;
        mRareRows.push_back(row);
    }
    h += 38;

    std::vector<const FigureSkillVo*> open;
    for (const auto& [pos, id] : m.getSkillPosData()) {
        const FigureSkillVo* s = m.getSkillBaseVoById(id);
        // Skills still at level 0 are left out, and with none opened the whole section is hidden.
        if (s && s->getSkillLv() > 0) {
            open.push_back(s);
        }
    }
    auto section = content->seekByName("content_2");
    section->setVisible(!open.empty());
    section->setPosition(section->getPosition().x, h);
    auto skillGv = section->seek<engine::GridView>("skillGv");
    skillGv->setItemCount(open.size());
    // The grid is made as tall as all its rows before it loads, so the outer scroll view does the
    // scrolling and not the grid.
    skillGv->setSize({skillGv->getSize().width, double(open.size()) * kSkillRowH});
    skillGv->reloadData();
    for (size_t i : skillGv->getVisibleIndices()) {
        auto row = skillGv->getCell(i);
        if (!row || i >= open.size()) {
            continue;
        }
        const FigureSkillVo* s = open[i];
        const FigureSkillUpBaseVo* up = m.getFigureSkillGradeBaseVoByIdAndLv(s->getTid(), s->getSkillLv());
        child<engine::RichLabel>(row, "skillLab")
            ->setText(HtmlUtil::color(s->getName() + "  " + skillLvText(s->getSkillLv()),
                                      Color::getPropsColorStr(s->getColor())));
        child<engine::RichLabel>(row, "skillDecLab")->setText(up ? std::string(up->getSkillDec()) : std::string());
        child<engine::Picture>(row, "skillIcon")->loadTexture(URLManager::getFigureSkillIcon(std::to_string(s->getTid())));
    }
    // The extra space belongs to the skill section, so it is added only when that section shows.
    if (!open.empty()) {
        h += double(open.size()) * kSkillRowH + 31;
    }

    content->setSize({content->getSize().width, h});
    sv->setInnerContainerSize({sv->getSize().width, h});
    // The content keeps its full height h while the visible part stops at kMaxSvHeight. Short
    // content shrinks the panel instead: 300 visible gives a panel height of 387.
    const double visible = std::min(h, kMaxSvHeight);
    sv->setSize({sv->getSize().width, visible});
    const double panelH = 60 + visible + 27;
    auto bg = panel->seekByName("bg");
    bg->setSize({bg->getSize().width, panelH});
    panel->setSize({panel->getSize().width, panelH});
}

// ---- red points

void WingView::setBadge(const std::shared_ptr<engine::Widget>& w, bool on, const BadgeValue& text) {
    FigureViewKit::setBadge(w, on, text);
}

// Uses the lists stored by checkRedPoints, so it can run again for each selected skin without
// asking the model.
void WingView::checkStepBtnRed() {
    const int64_t tid = model().getCurShowTid();
    setBadge(getWidget("stepUpBtn"), mCanActive.count(tid) || mCanStarUp.count(tid));
}

// Reads the red-point sets from the model once and then updates the badges from them. The sets
// have to be stored before checkStepBtnRed, updateSkillGv and the list redraw, which draw from
// them.
void WingView::checkRedPoints() {
    WingManager& m = model();
    mSkillRed = m.getCanSkillLvUp();
    const bool advRed = m.getRedPointByType(FigureConst::RedPoint::Adv) == WingManager::kRed;
    setBadge(getWidget("tabBtn_1"), advRed || !mSkillRed.empty() || service<NewOpenTipManager>().getFlagValue(int(F::WingLvUp)),
             service<NewOpenTipManager>().getNewStr(int(F::WingLvUp)));
    setBadge(getWidget("lvUpBtn"), advRed);
    mCanActive = m.getCanActiveList();
    mCanStarUp = m.getCanStarUpList();
    checkStepBtnRed();
    // The entries pair a skin with its type, so this asks whether some skin of the given type can
    // be activated.
    auto canActivate = [this](int type) {
        return std::any_of(mCanActive.begin(), mCanActive.end(), [type](const auto& e) { return e.second == type; });
    };
    setBadge(getWidget("normalBtn"), canActivate(FigureConst::ADV_SKIN));
    // Star-ups are marked on this button alone, as the normal one only looks at activation.
    setBadge(getWidget("speBtn"), canActivate(FigureConst::SPE_SKIN) || !mCanStarUp.empty());
    setBadge(getWidget("tabBtn_2"),
             !mCanStarUp.empty() || !mCanActive.empty() || service<NewOpenTipManager>().getFlagValue(int(F::WingSkin)),
             service<NewOpenTipManager>().getNewStr(int(F::WingSkin)));
    updateSkillGv();
    // The wing list is redrawn only while the skin tab is open.
    if (mCurTab == StepUp) {
        updateWingListByType(mShownType, false);
    }
    setBadge(getWidget("jingpoBtn"), !m.getCanUseSoulList().empty() || service<NewOpenTipManager>().getFlagValue(int(F::WingSoul)),
             service<NewOpenTipManager>().getNewStr(int(F::WingSoul)));
}
