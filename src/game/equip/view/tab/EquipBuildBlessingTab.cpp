/*
 * Shows the chosen worn piece with its blessing attributes and either the materials for blessing
 * it or the mark that it is blessed. The base list tab holds the cells and the selection, and the
 * overrides here draw them; setData starts this on activation. A click sends only the item id as a
 * global event. The worn-detail event then redraws the piece, while the success event plays just
 * the effect and the sound.
 */
#include "game/equip/view/tab/EquipBuildBlessingTab.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetEvent.h"
#include "game/att/AttConst.h"
#include "game/bag/model/BagManager.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/bag/model/vo/EquipBaseVo.h"
#include "game/common/ThingTipIcon.h"
#include "game/effect/UIEffectManager.h"
#include "game/equip/EquipEvents.h"
#include "game/equip/model/EquipBuildManager.h"
#include "game/equip/model/EquipConst.h"
#include "game/equip/model/EquipManager.h"
#include "game/equip/view/tab/EquipTierCells.h"
#include "game/equipData/EquipDataEvents.h"
#include "game/equipData/model/EquipDataManager.h"
#include "game/props/PropsConst.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/URLManager.h"
#include "game/tip/PropsTipsConst.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {

using namespace EquipTierCells;

EquipBuildManager& model() { return app().modules().get<EquipBuildManager>(); }

constexpr const char* kBlessedColor = "#f1d593";

// Anchors the effect at half the parent's size: on a 200 by 80 parent it stands at 100, 40. The
// handle goes back to the caller, who needs it to set the order or to dispose of the effect later.
std::shared_ptr<engine::Widget> playCentred(int64_t id, const std::shared_ptr<engine::Widget>& parent) {
    auto effect = app().modules().get<UIEffectManager>().play(id, parent);
    effect->setName("eff" + std::to_string(id));
    effect->setPosition(parent->getSize().width / 2, parent->getSize().height / 2);
    return effect;
}
} // namespace

void EquipBuildBlessingTab::configUI() {
    configTierList();
    mTargetArea = getWidget("targetArea");
    mTargetItemCon = mTargetArea->getChildByName("targetItemCon");
    mImgTargetPos = getWidget<engine::Picture>("imgTargetPos");
    mLabTargetName = getWidget<engine::Label>("labTargetName");
    mGetEquipArea = getWidget("getEquipArea");
    mAttArea = getWidget("attArea");
    mTemplateAtt = getWidget("templateAtt");
    mTemplateAtt->setVisible(false);
    mMaterialArea = getWidget("materialArea");
    mMaterialCon = getWidget("materialCon");
    mTemplateMaterial = getWidget("templateMaterial");
    mTemplateMaterial->setVisible(false);
    mBtnBlessing = getWidget<engine::Button>("btnBlessing");
    mBlessedArea = getWidget("blessedArea");
    mGetEquipArea->setVisible(false);
    mMaterialArea->setVisible(false);
    mBlessedArea->setVisible(false);
}

void EquipBuildBlessingTab::bindAllEvents() {
    EquipTierListTab::bindAllEvents();
    bindEvent<&EquipBuildBlessingTab::onClickBlessingBtnHandler>(mBtnBlessing, engine::WidgetEvents::Clicked);
}

void EquipBuildBlessingTab::addAllGlobalEventHandler() {
    EquipTierListTab::addAllGlobalEventHandler();
    addGlobalEventHandler<&EquipBuildBlessingTab::onBlessingSuccessHandler>(Event::EQUIP_BUILD_BLESSING_SUCCESS);
}

void EquipBuildBlessingTab::active(const ViewArgs& args) {
    EquipTierListTab::active(args);
    setData();
}

bool EquipBuildBlessingTab::deactive() {
    const bool done = EquipTierListTab::deactive();
    // Clears the attribute rows and their glow effects, which would otherwise stay on the hidden
    // page; active calls setData again, so a reopened page is filled anew.
    resetView();
    return done;
}

void EquipBuildBlessingTab::resetView() { resetAttItem(); }

bool EquipBuildBlessingTab::tierRed(int zs) const { return model().getBlessingZsIsNeewShowThingTip(zs); }
bool EquipBuildBlessingTab::posRed(int zs, int pos) const { return model().getBlessingPosIsNeedShowThingTip(zs, pos); }

const EquipBlessingVo* EquipBuildBlessingTab::blessingOf(const PropsVo& item) const {
    // The row of the piece's own catalogue tier; a piece outside the catalogue has none.
    const EquipBaseVo* base = app().modules().get<EquipManager>().getEquipBaseVoByTid(item.getTid());
    return base ? model().getBlessingVo(base->getZsLv(), int(item.getSubType())) : nullptr;
}

// A false from drawWornCell ends the drawing, yet the red point is still checked, since the cell
// may carry one from an earlier item.
void EquipBuildBlessingTab::updateEquipItemData(size_t index) {
    Cell& cell = mCells[index];
    if (!drawWornCell(cell, "imgEmpty", kNoItemText)) {
        checkEquipItemThingTip(index);
        return;
    }
    setEquipItemDynamicData(index);
}

// Covers the part that changes with the record. onWornDetailHandler calls it alone and so leaves
// the rest of the cell untouched.
void EquipBuildBlessingTab::setEquipItemDynamicData(size_t index) {
    const Cell& cell = mCells[index];
    const EquipDataVo* record = recordOf(cell.item);
    if (!record) {
        return;
    }
    auto state = cell.ui->seek<engine::Label>("labState");
    const bool blessed = record->getWasBlessing();
    state->setText(LanguageUtil::getLanguage(blessed ? kBlessedText : kNotBlessedText));
    Color::setLabelColor(*state, blessed ? kBlessedColor : kGreyColor);
    checkEquipItemThingTip(index);
}

// Rebuilds the middle of the page for the selected cell. The blessed and the material area are
// hidden first and one of them is shown again only when a blessing row exists, so each early
// return after that leaves both closed.
void EquipBuildBlessingTab::updateMidEquipData() {
    if (!mNowSelectItem) {
        return;
    }
    const Cell& cell = mCells[*mNowSelectItem];
    mGetEquipArea->setVisible(!cell.item);
    mBlessedArea->setVisible(false);
    mMaterialArea->setVisible(false);
    mAttArea->setVisible(cell.item != nullptr);
    mTargetItemCon->setVisible(cell.item != nullptr);
    mImgTargetPos->setVisible(!cell.item);
    if (!cell.item) {
        mTargetGrid.giveBack();
        mImgTargetPos->loadTexture(posPicture(cell.pos));
        mLabTargetName->setVisible(false);
        resetAttItem();
        return;
    }
    const EquipDataVo* record = recordOf(cell.item);
    if (!record) {
        return;
    }
    const EquipBlessingVo* row = blessingOf(*cell.item);
    const bool blessed = record->getWasBlessing();
    if (row) {
        // Without a blessing row there is nothing to ask for: neither area shows.
        if (blessed) {
            mBlessedArea->setVisible(true);
        } else {
            mMaterialArea->setVisible(true);
            fillMaterials(*row);
        }
    }
    drawTarget(mTargetItemCon, cell.item);
    mLabTargetName->setVisible(true);
    mLabTargetName->setText(std::string(cell.item->getName()));
    Color::setLabelColor(*mLabTargetName, cell.item->getColorStrForLabel());
    // Rows and effects have to be cleared before refilling: fillAttItems only overwrites the rows
    // it uses, and a glow handle replaced without disposal could no longer be reached from here.
    resetAttItem();
    if (row) {
        fillAttItems(*row, blessed);
    }
}

// Old cells are cleared and reused, and new ones are cloned only when the list is longer than any
// before. Cells stand side by side: with a width of 90, three materials sit at 0, 90 and 180, and
// the container becomes 270 wide.
void EquipBuildBlessingTab::fillMaterials(const EquipBlessingVo& row) {
    for (MaterialCell& m : mMaterialCells) {
        clearMaterialCell(m);
    }
    const double width = mTemplateMaterial->getSize().width;
    const auto& list = row.getMaterialList();
    for (size_t i = 0; i < list.size(); ++i) {
        if (i == mMaterialCells.size()) {
            MaterialCell& made = mMaterialCells.emplace_back();
            made.ui = mTemplateMaterial->clone();
            made.ui->setName("material" + std::to_string(i + 1));
            mMaterialCon->addChild(made.ui);
        }
        MaterialCell& m = mMaterialCells[i];
        m.ui->setPosition(double(i) * width, 0);
        drawMaterialCell(m, list[i].getKey(), list[i].getValue());
        updateMaterialNum(m);
    }
    mMaterialCon->setSize({double(list.size()) * width, mMaterialCon->getSize().height});
}

// Hides the rows but keeps them for reuse; the glow effects are disposed of, since fillAttItems
// plays new ones.
void EquipBuildBlessingTab::resetAttItem() {
    for (AttRow& row : mAttRows) {
        row.ui->setVisible(false);
        UIEffectManager::disposeIfLive(row.effect);
    }
}

// Rows are filled in list order, one template height apart. With the template at y 20 and a height
// of 30, the third row lands at 80. Surplus rows are not hidden here, so resetAttItem must run
// first.
void EquipBuildBlessingTab::fillAttItems(const EquipBlessingVo& row, bool blessed) {
    const double height = mTemplateAtt->getSize().height;
    const auto& list = row.getAttList();
    for (size_t i = 0; i < list.size(); ++i) {
        if (i == mAttRows.size()) {
            AttRow& made = mAttRows.emplace_back();
            made.ui = mTemplateAtt->clone();
            made.ui->setName("att" + std::to_string(i + 1));
            mAttArea->addChild(made.ui);
        }
        AttRow& r = mAttRows[i];
        // Needed for new rows as well, because the clone is taken from the hidden template.
        r.ui->setVisible(true);
        r.ui->setPosition(mTemplateAtt->getPosition().x, mTemplateAtt->getPosition().y + double(i) * height);
        r.ui->seek<engine::Label>("labName")->setText(AttConst::getAttStr(list[i].getKey()));
        r.ui->seek<engine::Label>("labValue")
            ->setText(AttConst::autoConvertAttValueStr(list[i].getKey(), double(list[i].getValue())));
        if (blessed) {
            r.effect = playCentred(kBlessedGlowEffect, r.ui);
        }
    }
}

// Does nothing without a selected item or when materialsEnough says no. The page itself does not
// change here; it waits for the worn-detail event.
void EquipBuildBlessingTab::onClickBlessingBtnHandler() {
    if (!mNowSelectItem || !mCells[*mNowSelectItem].item) {
        return;
    }
    if (!materialsEnough()) {
        return;
    }
    app().globalEvents().dispatchEvent(Event::EQUIP_BUILD_BLESSING, mCells[*mNowSelectItem].item->getId());
}

// Matches by item id, so only the cell that wears this piece is touched, and the middle part only
// if that cell is selected. checkThingTip runs even without a match, as the piece may belong to a
// tier that is not on show.
void EquipBuildBlessingTab::onWornDetailHandler(const EquipDataVo& vo) {
    for (size_t i = 0; i < mCells.size(); ++i) {
        if (mCells[i].item && mCells[i].item->getId() == vo.getId()) {
            setEquipItemDynamicData(i);
            if (mNowSelectItem == i) {
                updateMidEquipData();
            }
        }
    }
    checkThingTip();
}

// The answer can arrive after another piece was chosen; without the id check the effect would play
// over the wrong one.
void EquipBuildBlessingTab::onBlessingSuccessHandler(const int64_t& id) {
    if (!mNowSelectItem || !mCells[*mNowSelectItem].item || mCells[*mNowSelectItem].item->getId() != id) {
        return;
    }
    auto effect = playCentred(kSuccessEffect, mTargetArea);
    effect->setOrder(ThingTipIcon::kAreaOrder + 1);
    app().game().audio().playEffect(URLManager::getAudioURL(std::optional<std::string_view>("dz_zhufu")), 1, 1);
}

void EquipBuildBlessingTab::onBagUpdateHandler() {
    for (MaterialCell& m : mMaterialCells) {
        // A cell without a tid shows no material, so it has no count to renew.
        if (m.tid) {
            updateMaterialNum(m);
        }
    }
    checkThingTip();
}
