/*
 * Fills a gain window for one wing and passes the wearing request on to the wing model. Data
 * enters through setData, which stores the tid, writes name, fight and attributes, and ends by
 * asking rebuildStage for the figure. The figure is drawn only when a tid is stored and the 3D
 * stage is active, so a call made before either holds changes nothing. The stage must be made by
 * makeStage before activeStage or rebuildStage runs, because both use it unchecked.
 */
#include "game/figure/view/WingGainView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "game/common/view3D/View3DModelComponent.h"
#include "game/figure/model/WingManager.h"
#include "game/figure/model/vo/FigureVo.h"
#include "game/fightUp/FightUpConst.h"
#include "game/model/ViewModelConst.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/URLManager.h"

WingGainView::WingGainView(const ViewInit& init) : GainWindowBase(init) {}

WingGainView::~WingGainView() = default;

void WingGainView::configUI() { GainWindowBase::configUI(); }

void WingGainView::active(const ViewArgs& args) { GainWindowBase::active(args); }

bool WingGainView::deactive() { return GainWindowBase::deactive(); }

void WingGainView::dtor() {
    // The stage was made with modelCon as its parent, so it is released before the base class
    // tears itself down.
    mStage.reset();
    GainWindowBase::dtor();
}

void WingGainView::close() {
    GainWindowBase::close();
    service<WingManager>().dispatchEvent(WingManager::LocalEvent::CLOSE_GAIN_VIEW);
}

std::optional<int> WingGainView::getFightUpType() { return static_cast<int>(FightUpConst::Type::Normal); }

void WingGainView::makeStage() {
    StageParams params;
    params.parent = getWidget("modelCon");
    params.scene = URLManager::getMapResURL("get_empty");
    params.showRP = false;
    mStage = framework::make<View3DModelComponent>(app(), params);
}

void WingGainView::activeStage() {
    mStage->active();
    mStage->makeSceneThrough();
    mStage->setLightmapsEnabled(false);
    mStage->setModelToNode("Node_wing");
}

void WingGainView::deactiveStage() {
    if (mStage && stagePartsAlive()) {
        mStage->deactive();
    }
}

void WingGainView::rebuildStage() {
    if (!mTid || !mStage->isActived()) {
        return;
    }
    // The player's own figure without weapons, wearing the wing.
    const AvatarAppearance role = ViewModelConst::getRoleModeParams(app().modules().get<RoleManager>());
    // Fields not copied here keep their defaults, which is how the weapons stay off the figure.
    AvatarAppearance look;
    look.career = role.career;
    look.sex = role.sex;
    look.head = role.head;
    look.hair = role.hair;
    look.body = role.body;
    look.leg = role.leg;
    look.wing = *mTid;
    mStage->update(look);
    mStage->dirRevert(false);
}

void WingGainView::setData(const FigureVo& skin, int64_t fight) {
    mTid = skin.getTid();
    auto name = getWidget<engine::Label>("labName");
    name->setText(std::string(skin.getName()));
    name->setTextColor(Color::getPropsColor(skin.getColor()));
    showFight(fight);
    // Without a row for star 1 the attribute list is filled with an empty list, not left as it
    // was.
    const FigureUpgradeBaseVo* star1 = service<WingManager>().getFigureGradeBaseVo(*mTid, 0, 1);
    showAtts(star1 ? star1->getAttrList() : std::vector<KeyValueVo>{});
    showSpecials(*mTid);
    rebuildStage();
}

// Nothing of the block shows unless the first star already has a rare attribute.
void WingGainView::showSpecials(int64_t tid) {
    const WingManager& m = service<WingManager>();
    const FigureUpgradeBaseVo* star1 = m.getFigureGradeBaseVo(tid, 0, 1);
    auto block = getWidget("conSpecial");
    const bool shown = star1 && !star1->getRareAttrList().empty();
    block->setVisible(shown);
    if (!shown) {
        return;
    }
    for (int i = 1; i <= kStarRows; ++i) {
        auto row = block->seekByName("conSpe_" + std::to_string(i));
        const FigureUpgradeBaseVo* star = m.getFigureGradeBaseVo(tid, 0, i);
        if (!star || star->getRareAttrList().empty()) {
            // A star without a rare attribute clears its row, so text from an earlier wing cannot
            // stay behind.
            clearSpecialRow(row);
            continue;
        }
        const std::string caption = i == 1 ? std::string() : LanguageUtil::getLanguage(kActivesAtText, i);
        // Only the first rare attribute of a star is shown, and row 1 gets no caption because it
        // comes with the wing.
        showSpecialRow(row, star->getRareAttrList().front(), caption);
        Color::setLabelColor(*row->seek<engine::Label>("labAtt"), i == 1 ? kActive : kNotActive);
    }
}

void WingGainView::wear() {
    if (mTid) {
        service<WingManager>().reqFigureSkin(*mTid);
    }
}
