/*
 * Draws one tab of the tower window: dungeon types on one list, the layers of the chosen type on
 * another, and the details of the chosen layer beside them. A selection runs down a chain: setTab
 * picks the type and rebuilds the layers through initLvTabBtn, which calls setLvTab, which stores
 * the layer row and calls setData to paint it. setData reads progress from GrowDupManager and does
 * nothing until the panel record exists, so onGrowDupInfoUpdate runs the chain again when new data
 * arrives. Type tabs are built once in configUI and must exist before bindAllEvents, while layer
 * tabs are rebuilt and bound on each type change. Entering, sweeping and buying tries leave as
 * global events.
 */
#include "game/dup/growDup/view/GrowDupTab.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/WidgetEvent.h"
#include "game/common/ThingTipIcon.h"
#include "game/dup/DupEvents.h"
#include "game/dup/growDup/GrowDupController.h"
#include "game/dup/growDup/GrowDupEvents.h"
#include "game/dup/growDup/model/GrowDupManager.h"
#include "game/dup/growDup/view/GrowDupViewUtil.h"
#include "game/dup/model/TowerConst.h"
#include "game/dup/model/TowerMainManager.h"
#include "game/dup/view/TowerMainView.h"
#include "game/duplicate/DupEvents.h"
#include "game/duplicate/model/DupMainManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/guide/view/Guide.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/moduleOpen/model/NewOpenTipManager.h"
#include "game/props/PropsConst.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/reward/model/RewardPackageManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneManager.h"
#include "game/scene/URLManager.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace {

int64_t roleLevel() { return app().modules().get<RoleManager>().getRoleBaseVo().getLevel(); }
void growDupTabToast(const std::string& text) { app().modules().get<Message>().show(text); }

namespace FloorColor {
constexpr const char* Selected = "#fff396";
constexpr const char* NotSelected = "#a7a5a6";
} // namespace FloorColor
namespace LvColor {
constexpr const char* Selected = "#fff396";
constexpr const char* NotSelected = "#a7a5a6";
} // namespace LvColor
namespace StarLblColor {
constexpr const char* Cross = "#74fd54";
constexpr const char* NotCross = "#c6c4bb";
} // namespace StarLblColor
// Used for a layer's level text when its minimum level is above the role's level, whether or not
// the layer is selected.
constexpr const char* NotActiveColor = "#ff5f5f";
// Read with the same index as ModelUrlList in setData, so both arrays must keep the same length
// and order.
constexpr std::array<const char*, 4> NodeList{"Node1", "Node2", "Node3", "Node4"};
constexpr std::array<const char*, 4> ModelUrlList{"other/h_7925/h_7925", "other/h_7924/h_7924", "other/h_7926/h_7926",
                                                  "other/h_7927/h_7927"};
constexpr const char* kGrowDupTabLitStar = "common2.Icon_55.png";
constexpr const char* kGrowDupTabDarkStar = "common2.Icon_56.png";
constexpr const char* kTabParam = "subType";
// Holds the module function id on a type tab. It is set only when the type has one, and readers
// treat 0 as no function.
constexpr const char* kFunParam = "functionId";

// Builds a tier picture path: stem "SmallIcon", tier 2 and ".png" give
// "image/growDup/growDup.SmallIcon2.png".
std::string tierIcon(const char* stem, int64_t tier, const char* ext) {
    return std::string("image/growDup/growDup.") + stem + std::to_string(tier) + ext;
}

engine::Color4F colour(std::string_view hex) { return GrowDupViewUtil::colour(hex); }

} // namespace

void GrowDupTab::configUI() {
    View::configUI();
    mLvTabType = getWidget<engine::ListView>("lvTabType");
    mTabTemplate = getWidget("tabTemplate");
    mLvLevelType = getWidget<engine::ListView>("lvLevelType");
    mTabLvTemplate = getWidget("tabLvTemplate");
    mImgLine = getWidget("imgLine");
    mRichNum = getWidget<engine::RichLabel>("richNum");
    mRichNewNum = getWidget("richNewNum");
    mCountArea1 = getWidget("countArea1");
    mCountArea2 = getWidget("countArea2");
    mLabEnterDesc = getWidget<engine::Label>("labEnterDesc");
    mLabDesc1 = getWidget<engine::Label>("labDesc1");
    mLabDesc2 = getWidget<engine::Label>("labDesc2");
    mBtnSweep = getWidget("btnSweep");
    // The button itself must be in the layout because it is dereferenced here. Its background may
    // be missing, which is why setData tests mSweepBg before each use.
    mSweepBg = mBtnSweep->seek<engine::Picture>("imgBg");
    mLabSweep = getWidget<engine::Label>("labSweep");
    mBtnEnter = getWidget("btnEnter");
    mBtnAddNum = getWidget("btnAddNum");
    mBtnEquipStreng = getWidget("btnEquipStreng");
    mBtnEquipEvolution = getWidget("btnEquipEvolution");
    mBtnEquipWash = getWidget("btnEquipWash");
    mBtnExercise = getWidget("btnExercise");
    mImgStoneName = getWidget<engine::Picture>("imgStoneName");
    mImgMadeName = getWidget<engine::Picture>("imgMadeName");
    mMidArea = getWidget("midArea");
    // Runs last because it clones mTabTemplate and fills mLvTabType, both looked up above.
    initTabBtn();
}

// A type with no function id counts as closed, the same as one whose module is not open yet.
bool GrowDupTab::isTabOpen(int subType) const {
    const std::optional<int64_t> fn = TowerConst::getGrowDupTabFunID(subType);
    return fn && app().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(*fn);
}

// Clones one tab for each type in the model, then adds the placeholder tabs after them, so
// placeholders sit at the end of the list. Only real types enter mTabBtnList, which keeps
// placeholders out of selection, red points and new badges.
void GrowDupTab::initTabBtn() {
    for (const auto& [subType, rows] : service<GrowDupManager>().getTabShowList()) {
        engine::Widget::Ptr tab = mTabTemplate->clone();
        tab->setParam("scale_disabled", int64_t(1));
        tab->setVisible(true);
        tab->setParam(kTabParam, int64_t(subType));
        if (const std::optional<int64_t> fn = TowerConst::getGrowDupTabFunID(subType)) {
            tab->setParam(kFunParam, *fn);
        }
        mTabBtnList[subType] = tab;
        mLvTabType->pushBackItem(tab);
    }
    for (const GrowArtificialTab& p : GrowDupManager::getArtificialTabShowList()) {
        engine::Widget::Ptr tab = mTabTemplate->clone();
        tab->setVisible(true);
        // Placeholders get their fixed grey look here, since checkTabIsShow goes through
        // mTabBtnList only and does not restyle them.
        tab->setGrey(true);
        tab->setOpacity(0.7);
        if (auto icon = tab->getChildByName("tabSmallArea")) {
            if (auto img = icon->seek<engine::Picture>("imgIcon")) {
                img->loadTexture(tierIcon("GrayIcon", p.trans, ".jpg"));
            }
        }
        mPlaceholders.push_back(tab);
        mLvTabType->pushBackItem(tab);
    }
    // The templates are hidden only once the type tabs are cloned. Every clone, including the
    // layer tabs made later in initLvTabBtn, has to be made visible by hand.
    mTabTemplate->setVisible(false);
    mTabLvTemplate->setVisible(false);
}

// Refreshes opacity, icons and red points of the type tabs from the current open state. The lookup
// with at() relies on each key of mTabBtnList still being in the model's list, which is where
// initTabBtn took it from.
void GrowDupTab::checkTabIsShow() {
    const auto& lists = service<GrowDupManager>().getTabShowList();
    for (const auto& [subType, tab] : mTabBtnList) {
        const std::optional<int> tier = GrowDupManager::getDupTrans(&lists.at(subType));
        const bool open = isTabOpen(subType);
        tab->setOpacity(open ? 1 : 0.7);
        auto small = tab->getChildByName("tabSmallArea");
        auto big = tab->getChildByName("tabBigArea");
        auto smallIcon = small ? small->seek<engine::Picture>("imgIcon") : nullptr;
        auto bigIcon = big ? big->seek<engine::Picture>("imgIcon") : nullptr;
        if (open) {
            if (smallIcon) {
                smallIcon->loadTexture(tierIcon("SmallIcon", tier.value_or(0), ".png"));
            }
            if (bigIcon) {
                bigIcon->loadTexture(tierIcon("BigIcon", tier.value_or(0), ".png"));
            }
            if (auto red = tab->getChildByName("redPointArea")) {
                if (service<GrowDupManager>().getThingTipStateByTrans(tier.value_or(0))) {
                    ThingTipIcon::show(red, 10, 10);
                } else {
                    ThingTipIcon::hide(red);
                }
            }
        } else if (smallIcon) {
            // A closed type changes only its small icon to the grey picture; the big one belongs
            // to the selected look that setTab switches on.
            smallIcon->loadTexture(tierIcon("GrayIcon", tier.value_or(0), ".jpg"));
        }
    }
    mLvTabType->doLayout();
}

// Shows or hides the badge for newly opened functions on each type tab. The badge sits 35 in from
// the right edge, so a tab 264 wide has it at x 229.
void GrowDupTab::onNewOpenTipChangeHandler() {
    auto& tips = app().modules().get<NewOpenTipManager>();
    for (const auto& [subType, tab] : mTabBtnList) {
        const int64_t fn = tab->getParamInt(kFunParam);
        if (tab->isVisible() && fn != 0 && tips.getFlagValue(int(fn))) {
            ThingTipIcon::show(tab, tab->getSize().width - 35, 12, BadgeValue(tips.getNewStr(int(fn))));
        } else {
            ThingTipIcon::hide(tab);
        }
    }
}

// Asks the controller for the panel data, clears the old selection, then lets the model choose a
// type and layer.
void GrowDupTab::active(const ViewArgs& args) {
    View::active(args);
    app().modules().get<GrowDupController>().sendDupTransPanlInfo();
    mDupTid.reset();
    // Without this reset, setTab would return early when the model picks the type that was shown
    // last time, and the layers would not be rebuilt.
    mCurTab.reset();
    mCurLvTab.reset();
    mTabType.reset();
    mTabSubType.reset();
    checkTabIsShow();
    onNewOpenTipChangeHandler();
    const GrowTabChoice choice = service<GrowDupManager>().getBigGestGainsType();
    setTab(choice.subType, choice.layerTab);
    // Comes after the normal selection because a running guide replaces it with its own type and
    // layer.
    checkGuide();
}

bool GrowDupTab::deactive() {
    // Returns the item grids taken in updateAwardList before the view goes inactive.
    mAwardItemList.giveBack();
    // The module registry can already be gone at this point, so it is asked for through the
    // accessor that may return null.
    if (auto* m = app().modulesOrNull()) {
        m->get<TowerMainManager>().dispatchEvent(TowerMainManager::LocalEvent::DEL_SCENE);
    }
    return View::deactive();
}

// Binds the widgets that live as long as the view. Layer tabs are missing here because
// initLvTabBtn binds each one as it creates it.
void GrowDupTab::bindAllEvents() {
    View::bindAllEvents();
    for (const auto& [subType, tab] : mTabBtnList) {
        // A structured binding cannot be captured by a lambda before C++20, so the key is copied
        // into a plain int and captured by value.
        const int s = subType;
        bindEvent(tab, engine::WidgetEvents::Clicked, [this, s](const engine::WidgetEvent&) { onClickTab(s); });
    }
    for (size_t p = 0; p < mPlaceholders.size(); ++p) {
        bindEvent(mPlaceholders[p], engine::WidgetEvents::Clicked,
                  [this, p](const engine::WidgetEvent&) { onClickPlaceholder(p + 1); });
    }
    bindEvent<&GrowDupTab::onClickEnter>(mBtnEnter, engine::WidgetEvents::Clicked);
    bindEvent<&GrowDupTab::onClickBtnAdd>(mBtnAddNum, engine::WidgetEvents::Clicked);
    bindEvent<&GrowDupTab::onClickModel>(mMidArea, engine::WidgetEvents::Clicked);
    namespace Fn = ModuleOpenConst::FunctionId;
    bindEvent(mBtnEquipStreng, engine::WidgetEvents::Clicked,
              [this](const engine::WidgetEvent&) { openLink(Fn::EquipStrengthen); });
    bindEvent(mBtnEquipEvolution, engine::WidgetEvents::Clicked,
              [this](const engine::WidgetEvent&) { openLink(Fn::EquipEvolution); });
    bindEvent(mBtnEquipWash, engine::WidgetEvents::Clicked,
              [this](const engine::WidgetEvent&) { openLink(Fn::EquipEnchant); });
    bindEvent(mBtnExercise, engine::WidgetEvents::Clicked,
              [this](const engine::WidgetEvent&) { openLink(Fn::EquipExercise); });
}

void GrowDupTab::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    addGlobalEventHandler<&GrowDupTab::onGrowDupInfoUpdate>(Event::GROW_DUP_INFO_UPDATE);
}

// Applies a selection asked for by whoever opens the window. Both branches pass repeat, so the
// layers are rebuilt even if that type is already on screen.
void GrowDupTab::setParam(const ViewArgs& args) {
    const auto& a = args.as<TowerMainView::Args>();
    if (a.subTabType) {
        const GrowTabChoice choice = service<GrowDupManager>().getBigGestGainsType(int(*a.subTabType));
        setTab(choice.subType, choice.layerTab, true);
    }
    // Runs second, so a remembered selection wins over subTabType when both are given. With
    // nothing remembered, the selection made above stays.
    if (a.autoOpen.value_or(false)) {
        if (const std::optional<GrowTabChoice> last = service<GrowDupManager>().getLastSelectedTypeAndSubType()) {
            setTab(last->subType, last->layerTab, true);
        }
    }
}

// Falls back to the title of type 2 while no type has been chosen; type 4 gives "growdupTitle4".
std::optional<std::string> GrowDupTab::getViewTitle() {
    return mTabType ? "growdupTitle" + std::to_string(*mTabType) : std::string("growdupTitle2");
}

void GrowDupTab::showQs(engine::Widget& button) {
    auto anchor = std::static_pointer_cast<engine::Widget>(button.shared_from_this());
    TipsHelper::showTips(TipsConst::TipsType::HelpTipsView, anchor,
                         std::vector<std::string>{LanguageUtil::getLanguage(9132)});
}

void GrowDupTab::onClickPlaceholder(size_t p) { growDupTabToast(LanguageUtil::getLanguage(9142 + int64_t(p))); }

// Handles a click on a real type tab. A closed type only gives a message with its number, counted
// from 0 at type 2, and the minimum level of its first layer, or 0 if there is no such row. An
// open type is remembered in the model and selected.
void GrowDupTab::onClickTab(int subType) {
    if (!isTabOpen(subType)) {
        const auto& rows = service<GrowDupManager>().getTabShowList().at(subType);
        const DupBaseVo* lowest = rows.empty() ? nullptr : service<DupMainManager>().getDupBaseVo(rows.front()->getDupTid());
        growDupTabToast(LanguageUtil::getLanguage(9142, subType - 2, lowest ? lowest->getMinLv() : 0));
        return;
    }
    const GrowTabChoice choice = service<GrowDupManager>().getBigGestGainsType(subType, true);
    service<GrowDupManager>().saveSelectedTabType(subType);
    // Leaves repeat off, so clicking the type that is already shown does not rebuild its layers.
    setTab(choice.subType, choice.layerTab);
}

// Selects a dungeon type and rebuilds everything that depends on it. mTabType is stored before the
// guard, so it records the requested type, while mCurTab is the type really drawn. Pass repeat to
// redraw the current type, for example after new data.
void GrowDupTab::setTab(int subType, std::optional<int> layerTab, bool repeat) {
    mTabType = subType;
    auto it = mTabBtnList.find(subType);
    if (it == mTabBtnList.end() || (mCurTab == subType && !repeat)) {
        return;
    }
    mCurTab = subType;
    // Opening a type counts as having seen it, so its flag for a newly opened function is cleared.
    // An id of 0 means there is no flag to clear.
    if (const int64_t fn = it->second->getParamInt(kFunParam)) {
        app().modules().get<NewOpenTipManager>().setFlagValue(int(fn), false);
    }
    for (const auto& [s, tab] : mTabBtnList) {
        const bool selected = s == subType;
        // The selected tab is 42 taller than the others, so the list has to be laid out again
        // after this loop.
        tab->setSize(selected ? engine::Size{264, 134} : engine::Size{264, 92});
        if (auto big = tab->getChildByName("tabBigArea")) {
            big->setVisible(selected);
        }
        if (auto small = tab->getChildByName("tabSmallArea")) {
            small->setVisible(!selected);
        }
    }
    mLvTabType->doLayout();
    mImgStoneName->loadTexture("growDup.DupName" + std::to_string(subType) + ".png");
    // Each type from 2 to 5 has its own link button, and at most one of the four is visible.
    mBtnEquipStreng->setVisible(subType == 2);
    mBtnEquipEvolution->setVisible(subType == 3);
    mBtnEquipWash->setVisible(subType == 4);
    mBtnExercise->setVisible(subType == 5);
    initLvTabBtn(subType, layerTab);
    // Must follow initLvTabBtn, which scrolls the new list to the top. Layers from
    // kScrollToBottomFrom on are brought into view by jumping to the end.
    if (layerTab && size_t(*layerTab) >= kScrollToBottomFrom) {
        mLvLevelType->jumpToBottom();
    }
    mImgMadeName->loadTexture("growDup.madeName" + std::to_string(subType) + ".png");
    // The title picture belongs to the parent window, so it is changed only if there is a parent
    // with a built UI. It is resized after loading to fit the new image.
    if (View* parent = getParent(); parent && parent->getUI()) {
        if (auto area = parent->getUI()->seekByName("viewTitleArea")) {
            if (auto title = area->seek<engine::Picture>("imgViewTitle")) {
                title->loadTexture(URLManager::getViewTitleURL("growdupTitle" + std::to_string(subType)));
                title->sizeToImage();
            }
        }
    }
}

// Replaces the layer tabs with those of the given type and selects layerTab, or the first layer if
// none is given. mLvRows and mLvTabBtnList must stay parallel: the same index means the same layer
// in setLvTab and setData.
void GrowDupTab::initLvTabBtn(int subType, std::optional<int> layerTab) {
    ++mLayerBuilds;
    for (const auto& tab : mLvTabBtnList) {
        tab->removeParam("row");
        tab->setVisible(false);
    }
    mLvLevelType->removeAllItems();
    mLvTabBtnList.clear();
    mLvRows = service<GrowDupManager>().getTabShowList().at(subType); // sorted by layer
    // Positions start again at 1 for the new list, so the old one is forgotten; otherwise setLvTab
    // would take an equal position as already selected and skip painting.
    mCurLvTab.reset();
    for (size_t i = 0; i < mLvRows.size(); ++i) {
        const GrowDupBaseVo* row = mLvRows[i];
        const DupBaseVo* dup = service<DupMainManager>().getDupBaseVo(row->getDupTid());
        engine::Widget::Ptr tab = mTabLvTemplate->clone();
        tab->setVisible(true);
        tab->setParam("index", int64_t(i + 1));
        // Kept on the tab so that setLvTab can compare it with the role's level without looking
        // the dungeon up again.
        tab->setParam("minLv", dup ? dup->getMinLv() : 0);
        tab->setParam("row", row->getDupTid());
        if (auto lv = tab->seek<engine::Label>("labLv")) {
            lv->setText(std::to_string(dup ? dup->getMinLv() : 0) + LanguageUtil::getLanguage(2031));
        }
        if (auto layer = tab->seek<engine::Label>("labLayer")) {
            layer->setText(std::to_string(row->getDupLayers()) + LanguageUtil::getLanguage(9152));
            layer->setTextColor(colour(FloorColor::NotSelected));
        }
        // Positions are counted from 1, one more than the index into mLvRows, and are captured by
        // value for the click handler.
        const size_t position = i + 1;
        bindEvent(tab, engine::WidgetEvents::Clicked,
                  [this, position](const engine::WidgetEvent&) { setLvTab(position, false); });
        mLvLevelType->insertItem(tab, i);
        mLvTabBtnList.push_back(tab);
    }
    mLvLevelType->jumpToTop();
    setLvTab(size_t(layerTab.value_or(1)), true);
    adjustGvPet();
}

// Stretches the layer list down to the divider line, using screen positions because the two may
// have different parents. With the line at y 600 and the list at y 150 the height becomes 450; a
// zero or negative distance leaves it unchanged.
void GrowDupTab::adjustGvPet() {
    const double height = mImgLine->getScreenPosition().y - mLvLevelType->getScreenPosition().y;
    if (height > 0) {
        mLvLevelType->setSize({mLvLevelType->getSize().width, height});
    }
}

// Selects a layer by its position from 1, recolours all layer tabs and repaints the details. The
// position is stored in mTabSubType first, since onGrowDupInfoUpdate and onClickEnter read it. A
// position outside the list, or the one already shown, stops there.
void GrowDupTab::setLvTab(size_t position, bool effect) {
    mTabSubType = int(position);
    if (position < 1 || position > mLvTabBtnList.size() || mCurLvTab == position) {
        return;
    }
    mCurLvTab = position;
    const int64_t level = roleLevel();
    for (size_t i = 0; i < mLvTabBtnList.size(); ++i) {
        const engine::Widget::Ptr& tab = mLvTabBtnList[i];
        const bool selected = i + 1 == position;
        auto bg = tab->seek<engine::Picture>("imgTabBg");
        auto lv = tab->seek<engine::Label>("labLv");
        auto layer = tab->seek<engine::Label>("labLayer");
        if (bg) {
            bg->loadTexture(selected ? "growDup.Tab2.png" : "growDup.Tab1.png");
        }
        if (lv) {
            lv->setTextColor(colour(selected ? LvColor::Selected : LvColor::NotSelected));
            lv->setOpacity(selected ? 1 : 0.5);
        }
        if (layer) {
            layer->setTextColor(colour(selected ? FloorColor::Selected : FloorColor::NotSelected));
            layer->setOpacity(selected ? 1 : 0.5);
        }
        // Plays only after a rebuild of the list, where initLvTabBtn passes true; a click on a
        // layer passes false.
        if (selected && effect) {
            auto fx = app().modules().get<UIEffectManager>().play(kLayerEffect, tab);
            fx->setScale(0.7, 1);
            fx->setPosition({tab->getSize().width / 2, tab->getSize().height / 2});
        }
        // Comes after the selection colours so that it overrides them: at role level 40, a layer
        // that needs 50 stays red even when selected.
        if (lv && tab->getParamInt("minLv") > level) {
            lv->setTextColor(colour(NotActiveColor));
        }
    }
    mGrowDupBaseVo = mLvRows[position - 1];
    setData();
}

// Finds an award row by star number from 1. The result is null if the layout has no such row, and
// callers check for that.
engine::Widget::Ptr GrowDupTab::awardRow(size_t row) const {
    return getUI()->seekByName("conGrids" + std::to_string(row));
}

// Paints the details of the chosen layer. Everything is first set to the look of a layer without
// progress, then raised from the layer's entry if there is one. This order matters because the
// same widgets serve all layers, and marks from the previous one would otherwise remain.
void GrowDupTab::setData() {
    const GrowDupVo* panel = service<GrowDupManager>().getGrowDupVo();
    if (!panel || !mGrowDupBaseVo) {
        return;
    }
    const GrowDupBaseVo& vo = *mGrowDupBaseVo;
    mDupTid = vo.getDupTid();
    // There may be no record for this type; the pointer goes to remainingTries as it is.
    const GrowDup::TierRecord* record = service<GrowDupManager>().getAloneGrowDupVoByTrans(vo.getTrans());
    const int64_t left = GrowDupManager::remainingTries(panel->getFreeTimes(), record);
    mRichNum->setText(HtmlUtil::color(std::to_string(left), left == 0 ? "#ff3636" : "#74fd54") + "/" +
                      std::to_string(kShownFreeTries));
    mRichNum->setOpacity(1);
    mRichNewNum->setVisible(false);
    mLabDesc1->setText(std::string(vo.getDesc().first));
    mLabDesc2->setText(std::string(vo.getDesc().second));
    const auto& stars = vo.getDupStars();
    for (size_t i = 1; i <= 3; ++i) {
        // The star descriptions below are read without a bounds check, so each layer needs at
        // least three star entries.
        if (auto star = getUI()->seek<engine::Picture>("imgStar" + std::to_string(i))) {
            star->loadTexture(kGrowDupTabDarkStar);
        }
        if (auto desc = getUI()->seek<engine::RichLabel>("richDesc" + std::to_string(i))) {
            desc->setText(LanguageUtil::getLanguage(stars[i - 1].lang));
            desc->setSize({162, desc->getSize().height});
            desc->setTextColor(colour(StarLblColor::NotCross));
        }
        if (auto row = awardRow(i)) {
            for (int k = 1; k <= 3; ++k) {
                if (auto cell = row->seekByName("imgGrid_" + std::to_string(k))) {
                    if (auto mask = cell->seekByName("conMask")) {
                        // updateAwardStateList only switches masks on, so they have to be cleared
                        // here for stars the new layer has not reached.
                        mask->setVisible(false);
                    }
                }
            }
        }
    }
    // Must run before updateAwardStateList, which relies on the cell counts stored here in
    // mShownCells.
    updateAwardList();
    if (mSweepBg) {
        mSweepBg->loadTexture("component2.Btn_52.png");
    }
    mLabSweep->setTextColor(colour("#c6c4bb"));
    mLabSweep->setParam("textStyle", std::string("b1"));
    const int trans = vo.getTrans();
    // Keeps the index inside the four-entry arrays. The scene number below uses the unclamped
    // value: 1 gives 13201, while 3 has its own number, 16401.
    const size_t tier = size_t(std::clamp(trans, 0, 3));
    app().modules().get<TowerMainManager>().dispatchEvent(TowerMainManager::LocalEvent::DUP_SCENE_CHANGE,
                                                          std::string(ModelUrlList[tier]),
                                                          trans == 3 ? int64_t(16401) : int64_t(13200 + trans),
                                                          std::string(NodeList[tier]));
    const GrowDup::LayerEntry* entry = service<GrowDupManager>().getLayerEntry(vo.getDupTid());
    if (entry) {
        updateAwardStateList(entry->star_list);
        // The bright button look depends on having three stars, whereas mIsCanSweep further down
        // follows the entry's own flag.
        if (entry->star_list.size() == 3) {
            if (mSweepBg) {
                mSweepBg->loadTexture("component2.Btn_10.png");
            }
            mLabSweep->setTextColor(colour("#412400"));
            mLabSweep->setParam("textStyle", std::string("t4"));
        }
    }
    // Starts from a layer without an entry: second count area, text 9153 and no sweep. An entry
    // switches to the first count area and to text 9154 if it can be swept, or 9155 if not.
    mIsFree = true;
    mCountArea1->setVisible(false);
    mCountArea2->setVisible(true);
    mLabEnterDesc->setText(LanguageUtil::getLanguage(9153));
    mIsCanSweep = false;
    if (entry) {
        mCountArea2->setVisible(false);
        mCountArea1->setVisible(true);
        mIsCanSweep = entry->is_can_sweep == 1;
        mIsFree = false;
        mLabEnterDesc->setText(LanguageUtil::getLanguage(mIsCanSweep ? 9154 : 9155));
    }
    for (size_t i = 0; i < mLvTabBtnList.size(); ++i) {
        const GrowDup::LayerEntry* e = service<GrowDupManager>().getLayerEntry(mLvRows[i]->getDupTid());
        if (!e) {
            continue;
        }
        for (size_t s = 1; s <= 3; ++s) {
            if (auto star = mLvTabBtnList[i]->seek<engine::Picture>("imgStar" + std::to_string(s))) {
                // Lights as many stars as the list has entries, whatever their numbers: two
                // entries light stars 1 and 2.
                star->loadTexture(s <= e->star_list.size() ? kGrowDupTabLitStar : kGrowDupTabDarkStar);
            }
        }
    }
}

// Fills up to three cells in each star's award row from its reward package and stores how many
// were used in mShownCells. Grids from the last call are given back first, so switching layers
// does not pile them up.
void GrowDupTab::updateAwardList() {
    mAwardItemList.giveBack();
    mShownCells = {};
    const auto& awards = mGrowDupBaseVo->getDupAward();
    auto& packages = app().modules().get<RewardPackageManager>();
    for (size_t i = 1; i <= awards.size(); ++i) {
        engine::Widget::Ptr row = awardRow(i);
        if (!row) {
            continue; // no row in the layout
        }
        for (int k = 1; k <= 3; ++k) {
            if (auto cell = row->seekByName("imgGrid_" + std::to_string(k))) {
                cell->setVisible(false);
            }
        }
        const auto& items = packages.getPropsVoListById(awards[i - 1].second);
        size_t used = 0;
        for (const auto& item : items) {
            // An experience item ends the row instead of being skipped: with A, B, experience, C
            // only A and B are shown, and the count is 2.
            if (used == 3 || PropsConst::isExpProps(item->getTid())) {
                break;
            }
            engine::Widget::Ptr cell = row->seekByName("imgGrid_" + std::to_string(used + 1));
            if (!cell) {
                break;
            }
            cell->setVisible(true);
            PropsGrid& grid = PropsGrid::getItem(app(), cell->seekByName("item"));
            grid.setScale(0.6);
            grid.setIsShowNumLabel(item->getCount() > 1);
            grid.setDataByPropsVo(item, std::nullopt);
            mAwardItemList.add(grid);
            ++used;
        }
        if (i <= mShownCells.size()) {
            mShownCells[i - 1] = used;
        }
    }
}

// Marks the rows of the stars already earned: star lit, text recoloured, award cells masked. With
// stars 1 and 3 and shown cells 2, 3, 1, it masks two cells in row 1 and one in row 3, and leaves
// row 2 alone. mGrowDupBaseVo must be set, which setData has checked.
void GrowDupTab::updateAwardStateList(const std::vector<int>& stars) {
    const size_t awards = mGrowDupBaseVo->getDupAward().size();
    for (int s : stars) {
        engine::Widget::Ptr row = s >= 1 ? awardRow(size_t(s)) : nullptr;
        // A number below 1 or without a row in the layout ends the whole loop, so later stars in
        // the list are not marked.
        if (!row) {
            break;
        }
        if (auto star = getUI()->seek<engine::Picture>("imgStar" + std::to_string(s))) {
            star->loadTexture(kGrowDupTabLitStar);
        }
        if (auto desc = getUI()->seek<engine::RichLabel>("richDesc" + std::to_string(s))) {
            desc->setTextColor(colour(StarLblColor::Cross));
        }
        for (int k = 1; k <= 3; ++k) {
            if (auto cell = row->seekByName("imgGrid_" + std::to_string(k))) {
                cell->setVisible(false);
            }
        }
        // A star with no award has no stored cell count, so its cells stay hidden.
        if (size_t(s) > awards || size_t(s) > mShownCells.size()) {
            continue;
        }
        for (size_t k = 1; k <= mShownCells[size_t(s) - 1]; ++k) {
            if (auto cell = row->seekByName("imgGrid_" + std::to_string(k))) {
                cell->setVisible(true);
                if (auto mask = cell->seekByName("conMask")) {
                    mask->setVisible(true);
                }
            }
        }
    }
}

// Runs the checks for the enter button in order: already in the scene, role level, previous layer,
// tries, then sweep or entry. The first that applies decides the outcome. The guide is advanced
// before any of them, so it moves on even if entry is refused.
void GrowDupTab::onClickEnter() {
    updateGuide();
    // mDupTid is set only in setData, after mGrowDupBaseVo was found to be non-null, so this test
    // also covers the uses of that pointer below.
    if (!mDupTid) {
        return;
    }
    const DupBaseVo* dup = service<DupMainManager>().getDupBaseVo(*mDupTid);
    if (!dup) {
        return;
    }
    GlobalEventSet& bus = app().globalEvents();
    // The player already stands in this dungeon's scene, so closing the window is enough.
    if (dup->getSceneTid() == app().modules().get<SceneManager>().curSceneTid()) {
        bus.dispatchEvent(Event::CLOSE_TOWER_VIEW);
        return;
    }
    if (dup->getMinLv() > roleLevel()) {
        growDupTabToast(std::to_string(dup->getMinLv()) + LanguageUtil::getLanguage(9156));
        return;
    }
    // A previous dungeon id of 0 means that no other layer has to be cleared first.
    const int64_t last = mGrowDupBaseVo->getLastDupTid();
    if (last != 0 && !service<GrowDupManager>().getIsThroughByDupTid(last)) {
        growDupTabToast(LanguageUtil::getLanguage(31105));
        return;
    }
    // Running out of tries matters only for a layer that has an entry; one without an entry can be
    // entered with 0 tries left.
    if (service<GrowDupManager>().remainingTriesOfDup(*mDupTid) == 0 && service<GrowDupManager>().getLayerEntry(*mDupTid)) {
        onClickBtnAdd();
        return;
    }
    if (mIsCanSweep) {
        bus.dispatchEvent(Event::DUP_SWEEP, *mDupTid, 1, 0, std::optional<bool>(false));
        return;
    }
    // Stored only when really entering, so that setParam can return to this layer when the window
    // is opened with autoOpen.
    service<GrowDupManager>().setLastSelectedTypeAndSubType(mTabType.value_or(0), mTabSubType.value_or(1));
    bus.dispatchEvent(Event::ENTER_GROW_DUP, *mDupTid);
}

// Opens the window for buying tries, or refuses when nothing more can be gained. With limit 2, 2
// bought and a top VIP level of 10, a VIP 10 player gets the message, while a VIP 4 player gets
// the window with false. With 1 bought the window opens with true.
void GrowDupTab::onClickBtnAdd() {
    const GrowDupVo* panel = service<GrowDupManager>().getGrowDupVo();
    if (!mDupTid || !mGrowDupBaseVo || !panel) {
        return;
    }
    const GrowDup::TierRecord* r = service<GrowDupManager>().getAloneGrowDupVoByTrans(mGrowDupBaseVo->getTrans());
    const int64_t bought = r ? r->buy_times : 0;
    const auto& vip = mGrowDupBaseVo->getVipBuyTimeInfo();
    // Takes the last entry as the highest VIP level, so the list has to be in rising order. An
    // empty list gives 0.
    const int64_t topVip = vip.empty() ? 0 : vip.back().vip_lv;
    const int64_t limit = panel->getBuyTilesLimit();
    if (limit <= bought && app().modules().get<RoleManager>().getRoleBaseVo().getVipLv() >= topVip) {
        growDupTabToast(LanguageUtil::getLanguage(9157));
        return;
    }
    app().globalEvents().dispatchEvent(Event::OPEN_GROW_ALERT_VIEW, *mDupTid, limit > bought);
}

void GrowDupTab::onClickModel() {
    if (!mTabType || !mGrowDupBaseVo) {
        return;
    }
    const PropsBaseVo* base = app().modules().get<PropsManager>().getPropsBaseVoByTid(mGrowDupBaseVo->getTipsTid());
    if (!base) {
        return;
    }
    // The tip needs an item object, so a temporary one is built from the base data alone; it is
    // not an item the player owns.
    auto item = std::make_shared<PropsVo>();
    item->setBaseData(*base);
    TipsConst::NormalPropsData data;
    data.item = std::move(item);
    TipsHelper::showTips(TipsConst::TipsType::NormalProps, nullptr, TipsHelper::TipsData(std::move(data)));
}

void GrowDupTab::openLink(int64_t functionId) { app().modules().get<OpenLinkUtil>().open(functionId); }

// Repaints after the model has changed. Values 0 to 2 stand for types 2 to 4; anything else, or no
// value, leaves subType empty and skips the rebuild of the layer list. The details and type tabs
// are refreshed in either case.
void GrowDupTab::onGrowDupInfoUpdate(const std::optional<int>& trans) {
    std::optional<int> subType;
    if (trans && *trans >= 0 && *trans <= 2) {
        subType = *trans + 2;
    }
    if (mTabType && subType == mTabType) {
        // Passes the stored layer position and repeat, so the rebuild keeps the player on the same
        // layer.
        setTab(*mTabType, mTabSubType, true);
    }
    setData();
    checkTabIsShow();
}

// Takes over the selection when one of the two growth dungeon guides is at step Three. The first
// guide points to layer 1 and the second to layer 2 of the same type, and the hint is placed on
// the enter button.
void GrowDupTab::checkGuide() {
    auto& guide = app().modules().get<GuideManager>();
    const int64_t tid = guide.getCurrentGuideTid();
    const bool grow1 = tid == GuideConst::GuideType::GrowDup;
    const bool grow2 = tid == GuideConst::GuideType::GrowDup2;
    if (tid == 0 || !(grow1 || grow2) || guide.getCurrentGuideStepId() != GuideConst::GuideStep::Three) {
        return;
    }
    // Needs repeat because active has just made a selection that may already be this type.
    setTab(int(TowerConst::GrowDupTabType::GrowDupSoul), grow1 ? 1 : 2, true);
    app().modules().get<Guide>().showGuideView(mBtnEnter, GuideConst::DirectionType::Right);
    mGuide = true;
}

// Moves the guide to step Four, but only if checkGuide has shown its hint on this view.
void GrowDupTab::updateGuide() {
    if (mGuide) {
        app().globalEvents().dispatchEvent(Event::GUIDE_EVENT_GUIDE_STEP_CHANGE, GuideConst::GuideStep::Four,
                                           std::optional<bool>(false), std::optional<bool>(), std::optional<bool>());
    }
}
