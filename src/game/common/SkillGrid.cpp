/*
 * Fills one skill cell: a touch area the size of its parent with a quality background and, above
 * it, the skill icon. setUp has to run before a fill, because the fill methods write to the
 * pictures it creates without checking them. A fill by id, by record or by learned skill stores
 * the record, the level and the tip marks and ends in show, which draws the record or blanks the
 * cell. The record is held by plain pointer and not owned, so it has to outlive its use here.
 */
#include "game/common/SkillGrid.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/NumberText.h"
#include "engine/ui/Picture.h"
#include "engine/ui/WidgetEvent.h"
#include "game/pet/PetConst.h"
#include "game/scene/URLManager.h"
#include "game/skill/model/SkillManager.h"
#include "game/skill/model/vo/SkillBaseVo.h"
#include "game/skill/model/vo/SkillVo.h"

SkillGrid::~SkillGrid() = default;

void SkillGrid::setUp() { configUI(); }

void SkillGrid::destroy() {
    // The pointer stays set afterwards, so the getters still return the detached area.
    if (mIconArea) {
        mIconArea->disconnectAll(engine::WidgetEvents::Clicked);
        mIconArea->removeFromParent();
    }
}

void SkillGrid::configUI() {
    const engine::Size size = mParent->getSize();
    // With centred anchors, half the parent's size centres the area: a parent of 100 by 80 gives
    // (50, 40).
    const engine::Vector2 centre{size.width / 2, size.height / 2};
    mIconArea = engine::Widget::create("iconArea");
    mIconArea->setAnchorPoint({0.5, 0.5});
    mIconArea->setSize(size);
    mIconArea->setPosition(centre);
    mIconArea->setTouchEnabled(true);
    // No press scale from the common touch feedback.
    mIconArea->setParam("scale_disabled", int64_t(1));
    mParent->addChild(mIconArea, 999);
    const engine::Vector2 inner{size.width / 2, size.height / 2};
    mColorBg = engine::Picture::create("imgColorBg");
    mColorBg->setAnchorPoint({0.5, 0.5});
    mColorBg->setSize({72, 72});
    mColorBg->setPosition(inner);
    mColorBg->setTouchEnabled(false);
    mIconArea->addChild(mColorBg, 0);
    mSkillIcon = engine::Picture::create("imgIcon");
    mSkillIcon->setAnchorPoint({0.5, 0.5});
    mSkillIcon->setSize({64, 64});
    mSkillIcon->setPosition(inner);
    mSkillIcon->setTouchEnabled(false);
    mIconArea->addChild(mSkillIcon, 1);
    // The tap is heard and opens nothing: the skill tip comes with the skill windows.
    mIconArea->connect(engine::WidgetEvents::Clicked, [](const engine::WidgetEvent&) {});
}

void SkillGrid::setDataBySkillTid(int64_t tid, std::optional<int64_t> lv) {
    setDataBySkillBaseVo(AppContext::current().modules().get<SkillManager>().getSkillBaseVoByTid(tid), lv);
}

void SkillGrid::setDataBySkillBaseVo(const SkillBaseVo* vo, std::optional<int64_t> lv, std::optional<int64_t> petId) {
    mVo = vo;
    // An absent level compares unequal to MAX_BEYOND, so isMax is then false. The marks keep the
    // level absent, while mLv turns it into 0.
    mMarks = TipMarks{lv == PetConst::MAX_BEYOND, lv, petId};
    mLv = lv.value_or(0);
    show(vo);
}

void SkillGrid::setDataBySkillVo(const SkillVo& vo) {
    mVo = AppContext::current().modules().get<SkillManager>().getSkillBaseVoByTid(vo.getTid());
    mLv = vo.getLevel();
    // Clears what an earlier fill left in a reused cell; the level of a learned skill is read from
    // getLv, not from the marks.
    mMarks = TipMarks{};
    show(mVo);
}

void SkillGrid::show(const SkillBaseVo* vo) {
    // Set before the null check, so that a reused cell hides its former skill when the new record
    // is missing.
    mColorBg->setVisible(vo != nullptr);
    mSkillIcon->setVisible(vo != nullptr);
    if (!vo) {
        return;
    }
    mColorBg->loadTexture("common2.SkillQuilityBg" + numberToText(vo->getColor()) + "_1.png");
    mSkillIcon->loadTexture(URLManager::getSkillIconByURL(vo->getIcon()));
}

void SkillGrid::setTouchEnabled(bool on) {
    if (mIconArea) {
        mIconArea->setTouchEnabled(on);
    }
}

bool SkillGrid::isTouchEnabled() const { return mIconArea && mIconArea->isTouchEnabled(); }
