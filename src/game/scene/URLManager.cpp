/*
 * Turns ids and names into resource paths. Most functions join a fixed folder, the caller's text
 * and an extension, through `cat` directly or through `png` and `jpg`, and the text goes in as
 * given, with no check that the file exists. Sounds differ: their id is first translated into a
 * file name by a scene hook. The sale armour icon also reads the role's sex, so these two need a
 * current `AppContext`. The last group returns image-set frame names instead of file paths. Where
 * there is nothing to show, a function returns either none or an empty string, depending on its
 * return type.
 */
#include "game/scene/URLManager.h"

#include <charconv>
#include <initializer_list>

#include "core/common/AppContext.h"
#include "core/common/ScriptError.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/ItemQuality.h"
#include "core/utils/StringUtil.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/RoleHooks.h"
#include "game/scene/SceneHooks.h"
#include "game/transform/TransformConst.h"

namespace URLManager {

namespace {

// One allocation, of the result's exact size.
std::string cat(std::initializer_list<std::string_view> parts) {
    // The parts are walked twice, first to add up their lengths and then to copy them. For "map/",
    // "12" and ".map" that is 4 + 2 + 4 = 10 characters. The bytes are copied, so the views need
    // to stay valid only until this returns.
    size_t size = 0;
    for (std::string_view p : parts) {
        size += p.size();
    }
    std::string s;
    s.reserve(size);
    for (std::string_view p : parts) {
        s += p;
    }
    return s;
}

// The decimal text of an integer, on the stack.
class Int {
public:
    // `to_chars` writes no terminating zero, so the length comes from the end pointer it returns:
    // 305 fills three characters and `mSize` becomes 3.
    explicit Int(int64_t v) : mSize(size_t(std::to_chars(mText, mText + sizeof mText, v).ptr - mText)) {}
    // The view points into this object and dies with it. As a temporary argument an `Int` lives
    // until the whole call expression ends, by which time `cat` has copied the digits. Do not
    // store the view beyond that.
    operator std::string_view() const { return {mText, mSize}; }

private:
    // The longest 64-bit value, the minimum with its minus sign, takes 20 characters, so the
    // conversion cannot run out of room. Only the first `mSize` characters are set.
    char mText[24];
    size_t mSize;
};

// Nothing is put between folder and name, so the folder must bring its own slash. It may also end
// in the start of a file name: "image/pet/itemBg/color_" with "3" gives
// "image/pet/itemBg/color_3.png".
std::string png(std::string_view folder, std::string_view name) { return cat({folder, name, ".png"}); }
std::string jpg(std::string_view folder, std::string_view name) { return cat({folder, name, ".jpg"}); }

// The id itself never appears in the path: if the hook answers "hit" for id "5", the result is
// "sound/hit.ogg". Both `getAudioURL` overloads end here once they have sorted out the ids that
// mean no sound.
std::string audioURLOf(std::string_view id) {
    const SceneHooks& hooks = AppContext::current().modules().get<SceneHooks>();
    // An unset hook is treated like an id the hook does not know. The answer is a view, so its
    // text has to stay valid until `cat` has copied it.
    const std::optional<std::string_view> file = hooks.audioFileName ? hooks.audioFileName(id) : std::nullopt;
    if (!file) {
        error(cat({"无法找到id为", id, "的音效配置 audio"}));
    }
    return cat({"sound/", *file, ".ogg"});
}

// Only shields and armour have a folder. Any other kind leaves the switch and gives none, which
// the transform functions pass on to their callers.
std::optional<std::string_view> kindFolder(TransformConst::TransType kind) {
    switch (kind) {
    case TransformConst::TransType::Shield: return "image/transform/growShield/";
    case TransformConst::TransType::Armor: return "image/transform/growArmor/";
    }
    return std::nullopt;
}

// `sub` must end with its own slash. Armour with "decIcon/" and "7" gives
// "image/transform/growArmor/decIcon/7.png", and the same call for a shield differs only in the
// folder.
std::optional<std::string> inKindFolder(TransformConst::TransType kind, std::string_view sub, std::string_view name) {
    std::optional<std::string_view> folder = kindFolder(kind);
    if (!folder) {
        return std::nullopt;
    }
    return cat({*folder, sub, name, ".png"});
}

} // namespace

// Scenes, models, map data, effects, sounds, plots and fonts.
std::string getMapResURL(std::string_view res) { return cat({"scene/", res, ".scene"}); }
// A missing model stays missing, so the caller can tell it from a path. An empty but present name
// is not caught and gives "avatar/.avatar"; `getViewModelURL` is the variant for callers that
// always have a name.
std::optional<std::string> getModelURL(std::optional<std::string_view> res) {
    if (!res) {
        return std::nullopt;
    }
    return cat({"avatar/", *res, ".avatar"});
}
std::string getViewModelURL(std::string_view res) { return cat({"avatar/", res, ".avatar"}); }
// The layout and the navigation points of a scene share the tid as file name and differ in the
// extension: scene 1001 has "map/1001.map" and "map/1001.navpoints".
std::string getSceneObjectLayoutURL(int64_t sceneTid) { return cat({"map/", Int(sceneTid), ".map"}); }
std::string getNavPointsURL(int64_t sceneTid) { return cat({"map/", Int(sceneTid), ".navpoints"}); }
std::string getEffectURL(std::string_view res) { return cat({"effect/bin/", res, ".effect"}); }
std::string getUIEffectURLByEditor(std::string_view res) { return cat({"ui/interface/", res, ".effect"}); }
// No extension is added here, unlike in the other effect paths; the result ends with the name as
// given.
std::string getUIEffectURLBySpines(std::string_view res) { return cat({"uieffect/", res}); }
// None, an empty text and "0" all mean no sound and give an empty path without asking the hook, so
// they raise no error. The comparison is by text: "00" would go on to the lookup.
std::string getAudioURL(std::optional<std::string_view> audioId) {
    if (!audioId || audioId->empty() || *audioId == "0") {
        return {};
    }
    return audioURLOf(*audioId);
}
// The numeric form of the same rule, with 0 for no sound. The temporary digits live until
// `audioURLOf` has returned, so passing them as a view is fine.
std::string getAudioURL(int64_t audioId) {
    if (audioId == 0) {
        return {};
    }
    return audioURLOf(Int(audioId));
}
// Takes the file name itself, not an audio id, so it needs neither the hook nor a context.
std::string getMusicURL(std::string_view music) { return cat({"sound/", music, ".ogg"}); }
std::string getPlotURL(std::string_view res) { return cat({"plot/", res, ".plot"}); }
std::string getCampStepLevelFont(std::string_view icon) { return cat({"fonts/campStep_", icon, ".fnt"}); }

// Loading screens and mini-map.
std::string getSceneLoadingURL(std::string_view res) { return jpg("image/loading/", res); }
// The same path that `getSceneLoadingURL` gives for the name "default", so that name is taken
// among the scene pictures.
std::string getDefaultLoadingURL() { return "image/loading/default.jpg"; }
std::string getMiniMapURL(int64_t mapTid) { return png("image/miniMap/", Int(mapTid)); }
// The scene pictures are JPEG files in a subfolder, while `getMiniMapURL` names a PNG one level
// up; the two are not interchangeable for the same map.
std::string getMiniMapSceneURL(std::string_view mapTid) { return jpg("image/miniMap/scene/", mapTid); }
// Each map has its own folder of areas, so area keys need to be unique only within a map: map "12"
// and area "3" give "image/miniMap/area/12/3.png".
std::string getMiniMapAreaURL(std::string_view mapTid, std::string_view areaKey) {
    return cat({"image/miniMap/area/", mapTid, "/", areaKey, ".png"});
}

// Window dressing and menus.
std::string getViewTitleURL(std::string_view name) { return png("image/viewTitle/", name); }
std::string getBaseViewTTitleURL(std::string_view name) { return png("image/baseViewTTitle/", name); }
std::string getIconMiddleTitle(std::string_view titleName) { return png("image/viewMiddleTitle/", titleName); }
// The view is the folder and the index the file, the reverse of the parameter order. Index "2" of
// view "bag" gives "image/tabBtn/bag/2.png", or "image/tabBtn/bag/2_1.png" when selected, so each
// tab needs both pictures.
std::string getFullScreenTabBtnURL(std::string_view index, std::string_view viewName, bool selected) {
    return cat({"image/tabBtn/", viewName, "/", index, selected ? "_1.png" : ".png"});
}
std::string getBaseViewLeftTopIconURL(std::string_view icon) { return png("image/viewLeftTop/", icon); }
// Shares its folder with `getBaseViewLeftTopIconURL`, so an icon and a title of the same name
// would be the same file.
std::string getBaseViewLeftTopTitleURL(std::string_view title) { return png("image/viewLeftTop/", title); }
std::string getTabBarLabelIconURL(std::string_view name) { return png("image/tabBarLabel/", name); }
std::string getMainMenuIconURL(std::string_view icon) { return png("image/mainMenu/", icon); }
std::string getModuleOpenIconURL(std::string_view moduleId) { return png("image/moduleIcon/", moduleId); }
std::string getFailBtnIcon(std::string_view id) { return png("image/failBtn/", id); }
std::string getWarningImg(std::string_view img) { return png("image/warning/", img); }
std::string getAccessIconURL(std::string_view icon) { return png("image/access/", icon); }

// Items, equipment, costumes and titles.
std::string getPropsIconURL(int64_t icon) { return png("image/props/", Int(icon)); }
std::string getPropsChipSignIconURL(int64_t icon) { return png("image/props/chip_sign/", Int(icon)); }
std::string getPropsCorconIconURL(int64_t icon) { return png("image/props/cornerIcon/", Int(icon)); }
std::string getEquipSuccessLabURL(std::string_view name) { return png("image/equip/success/", name); }
std::string getEquipSkillURL(std::string_view name) { return png("image/equip/skill/", name); }
std::string getEquipTrickIconURL(int64_t value) { return png("image/equip/trick/", Int(value)); }
std::string getFashionIconURL(std::string_view id) { return png("image/fashion/", id); }
std::string getTitleIconURL(std::string_view icon) { return png("image/title/", icon); }

// Heads, portraits, bosses and arenas.
std::string getHeadIconURL(int64_t icon) { return png("image/headIcon/circular/", Int(icon)); }
std::string getSquareHeadIconURL(int64_t icon) { return png("image/headIcon/square/", Int(icon)); }
std::string getMonsterHalfHeadIconURL(std::string_view res) { return png("image/halfHeadIcon/monster/", res); }
std::string getNPCHalfHeadIconURL(std::string_view res) { return png("image/halfHeadIcon/npc/", res); }
std::string getPlayerHalfIconURL(std::string_view res) { return png("image/halfHeadIcon/player/", res); }
std::string getBossGameHeadIcon(std::string_view icon) { return png("image/boss/", icon); }
// JPEG, unlike the other boss heads here, so a PNG put in this folder would not be found by this
// path.
std::string getDevilSquareBossHeadIcon(int64_t icon) { return jpg("image/boss/devil_square/", Int(icon)); }
std::string getDemonsHeadIcon(std::string_view icon) { return png("image/boss/demons/", icon); }
std::string getDemonsBodyIcon(std::string_view icon) { return png("image/boss/demonsModel/", icon); }
std::string getSingleBossSweepResultHeadURL(std::string_view tid) { return png("image/boss/singleboss/quick/", tid); }
std::string getTimeDreamlandHeadIcon(std::string_view icon) { return png("image/timeDreamland/", icon); }
std::string getTimeDreamlandMapRes(std::string_view map) { return jpg("image/timeDreamland/map/", map); }
std::string getColosseumNameURL(std::string_view monsterId) { return png("image/colosseum/name/", monsterId); }
std::string getColosseumSmallURL(std::string_view monsterId) { return png("image/colosseum/boss/", monsterId); }
// The big picture lies beside the small one and differs by a suffix: monster "40" has "40.png" for
// `getColosseumSmallURL` and "40_1.png" here.
std::string getColosseumBigURL(std::string_view monsterId) {
    return cat({"image/colosseum/boss/", monsterId, "_1.png"});
}
std::string getPlaceBossIcon(std::string_view iconName) { return png("image/placeBoss/fort/", iconName); }
std::string getPlaceBossDetailIcon(std::string_view iconName) { return png("image/placeBoss/head/", iconName); }
std::string getAsynOneVsOneIconURL(std::string_view name) { return png("image/asynOneVsOne/", name); }
// Type and sex are both folder levels: type "1", sex "2" and id "3" give
// "image/createRole/1/2/3.png". All three are text, so swapped arguments still compile and only
// change the path.
std::string getCreateRoleFigureIconURL(std::string_view type, std::string_view sex, std::string_view id) {
    return cat({"image/createRole/", type, "/", sex, "/", id, ".png"});
}
std::string getRoleInfoFigureIconURL(std::string_view id) { return png("image/roleInfoFigure/", id); }
std::string getPlayerInfoCompareIconURL(std::string_view id) { return png("image/playInfo/compare/", id); }

// Skills, buffs and attributes.
std::string getSkillIconURL(std::string_view icon) { return png("image/skillHold/", icon); }
std::string getSkillIconByURL(std::string_view icon) { return png("image/skill/", icon); }
std::string getTipsSkillIcon(std::string_view icon) { return png("image/skill/tips/", icon); }
std::string getFigureTipsSkillIcon(std::string_view icon) { return png("image/skill/figureTips/", icon); }
std::string getAttIconURL(std::string_view attKey) { return png("image/skill/att/", attKey); }
std::string getBuffSmallIconURL(std::string_view icon) { return png("image/buffIcon/small/", icon); }
std::string getBuffBigIconURL(std::string_view icon) { return png("image/buffIcon/big/", icon); }

// Pets.
std::string getPetImageShadowURL(std::string_view modelId) { return png("image/pet/imageShadow/", modelId); }
std::string getPetHeadIconMonsterSmallURL(int64_t icon) { return png("image/pet/smallHeadIcon/monster/", Int(icon)); }
std::string getPetHeadIconMonsterCircularURL(int64_t icon) {
    return png("image/pet/smallHeadIcon/circularMonster/", Int(icon));
}
std::string getPetSkillIconURL(std::string_view name) { return png("image/pet/skillIcon/", name); }
std::string getPetResonanceGroupIconURL(std::string_view groupId) {
    return png("image/pet/resonance/groupIcon/", groupId);
}
std::string getPetResonanceCornerIcon(std::string_view icon) { return png("image/pet/resonance/tipsCorner/", icon); }
std::string getPlayerInfoTabPetHeadIconURL(int64_t icon) { return png("image/pet/infoTabIcon/", Int(icon)); }
std::string getGridPetEquipPosIcon(std::string_view pos) { return png("image/pet/posIcon/gridPos_", pos); }
std::string getUIPetHeadIconURL(std::string_view headId) { return png("image/pet/uiHeadIcon/", headId); }
std::string getPetItemBgURL(std::string_view color) { return png("image/pet/itemBg/color_", color); }
// Lies in the same folder as the plain pet backgrounds and is told apart by its prefix: colour "4"
// is "godColor_4.png" here and "color_4.png" in `getPetItemBgURL`.
std::string getGodPetItemBgURL(std::string_view color) { return png("image/pet/itemBg/godColor_", color); }
std::string getPetBookItemBgURL(std::string_view color) { return png("image/pet/bookItemBg/color_", color); }
std::string getPetBookIconBgURL(std::string_view icon) { return jpg("image/pet/bookIcon/", icon); }
std::string getPetAptiIconByType(std::string_view type) { return png("image/pet/aptilIcon/", type); }

// Wings, weapons and appearance skills.
std::string getWingIconURL(std::string_view icon) { return png("image/figure/wing/icon/", icon); }
std::string getWingNameIconURL(std::string_view icon) { return png("image/figure/wing/ui_name/", icon); }
std::string getFigureItemBgURL(std::string_view color) { return png("image/figure/itemBg/color_", color); }
std::string getFigureActiveSkillIcon(std::string_view skillId) { return png("image/figure/skill/active/", skillId); }
std::string getFigureNoActiveSkillIcon(std::string_view skillId) {
    return png("image/figure/skill/noActive/", skillId);
}
// The parent folder of the active and inactive variants. One skill id can therefore stand for
// three pictures, depending on which of the three functions is asked.
std::string getFigureSkillIcon(std::string_view skillId) { return png("image/figure/skill/", skillId); }
// The career is a folder level, so the same weapon tid can have a different name picture for each
// career.
std::string getRightWeaponNameURL(std::string_view career, std::string_view tid) {
    return cat({"image/figure/rightWeapon/name/", career, "/", tid, ".png"});
}
std::string getRightWeaponIconURL(std::string_view career, std::string_view tid) {
    return cat({"image/figure/rightWeapon/icon/", career, "/", tid, ".png"});
}
std::string getRightWeaponSpiritIconURL(std::string_view tid) { return png("image/figure/rightWeapon/spirit/", tid); }

// Shields and armour.
std::optional<std::string> getTransformIconInGrowViewURL(std::string_view name, TransformConst::TransType kind) {
    if (!kindFolder(kind)) {
        return std::nullopt;
    }
    return png("image/transform/growShield/uiIcon/", name);
}
std::optional<std::string> getTransformNameInGrowViewURL(std::string_view name, TransformConst::TransType kind) {
    return inKindFolder(kind, "uiName/", name);
}
// For armour this gives the same path as `getArmorIconURL`, so a change to that folder has to be
// made in both places.
std::optional<std::string> getTransformDecIconURL(std::string_view name, TransformConst::TransType kind) {
    return inKindFolder(kind, "decIcon/", name);
}
std::optional<std::string> getTransformDecNameURL(std::string_view name, TransformConst::TransType kind) {
    return inKindFolder(kind, "decName/", name);
}
std::optional<std::string> getTransformStoneViewIconURL(std::string_view name, TransformConst::TransType kind) {
    return inKindFolder(kind, "stoneViewIcon/", name);
}
std::string getShieldColorIcon(std::string_view color) {
    return png("image/transform/growShield/colorIcon/color_", color);
}
std::string getArmorIconURL(std::string_view name) { return png("image/transform/growArmor/decIcon/", name); }
// The sex is the folder and the part the file, the reverse of the parameter order: part "3" and
// sex "1" give "image/transform/growArmor/uiIcon/1/3.png". `getArmorStoneIconByURL` follows the
// same order.
std::string getArmorGrowIconByURL(std::string_view parts, std::string_view sex) {
    return cat({"image/transform/growArmor/uiIcon/", sex, "/", parts, ".png"});
}
std::string getArmorStoneIconByURL(std::string_view parts, std::string_view sex) {
    return cat({"image/transform/growArmor/stoneViewIcon/", sex, "/", parts, ".png"});
}
std::string getArmorTalentIconByID(std::string_view icon) { return png("image/transform/growArmor/talent/", icon); }

// Activities.
std::string getActivityIconURLByFunctionID(std::string_view functionId) {
    return png("image/activity/icon/", functionId);
}
std::string getDailyDoItemBg(std::string_view icon) { return png("image/activity/dailyDo/icon/", icon); }
std::string getActivityItemBg(std::string_view icon) { return png("image/activity/dailyDo/name/", icon); }
std::string getLimitActivityIconURLByID(std::string_view id) { return png("image/activity/limitIcon/", id); }
std::string getLimitActivityNameURLByID(std::string_view id) { return png("image/activity/limitName/", id); }
std::string getLimitActivityUINameURLByID(std::string_view id) { return png("image/activity/limitName/uiName/", id); }
std::string getTavrinIconURLByID(std::string_view id) { return png("image/activity/tavrin/", id); }
std::string getTavrinNameURLByID(std::string_view id) { return png("image/activity/tavrinName/", id); }
std::string getTavrinUINameURLByID(std::string_view id) { return png("image/activity/tavrinName/uiName/", id); }
std::string getBestrongIconById(std::string_view id) { return png("image/activity/beStrong/icon/", id); }

// Factions, faction hall and territory.
std::string getCampIcon(std::string_view campId) { return png("image/campHall/campNewIcon", campId); }
// The folder argument ends in the start of the file name, with no separator before the id: faction
// "2" gives "image/campHall/campNewName2.png".
std::string getCampNameIcon(std::string_view campId) { return png("image/campHall/campNewName", campId); }
std::string getCampBgURL(std::string_view camp) { return png("unpack/loginChoosecampCampBg", camp); }
std::string getCampStudySkillIcon(std::string_view fileName) { return png("image/campStudy/", fileName); }
std::string getCampPrivilegeIcon(std::string_view icon) { return png("image/camp/privilege/", icon); }
// Icon and caption are a pair: the caption takes the icon's name with "_1" added.
std::string getCampPrivilegeIconName(std::string_view icon) { return cat({"image/camp/privilege/", icon, "_1.png"}); }
std::string getCampSaleArmorIcon(std::string_view icon) {
    // Read from the role at each call, so a path stored earlier does not follow a change of role.
    // Icon "5" with sex 1 gives "image/camp/armorIcon/5_1.png".
    int sex = AppContext::current().modules().get<RoleHooks>().sex();
    return cat({"image/camp/armorIcon/", icon, "_", Int(sex), ".png"});
}
// The caption is shared by both sexes, so it needs no role, unlike the icon itself.
std::string getCampSaleArmorIconName(std::string_view icon) {
    return cat({"image/camp/armorIcon/", icon, "_name.png"});
}
std::string getCampSaleArmorIconColor(std::string_view color) { return png("image/camp/armorIcon/color/", color); }
std::string getCampStepIcon(std::string_view icon) { return png("image/campHall/step/icon/", icon); }
std::string getLandTypeIcon(std::string_view icon) { return png("image/campHall/land/typeIcon/", icon); }
std::string getLandProfitIcon(std::string_view icon) { return png("image/campHall/land/techIcon/", icon); }
// The caption of the picture `getLandProfitIcon` names, in the same folder with "_1" added.
std::string getLandProfitNameIcon(std::string_view icon) {
    return cat({"image/campHall/land/techIcon/", icon, "_1.png"});
}
std::string getLandStationIcon(std::string_view icon) { return png("image/campHall/land/stationIcon/", icon); }
std::string getLandInfoMationIcon(std::string_view key) { return png("image/campHall/land/information/", key); }
std::string getLandStationMapIcon(std::string_view icon) { return png("image/campHall/land/stationMapIcon/", icon); }
std::string getLandMainCityIcon(std::string_view campId) { return png("image/campHall/mainCity/", campId); }

// Chat, rebirth, soul cards and ranking lists.
constexpr std::string_view kChatFaceFolder = "image/chatFace/";
std::string getChatFaceURL(std::string_view index) { return png(kChatFaceFolder, index); }
// Adds the path to the end of the caller's string without clearing it, which spares a temporary
// string for each face in a longer text. The result has to match `getChatFaceURL`: the folder is
// shared, but the extension is written out here and must be kept in step.
void appendChatFaceURL(std::string& out, std::string_view index) {
    out += kChatFaceFolder;
    out += index;
    out += ".png";
}
std::string getChatChannelIconURL(std::string_view channel) { return png("image/chatChannel/", channel); }
std::string getZhuanShengIcon(std::optional<int64_t> lv, std::string_view icon, std::optional<bool> isJpg) {
    std::string_view extension = isJpg ? ".jpg" : ".png";
    // No level and level 0 both mean a picture that does not depend on the level, and it lies
    // directly in the base folder. Any other level adds a folder of its own: level 3 with icon "a"
    // starts with "image/zhuansheng/3/a".
    if (!lv || *lv == 0) {
        return cat({"image/zhuansheng/", icon, extension});
    }
    return cat({"image/zhuansheng/", Int(*lv), "/", icon, extension});
}
std::string getZhuanShengGiftIcon(std::string_view icon) { return png("image/zhuansheng/gift/", icon); }
// "Soulcard.card" is the start of the file name, dot included: index "4" gives
// "image/souldCard/Soulcard.card4.png".
std::string getSouldCardFrame(std::string_view index) { return png("image/souldCard/Soulcard.card", index); }
std::string getSouldCardPic(std::string_view index) { return jpg("image/souldCard/", index); }
std::string getRankItemTitle(std::string_view id) { return png("image/rank/title/", id); }

// Image-set frames.
std::string getCareerIconURL(int64_t career, int64_t style) {
    // The career fills the first place and the style the second: career 2 in style 1 is
    // "common1.CareerIcon2_1.png".
    return ExtendString::substitute("common1.CareerIcon{0}_{1}.png", career, style);
}
// A value that is neither sex gives an empty string, so callers have to be ready for no icon.
std::string getSexIconURL(int64_t sex) {
    switch (sex) {
    case LivethingConst::Sex::Man: return "common2.Icon_33.png";
    case LivethingConst::Sex::Woman: return "common2.Icon_34.png";
    }
    return {};
}
// Only the first three places have a medal; place 0 and places from 4 on give an empty string.
std::string getRankIconURL(int64_t place) {
    switch (place) {
    case 1: return "common2.Icon_62.png";
    case 2: return "common2.Icon_63.png";
    case 3: return "common2.Icon_64.png";
    }
    return {};
}
// The match is exact and in lower case: "s" has a frame, while "S" and unknown grades give an
// empty string.
std::string getGradeArtLabelByStrURL(std::string_view grade) {
    if (grade == "max") return "common2.Icon_26.png";
    if (grade == "s") return "common2.Icon_27.png";
    if (grade == "a") return "common2.Icon_28.png";
    if (grade == "b") return "common2.Icon_29.png";
    if (grade == "c") return "common2.Icon_30.png";
    return {};
}
// Only levels 3 to 5 have a frame. Lower levels and levels above 5 give an empty string rather
// than the nearest frame.
std::string getSpecialEffLvIconURL(int64_t level) {
    switch (level) {
    case 3: return "common2.Icon_37.png";
    case 4: return "common2.Icon_38.png";
    case 5: return "common2.Icon_39.png";
    }
    return {};
}
// Purple and orange are the only colours with a frame; the rest give an empty string.
std::string getAddMaterialIconByColor(int64_t colour) {
    switch (colour) {
    case ItemQuality::PURPLE: return "common2.Icon_104.png";
    case ItemQuality::ORANGE: return "common2.Icon_105.png";
    }
    return {};
}

} // namespace URLManager
