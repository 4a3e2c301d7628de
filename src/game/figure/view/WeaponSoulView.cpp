/*
 * Supplies the shared soul window with the data of the right-hand weapons: the data hooks ask the
 * model anew at each call and keep no copy here. Kinds are numbered from 1 to kKindCount, and that
 * number picks the material, the effect and the sound. After binding, two model events drive the
 * redraws: a soul update refreshes lists, counts and fight, a red point update refreshes badges,
 * lists and counts. The one list this class draws itself is that of the special attributes.
 */
#include "game/figure/view/WeaponSoulView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/att/AttConst.h"
#include "game/figure/model/FigureBaseManager.h"
#include "game/figure/model/GrowRightWeaponManager.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/URLManager.h"

namespace {

using GrowRightWeaponE = GrowRightWeaponManager::LocalEvent;

GrowRightWeaponManager& weapons() { return app().modules().get<GrowRightWeaponManager>(); }

} // namespace

void WeaponSoulView::configOwn() {
    setTitle(kTitle);
    const RoleBaseVo& role = app().modules().get<RoleManager>().getRoleBaseVo();
    // Picked by career, so a career of 2 loads "unpack/weaponSoulBg_2.jpg".
    getWidget<engine::Picture>("imgBg")->loadTexture("unpack/weaponSoulBg_" + std::to_string(role.getCareer()) +
                                                     ".jpg");
    // The kind icons are set once, drawn over the button.
    for (int i = 1; i <= kKindCount; ++i) {
        auto icon = getKindButton(i)->seek<engine::Picture>("imgIcon");
        const PropsBaseVo* item = app().modules().get<PropsManager>().getPropsBaseVoByTid(materialTid(i));
        // The icon depends on the role's sex as well. A kind without an item record gets an empty
        // path, so the null item is not read.
        icon->loadTexture(item ? URLManager::getPropsIconURL(item->getIcon(role.getSex())) : std::string());
        icon->setOrder(99);
    }
    mSpeCon = getWidget("conSpeAtt");
    mSpeTemp = getWidget("speAttTemp");
    // Only the pattern for the rows of refreshSpecials, so it stays hidden itself.
    mSpeTemp->setVisible(false);
}

void WeaponSoulView::active(const ViewArgs& args) { SoulWindowBase::active(args); }

bool WeaponSoulView::deactive() { return SoulWindowBase::deactive(); }

// The base closes first; listeners of the event hear of it only after that.
void WeaponSoulView::close() {
    SoulWindowBase::close();
    weapons().dispatchEvent(GrowRightWeaponE::CLOSE_SOUL_VIEW);
}

void WeaponSoulView::bindModel() {
    weapons().addEventListener<&WeaponSoulView::onSoulUpdate>(GrowRightWeaponE::UPDATE_WEAPON_SOUL, this);
    weapons().addEventListener<&WeaponSoulView::onRedPointUpdate>(FigureBaseManager::EventName::UPDATE_REDPOINT_DATA,
                                                                  this);
}

// Mirrors bindModel entry by entry, with the same method, event and object. A listener added there
// needs its removal here.
void WeaponSoulView::unbindModel() {
    weapons().removeEventListener<&WeaponSoulView::onSoulUpdate>(GrowRightWeaponE::UPDATE_WEAPON_SOUL, this);
    weapons().removeEventListener<&WeaponSoulView::onRedPointUpdate>(FigureBaseManager::EventName::UPDATE_REDPOINT_DATA,
                                                                     this);
}

void WeaponSoulView::onSoulUpdate() {
    refreshAttList();
    refreshSpecials();
    refreshUsedCounts();
    refreshFight();
}

// The badges first: they recompute the bag preview the lists show.
void WeaponSoulView::onRedPointUpdate() {
    refreshBadges();
    refreshAttList();
    refreshSpecials();
    refreshUsedCounts();
}

// Gives 0 for a kind the model has no record of, so callers must be ready for a tid without an
// item.
int64_t WeaponSoulView::materialTid(int kind) const {
    const FigureSoulBaseVo* soul = weapons().getSoulBaseVoById(kind);
    return soul ? soul->getTid() : 0;
}

const FigureSoulVo* WeaponSoulView::liveSoul(int kind) const { return weapons().getSoulVoById(kind); }

void WeaponSoulView::sendUse(int kind) { weapons().reqUseSoul(kind); }

// Kinds 1 and 2 have a fixed effect and any other kind goes by career: kind 3 gives 8101 for a
// Mage, 8102 for a Striker and 8103 for the rest.
int64_t WeaponSoulView::kindEffect(int kind) const {
    if (kind == 1) {
        return 8128;
    }
    if (kind == 2) {
        return 8127;
    }
    switch (app().modules().get<RoleManager>().getRoleBaseVo().getCareer()) {
    case LivethingConst::Career::Mage: return 8101;
    case LivethingConst::Career::Striker: return 8102;
    default: return 8103;
    }
}

// Kinds count from 1 and the table from 0, so kind 3 reads entry 2. The caller must pass 1 to 3.
const char* WeaponSoulView::kindSound(int kind) const {
    static constexpr const char* kSounds[] = {"ui_cl_baoyan", "ui_cl_dianjiang", "ui_cl_tansuo"};
    return kSounds[kind - 1];
}

std::map<int64_t, int64_t> WeaponSoulView::soulMap() {
    std::map<int64_t, int64_t> out;
    for (const auto& [id, count] : weapons().getCanUseSoulDic()) {
        out[id] = count;
    }
    return out;
}

const std::map<int64_t, int64_t>& WeaponSoulView::soulSums() const { return weapons().getSoulAttDic(); }

int64_t WeaponSoulView::soulFight() const { return weapons().getSoulFight(); }

std::string WeaponSoulView::attValueText(int64_t, int64_t value) const { return std::to_string(value); }

// Goes by the presence of the type, not by its amount: a type previewed with 0 still counts as
// shown, while additionOf also gives 0 for an absent one.
bool WeaponSoulView::additionShown(int64_t type) const { return weapons().getSoulAddAttDic().count(type) != 0; }

int64_t WeaponSoulView::additionOf(int64_t type) const {
    const auto& preview = weapons().getSoulAddAttDic();
    auto it = preview.find(type);
    return it == preview.end() ? 0 : it->second;
}

void WeaponSoulView::refreshSpecials() {
    const std::map<int64_t, int64_t>& spe = weapons().getSoulSpeAddAttDic();
    takeRows(mSpeRows, spe.size(), mSpeTemp, mSpeCon);
    size_t i = 0;
    for (const auto& [type, value] : spe) {
        // Rows follow the map's ascending types, one row for each entry, so takeRows has to leave
        // at least spe.size() rows in the vector.
        const auto& row = mSpeRows[i++];
        row->seek<engine::Label>("labName")->setText(AttConst::getAttStr(type) + ":" +
                                                     AttConst::autoConvertAttValueStr(type, double(value)));
        showAddition(row->seekByName("conAdd"), additionShown(type), type, additionOf(type));
    }
}
