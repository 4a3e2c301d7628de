#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace TransformConst {
enum class TransType : int;
}

// The asset paths, built from the names that configuration rows and records carry. Paths are
// relative to the resource root; the loaders refuse one that climbs out of it, so the builders
// join what they are given as it stands. Each is one lookup at most and one join: they run for
// every sound played.
namespace URLManager {

// Scenes, models, map data, effects, sounds, plots and fonts.
std::string getMapResURL(std::string_view res);
// Nothing without a name.
std::optional<std::string> getModelURL(std::optional<std::string_view> res);
std::string getViewModelURL(std::string_view res);
std::string getSceneObjectLayoutURL(int64_t sceneTid);
std::string getNavPointsURL(int64_t sceneTid);
std::string getEffectURL(std::string_view res);
std::string getUIEffectURLByEditor(std::string_view res);
// The folder of a skeletal-animation UI effect; the caller names the file in it.
std::string getUIEffectURLBySpines(std::string_view res);
// "sound/{file}.ogg" of the `audio` row of the id; empty for none, "0", the empty text and
// the number 0, which callers pass for "no sound". An id without a row is an error.
std::string getAudioURL(std::optional<std::string_view> audioId);
std::string getAudioURL(int64_t audioId);
// By file name, without the table.
std::string getMusicURL(std::string_view music);
std::string getPlotURL(std::string_view res);
std::string getCampStepLevelFont(std::string_view icon);

// Loading screens and mini-map.
std::string getSceneLoadingURL(std::string_view res);
std::string getDefaultLoadingURL();
std::string getMiniMapURL(int64_t mapTid);
std::string getMiniMapSceneURL(std::string_view mapTid);
std::string getMiniMapAreaURL(std::string_view mapTid, std::string_view areaKey);

// Window dressing and menus.
std::string getViewTitleURL(std::string_view name);
std::string getBaseViewTTitleURL(std::string_view name);
std::string getIconMiddleTitle(std::string_view titleName);
// A selected tab's picture has "_1" after the index.
std::string getFullScreenTabBtnURL(std::string_view index, std::string_view viewName, bool selected = false);
std::string getBaseViewLeftTopIconURL(std::string_view icon);
std::string getBaseViewLeftTopTitleURL(std::string_view title);
std::string getTabBarLabelIconURL(std::string_view name);
std::string getMainMenuIconURL(std::string_view icon);
std::string getModuleOpenIconURL(std::string_view moduleId);
std::string getFailBtnIcon(std::string_view id);
std::string getWarningImg(std::string_view img);
std::string getAccessIconURL(std::string_view icon);

// Items, equipment, costumes and titles.
std::string getPropsIconURL(int64_t icon);
std::string getPropsChipSignIconURL(int64_t icon);
std::string getPropsCorconIconURL(int64_t icon);
std::string getEquipSuccessLabURL(std::string_view name);
std::string getEquipSkillURL(std::string_view name);
std::string getEquipTrickIconURL(int64_t value);
std::string getFashionIconURL(std::string_view id);
std::string getTitleIconURL(std::string_view icon);

// Heads, portraits, bosses and arenas.
std::string getHeadIconURL(int64_t icon);
std::string getSquareHeadIconURL(int64_t icon);
std::string getMonsterHalfHeadIconURL(std::string_view res);
std::string getNPCHalfHeadIconURL(std::string_view res);
std::string getPlayerHalfIconURL(std::string_view res);
std::string getBossGameHeadIcon(std::string_view icon);
std::string getDevilSquareBossHeadIcon(int64_t icon);
std::string getDemonsHeadIcon(std::string_view icon);
std::string getDemonsBodyIcon(std::string_view icon);
std::string getSingleBossSweepResultHeadURL(std::string_view tid);
std::string getTimeDreamlandHeadIcon(std::string_view icon);
std::string getTimeDreamlandMapRes(std::string_view map);
std::string getColosseumNameURL(std::string_view monsterId);
std::string getColosseumSmallURL(std::string_view monsterId);
std::string getColosseumBigURL(std::string_view monsterId);
std::string getPlaceBossIcon(std::string_view iconName);
std::string getPlaceBossDetailIcon(std::string_view iconName);
std::string getAsynOneVsOneIconURL(std::string_view name);
std::string getCreateRoleFigureIconURL(std::string_view type, std::string_view sex, std::string_view id);
std::string getRoleInfoFigureIconURL(std::string_view id);
std::string getPlayerInfoCompareIconURL(std::string_view id);

// Skills, buffs and attributes.
std::string getSkillIconURL(std::string_view icon);
std::string getSkillIconByURL(std::string_view icon);
std::string getTipsSkillIcon(std::string_view icon);
std::string getFigureTipsSkillIcon(std::string_view icon);
std::string getAttIconURL(std::string_view attKey);
std::string getBuffSmallIconURL(std::string_view icon);
std::string getBuffBigIconURL(std::string_view icon);

// Pets.
std::string getPetImageShadowURL(std::string_view modelId);
std::string getPetHeadIconMonsterSmallURL(int64_t icon);
std::string getPetHeadIconMonsterCircularURL(int64_t icon);
std::string getPetSkillIconURL(std::string_view name);
std::string getPetResonanceGroupIconURL(std::string_view groupId);
std::string getPetResonanceCornerIcon(std::string_view icon);
std::string getPlayerInfoTabPetHeadIconURL(int64_t icon);
std::string getGridPetEquipPosIcon(std::string_view pos);
std::string getUIPetHeadIconURL(std::string_view headId);
std::string getPetItemBgURL(std::string_view color);
std::string getGodPetItemBgURL(std::string_view color);
std::string getPetBookItemBgURL(std::string_view color);
std::string getPetBookIconBgURL(std::string_view icon);
std::string getPetAptiIconByType(std::string_view type);

// Wings, weapons and appearance skills.
std::string getWingIconURL(std::string_view icon);
std::string getWingNameIconURL(std::string_view icon);
std::string getFigureItemBgURL(std::string_view color);
std::string getFigureActiveSkillIcon(std::string_view skillId);
std::string getFigureNoActiveSkillIcon(std::string_view skillId);
std::string getFigureSkillIcon(std::string_view skillId);
std::string getRightWeaponNameURL(std::string_view career, std::string_view tid);
std::string getRightWeaponIconURL(std::string_view career, std::string_view tid);
std::string getRightWeaponSpiritIconURL(std::string_view tid);

// Shields and armour. The kind picks the shield or armour folder; nothing for another kind.
// Always the shield folder, whichever of the two kinds.
std::optional<std::string> getTransformIconInGrowViewURL(std::string_view name, TransformConst::TransType kind);
std::optional<std::string> getTransformNameInGrowViewURL(std::string_view name, TransformConst::TransType kind);
std::optional<std::string> getTransformDecIconURL(std::string_view name, TransformConst::TransType kind);
std::optional<std::string> getTransformDecNameURL(std::string_view name, TransformConst::TransType kind);
std::optional<std::string> getTransformStoneViewIconURL(std::string_view name, TransformConst::TransType kind);
std::string getShieldColorIcon(std::string_view color);
std::string getArmorIconURL(std::string_view name);
std::string getArmorGrowIconByURL(std::string_view parts, std::string_view sex);
std::string getArmorStoneIconByURL(std::string_view parts, std::string_view sex);
std::string getArmorTalentIconByID(std::string_view icon);

// Activities.
std::string getActivityIconURLByFunctionID(std::string_view functionId);
std::string getDailyDoItemBg(std::string_view icon);
std::string getActivityItemBg(std::string_view icon);
std::string getLimitActivityIconURLByID(std::string_view id);
std::string getLimitActivityNameURLByID(std::string_view id);
std::string getLimitActivityUINameURLByID(std::string_view id);
std::string getTavrinIconURLByID(std::string_view id);
std::string getTavrinNameURLByID(std::string_view id);
std::string getTavrinUINameURLByID(std::string_view id);
std::string getBestrongIconById(std::string_view id);

// Factions, faction hall and territory.
std::string getCampIcon(std::string_view campId);
std::string getCampNameIcon(std::string_view campId);
std::string getCampBgURL(std::string_view camp);
std::string getCampStudySkillIcon(std::string_view fileName);
std::string getCampPrivilegeIcon(std::string_view icon);
std::string getCampPrivilegeIconName(std::string_view icon);
// For the own role's sex.
std::string getCampSaleArmorIcon(std::string_view icon);
std::string getCampSaleArmorIconName(std::string_view icon);
std::string getCampSaleArmorIconColor(std::string_view color);
std::string getCampStepIcon(std::string_view icon);
std::string getLandTypeIcon(std::string_view icon);
std::string getLandProfitIcon(std::string_view icon);
std::string getLandProfitNameIcon(std::string_view icon);
std::string getLandStationIcon(std::string_view icon);
std::string getLandInfoMationIcon(std::string_view key);
std::string getLandStationMapIcon(std::string_view icon);
std::string getLandMainCityIcon(std::string_view campId);

// Chat, rebirth, soul cards and ranking lists.
std::string getChatFaceURL(std::string_view index);
// The same, appended to `out`.
void appendChatFaceURL(std::string& out, std::string_view index);
std::string getChatChannelIconURL(std::string_view channel);
// No level folder for an absent or 0 level; ".jpg" whenever isJpg is given, false included.
std::string getZhuanShengIcon(std::optional<int64_t> lv, std::string_view icon,
                              std::optional<bool> isJpg = std::nullopt);
std::string getZhuanShengGiftIcon(std::string_view icon);
std::string getSouldCardFrame(std::string_view index);
std::string getSouldCardPic(std::string_view index);
std::string getRankItemTitle(std::string_view id);

// Image-set frames; "" for a value without a frame.
std::string getCareerIconURL(int64_t career, int64_t style = 1);
// A `LivethingConst::Sex`.
std::string getSexIconURL(int64_t sex);
std::string getRankIconURL(int64_t place);
std::string getGradeArtLabelByStrURL(std::string_view grade);
std::string getSpecialEffLvIconURL(int64_t level);
// A `PropsConst::ColorType`.
std::string getAddMaterialIconByColor(int64_t colour);

} // namespace URLManager
