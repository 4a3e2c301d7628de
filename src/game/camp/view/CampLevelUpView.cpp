/*
 * Shows what a level gain brought by comparing the current faction level with the one below it. On
 * activation, fill works out five results, writes the texts of the items that have something to
 * tell, and places the visible ones side by side around the middle. Name rows come from a label
 * pool: fillNames moves labels from mSpare to mInUse, and deactive moves them back. configUI has
 * to run first, since it supplies the label template and the sizes used for the layout.
 */
#include "game/camp/view/CampLevelUpView.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetEvent.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampManager.h"
#include "game/camp/model/CampStudyManager.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/effect/UIEffectManager.h"
#include "game/growArmor/GrowArmorManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/props/model/PropsManager.h"

namespace {

constexpr int64_t kLevelText = 2031;
constexpr int64_t kExitText = 14285;
constexpr std::string_view kSkillColour = "#f372ff";

std::string withLevel(int64_t n) { return std::to_string(n) + LanguageUtil::getLanguage(kLevelText); }

} // namespace

// Every id other than the second and third faction, an unknown one included, falls to 9005, so a
// caller gets an effect id in all cases.
int64_t CampLevelUpView::effectIdOf(int64_t camp) {
    switch (camp) {
    case CampConst::CAMP_2: return 9006;
    case CampConst::CAMP_3: return 9007;
    default: return 9005;
    }
}

void CampLevelUpView::configUI() {
    mTemplateName = getWidget<engine::Label>("labTemplateName");
    mTemplateName->setVisible(false);
    // One less than the template's height, so neighbouring name rows overlap by 1.
    mLineHeight = mTemplateName->getSize().height - 1;
    for (int i = 0; i < kItemCount; ++i) {
        mItems[static_cast<size_t>(i)] = getWidget("wtItem" + std::to_string(i + 1));
    }
    // The step between items is narrower than an item: a width of 113 gives a step of 100.
    mItemWidth = mItems[0]->getSize().width - 13;
}

void CampLevelUpView::active(const ViewArgs& args) {
    View::active(args);
    fill();
    getWidget<engine::Label>("labExit")->setText(LanguageUtil::getLanguage(kExitText));
    // The effect survives a repeated activation; deactive clears the pointer, and the next opening
    // plays a new one.
    if (!mEffect) {
        const CampInfoVo* info = app().modules().get<CampManager>().getCampInfoVo();
        const auto icon = getWidget("imgCampIcon");
        mEffect =
            app().modules().get<UIEffectManager>().play(effectIdOf(info ? info->getCamp() : CampConst::CAMP_1), icon);
        // play can yield no effect, in which case there is nothing to centre.
        if (mEffect) {
            mEffect->setPosition(icon->getSize().width / 2, icon->getSize().height / 2);
        }
    }
}

void CampLevelUpView::fill() {
    auto& modules = app().modules();
    const CampManager& camp = modules.get<CampManager>();
    const CampInfoVo* info = camp.getCampInfoVo();
    // Without faction data the view assumes level 2, which keeps the level before it at 1.
    const int64_t now = info ? info->getLevel() : 2;
    const int64_t last = now - 1;
    getWidget<engine::Label>("labLastLev")->setText(withLevel(last));
    getWidget<engine::Label>("labNowLev")->setText(withLevel(now));

    auto pair = [](const engine::Widget::Ptr& item, int64_t a, int64_t b) {
        item->seek<engine::Label>("labLast")->setText(withLevel(a));
        item->seek<engine::Label>("labNow")->setText(withLevel(b));
    };
    std::array<bool, kItemCount> shown{};

    const auto& armour = modules.get<GrowArmorManager>();
    const int64_t armourNow = armour.getUpperLvByCampLv(now);
    const int64_t armourLast = armour.getUpperLvByCampLv(last);
    // A cap that stays equal hides the item; from 40 to 45 it shows both numbers.
    shown[0] = armourNow > armourLast;
    if (shown[0]) {
        pair(mItems[0], armourLast, armourNow);
    }

    std::vector<std::pair<std::string, std::string>> skills;
    for (std::string& name : modules.get<CampStudyManager>().getRoleNewSkillName(now)) {
        skills.emplace_back(std::move(name), std::string(kSkillColour));
    }
    shown[1] = !skills.empty();
    if (shown[1]) {
        fillNames(mItems[1], skills);
    }

    const CampUpgradeCfgVo* nowRow = camp.getCampUpgradeCfgVo(now);
    const CampUpgradeCfgVo* lastRow = camp.getCampUpgradeCfgVo(last);
    // A missing configuration row counts as a cap of 0, so the comparison below needs no null
    // checks.
    const int64_t petNow = nowRow ? nowRow->getStudyPetMaxLev() : 0;
    const int64_t petLast = lastRow ? lastRow->getStudyPetMaxLev() : 0;
    shown[2] = petNow > petLast;
    if (shown[2]) {
        pair(mItems[2], petLast, petNow);
    }

    std::vector<std::pair<std::string, std::string>> goods;
    auto& props = modules.get<PropsManager>();
    for (int64_t tid : camp.getItemListByCampLev(now)) {
        // A tid without base data still takes a row, with an empty name and the colour for 0.
        const PropsBaseVo* base = props.getPropsBaseVoByTid(tid);
        goods.emplace_back(base ? std::string(base->getName()) : std::string(),
                           std::string(Color::getPropsColorStr(base ? base->getColor() : 0)));
    }
    shown[3] = !goods.empty();
    if (shown[3]) {
        fillNames(mItems[3], goods);
    }

    // The territory answers for the own faction, faction 1 before it is known.
    shown[4] = !modules.get<CampLandManager>().getNewStationList(now).empty();

    int count = 0;
    for (bool s : shown) {
        count += s ? 1 : 0;
    }
    // Gives the x of the first visible item, taken as its middle. With an area 600 wide, a step of
    // 100 and three items shown, it is (600 - 300) / 2 + 50 = 200, and the others follow at 300
    // and 400.
    const double first = (getWidget("wtUp")->getSize().width - count * mItemWidth) / 2 + mItemWidth / 2;
    int placed = 0;
    for (int i = 0; i < kItemCount; ++i) {
        const auto& item = mItems[static_cast<size_t>(i)];
        item->setVisible(shown[static_cast<size_t>(i)]);
        if (shown[static_cast<size_t>(i)]) {
            item->setPosition(first + placed * mItemWidth, item->getPosition().y);
            // Counts shown items alone, so a hidden one leaves no gap in the row.
            ++placed;
        }
    }
}

// Adds one centred row per name, second of each pair being its colour. Labels are reused from
// mSpare first and cloned from the template when that is empty.
void CampLevelUpView::fillNames(const engine::Widget::Ptr& item,
                                const std::vector<std::pair<std::string, std::string>>& names) {
    const auto area = item->seek<engine::Widget>("wtName");
    for (size_t i = 0; i < names.size(); ++i) {
        std::shared_ptr<engine::Label> label;
        if (mSpare.empty()) {
            label = std::dynamic_pointer_cast<engine::Label>(mTemplateName->clone());
        } else {
            label = mSpare.back();
            mSpare.pop_back();
        }
        // A spare label is still a child of the area it was last used in, because deactive just
        // hides it; it must leave that parent before it joins another.
        label->removeFromParent();
        label->setVisible(true);
        label->setText(names[i].first);
        Color::setLabelColor(*label, names[i].second);
        area->addChild(label);
        // Rows start at -2 and advance by the line height: with 20 they stand at -2, 18 and 38.
        label->setPosition(area->getSize().width / 2, static_cast<double>(i) * mLineHeight - 2);
        mInUse.push_back(label);
    }
}

// Hides the labels and returns them to the pool before the base closes, so that old names do not
// show at the next opening.
bool CampLevelUpView::deactive() {
    for (auto& label : mInUse) {
        label->setVisible(false);
        mSpare.push_back(label);
    }
    mInUse.clear();
    UIEffectManager::disposeIfLive(mEffect);
    mEffect.reset();
    return View::deactive();
}

void CampLevelUpView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&CampLevelUpView::onGoClick>(getWidget("btnGo"), engine::WidgetEvents::Clicked);
    bindEvent<&CampLevelUpView::onExitClick>(getWidget("btnExit"), engine::WidgetEvents::Clicked);
}

void CampLevelUpView::onGoClick() {
    app().modules().get<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::Forces);
    close();
}

void CampLevelUpView::onExitClick() { close(); }
