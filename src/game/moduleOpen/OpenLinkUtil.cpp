#include "game/moduleOpen/OpenLinkUtil.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/global/Game.h"
#include "core/common/AppContext.h"
#include "core/common/ScriptError.h"
#include "core/global/Audio.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/NumberText.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Picture.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/model/FirstRechargeManager.h"
#include "game/activity/sevenDayActivity/model/SevenDayActivityConst.h"
#include "game/activity/sevenDayActivity/model/SevenDayActivityManager.h"
#include "game/bag/BagConst.h"
#include "game/boss/BossConst.h"
#include "game/camp/model/CampConst.h"
#include "game/chat/ChatEvents.h"
#include "game/campHall/model/CampHallConst.h"
#include "game/common/URLManager.h"
#include "game/dup/model/TowerConst.h"
#include "game/equip/EquipEvents.h"
#include "game/equip/model/EquipConst.h"
#include "game/event/Event.h"
#include "game/figure/model/FigureConst.h"
#include "game/figure/model/GrowRightWeaponManager.h"
#include "game/investmentActivity/model/InvestmentActivityConst.h"
#include "game/mainui/model/vo/MainMenuConfigVo.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/pet/PetConst.h"
#include "game/rank/RankConst.h"
#include "game/ring/RingConst.h"
#include "game/role/model/RoleManager.h"
#include "game/roleInfo/RoleInfoConsts.h"
#include "game/scene/SceneConst.h"
#include "game/shop/ShopConst.h"
#include "game/shop/model/ShopManager.h"
#include "game/skill/SkillConst.h"
#include "game/stone/StoneConst.h"
#include "game/synthesis/SynthesisConst.h"
#include "game/task/TaskConst.h"
#include "game/task/model/TaskManager.h"
#include "game/transform/TransformConst.h"
#include "game/vip/VipConst.h"
#include "game/welfare/WelfareConst.h"
#include "game/zhuansheng/ZhuanShengConst.h"

namespace FunctionId = ModuleOpenConst::FunctionId;
using SceneConst::SceneType;

namespace {

// A number as a whole number; nothing for any other value.
std::optional<int64_t> numberOf(const DynValue& v) {
    if (v.isInt()) {
        return v.intValue();
    }
    if (v.isReal()) {
        return static_cast<int64_t>(v.realValue());
    }
    return std::nullopt;
}

// A whole-number field of a parameter record; nothing when the parameters are no record or
// the field is no number.
std::optional<int64_t> numberField(const DynValue& params, const char* field) {
    return params.isTable() ? numberOf(params.tableValue()->get(field)) : std::nullopt;
}

// The caller's parameters as a tab request, for the links that pass them on as they came:
// the fields a window reads, taken from a record; nothing for no parameters.
std::optional<TabRequest> requestOf(const DynValue& params) {
    if (params.isNil()) {
        return std::nullopt;
    }
    TabRequest r;
    if (params.isTable()) {
        const DynTable& t = *params.tableValue();
        r.tabType = numberField(params, "tabType");
        r.tabParam = t.get("tabParam");
        r.subTab = numberField(params, "subTab");
        r.subTabType = numberField(params, "subTabType");
        r.tab_type = numberField(params, "tab_type");
        r.tab_param = t.get("tab_param");
        r.tid = numberField(params, "tid");
        r.tabId = numberField(params, "tabId");
        r.showType = numberField(params, "showType");
    }
    return r;
}

TabRequest tabOnly(int64_t type) {
    TabRequest r;
    r.tabType = type;
    return r;
}

TabRequest tabWith(int64_t type, const DynValue& params) {
    TabRequest r;
    r.tabType = type;
    r.tabParam = params;
    return r;
}

} // namespace

OpenLinkUtil::OpenLinkUtil(AppContext& ctx) : mCtx(ctx) { buildRoutes(); }

OpenLinkUtil::~OpenLinkUtil() = default;

void OpenLinkUtil::route(int64_t functionId, Route r) {
    bool added = mRoutes.emplace(functionId, std::move(r)).second;
    GAME_ASSERT(added, "a function id has exactly one row: " + numberToText(functionId));
}

bool OpenLinkUtil::isUnlocked(int64_t functionId) const {
    auto* unlock = mCtx.modules().find<ModuleOpenManager>();
    return unlock && unlock->getIsModuleOpenByTid(functionId);
}

void OpenLinkUtil::toast(const std::string& text) { mCtx.modules().get<Message>().show(text); }

std::optional<bool> OpenLinkUtil::open(int64_t functionId, const DynValue& params) {
    GlobalEventSet& bus = mCtx.globalEvents();
    ModulesDefine& modules = mCtx.modules();
    if (functionId == FunctionId::Test_PlaceBoss_Detail) {
        bus.dispatchEvent(Event::OPEN_PLAYCE_BOSS_DETAIL);
        return isUnlocked(functionId);
    }
    Call call{functionId, params, numberField(params, "tid").value_or(0)};
    bool open = isUnlocked(functionId);
    if (functionId == FunctionId::DiamondShop && !open) {
        auto* shop = modules.find<ShopManager>();
        open = isUnlocked(FunctionId::DiamondShopCopy) && shop && shop->getGuideItemTabShowList();
    }
    const auto& sevenDay = ModuleOpenConst::SevenActivityFuncIDList;
    if (std::find(sevenDay.begin(), sevenDay.end(), functionId) != sevenDay.end()) {
        auto* event = modules.find<SevenDayActivityManager>();
        open = event && event->getIsOpenByFuncId(functionId);
        if (!open) {
            toast(LanguageUtil::getLanguage(kSevenDayRefused));
            return std::nullopt;
        }
    }
    if (!open) {
        return openLocked(call);
    }
    auto it = mRoutes.find(functionId);
    if (it == mRoutes.end()) {
        return true;
    }
    return it->second(*this, call);
}

std::optional<bool> OpenLinkUtil::openLocked(const Call& call) {
    ModulesDefine& modules = mCtx.modules();
    if (call.id == FunctionId::BeStrong) {
        TabRequest r;
        r.tabId = numberField(call.params, "tabId");
        mCtx.globalEvents().dispatchEvent(Event::OPEN_FAKE_BE_STRONG, r);
        return std::nullopt;
    }
    auto* unlock = modules.find<ModuleOpenManager>();
    const ModuleOpenVo* record = unlock ? unlock->getModuleOpenTidCfgDic(call.id) : nullptr;
    if (!record) {
        return false;
    }
    int64_t rebirth = record->getOpenZhuanShengLevel();
    std::string prefix = rebirth > 0 ? numberToText(rebirth) + LanguageUtil::getLanguage(kRebirthWord) : std::string();
    std::optional<std::string> condition;
    switch (record->getOpenTypeByTid()) {
    case ModuleOpenConst::OpenType::TaskOpen: {
        auto* tasks = modules.find<TaskManager>();
        const TaskBaseVo* task = tasks ? tasks->getTaskBaseVoById(record->getTaskTid()) : nullptr;
        // A task the task service does not know counts as a task of another line.
        bool main = task && task->getTaskType() == TaskConst::TaskType::Main;
        condition = prefix + LanguageUtil::getLanguage(main ? kByMainTask : kByOtherTask, record->getOpenLevel());
        break;
    }
    case ModuleOpenConst::OpenType::ZhuanShengOpen:
        condition = prefix + LanguageUtil::getLanguage(kByRebirth, rebirth);
        break;
    case ModuleOpenConst::OpenType::LevelOpen: {
        auto* role = modules.find<RoleManager>();
        int64_t level = role ? role->getRoleBaseVo().getLevel() : 0;
        if (level < record->getOpenLevel()) {
            condition = prefix + LanguageUtil::getLanguage(kByLevel, record->getOpenLevel());
        } else if (record->getOpenDay() != 0) {
            condition = LanguageUtil::getLanguage(kByOpenDay, record->getOpenDay());
        }
        break;
    }
    }
    if (condition) {
        std::string text = std::move(*condition);
        text += record->getName();
        text += LanguageUtil::getLanguage(kClosingWords);
        toast(text);
    }
    return false;
}

void OpenLinkUtil::setVoiceIsOpen(bool isOpen) {
    Audio& audio = mCtx.game().audio();
    if (audio.getIsOpenAll() != isOpen) {
        audio.setIsOpenAll(isOpen);
    }
}

void OpenLinkUtil::checkVoiceIsOpen(engine::Widget& item) {
    auto record = item.getParamObject<MainMenuConfigVo>("data");
    GAME_ASSERT(record != nullptr, "the menu entry carries no menu record");
    std::string icon = numberToText(record->getIcon());
    if (!mCtx.game().audio().getIsOpenAll()) {
        icon += "_1";
    }
    auto image = item.seek<engine::Picture>("imgIcon");
    GAME_ASSERT(image != nullptr, "the menu entry has no icon image");
    image->loadTexture(URLManager::getMainMenuIconURL(icon));
}

// The rows. Most send one event with no argument, a tab or the caller's parameters; the
// others decide with the services they name.
void OpenLinkUtil::buildRoutes() {
    auto bus = [](OpenLinkUtil& self) -> GlobalEventSet& { return self.mCtx.globalEvents(); };

    // Events with no argument.
    auto plain = [&](int64_t id, const EventName<>& ev) {
        route(id, [&ev, bus](OpenLinkUtil& self, const Call&) -> std::optional<bool> {
            bus(self).dispatchEvent(ev);
            return true;
        });
    };
    // Open events that also carry a tab elsewhere, sent here with none.
    auto bare = [&](int64_t id, const Event::TabEvent& ev) {
        route(id, [&ev, bus](OpenLinkUtil& self, const Call&) -> std::optional<bool> {
            bus(self).dispatchEvent(ev, std::nullopt);
            return true;
        });
    };
    auto bareNumber = [&](int64_t id, const Event::NumberEvent& ev) {
        route(id, [&ev, bus](OpenLinkUtil& self, const Call&) -> std::optional<bool> {
            bus(self).dispatchEvent(ev, std::nullopt);
            return true;
        });
    };
    // tab X: the tab and the caller's parameters.
    auto tab = [&](int64_t id, const Event::TabEvent& ev, int64_t type) {
        route(id, [&ev, type, bus](OpenLinkUtil& self, const Call& c) -> std::optional<bool> {
            bus(self).dispatchEvent(ev, tabWith(type, c.params));
            return true;
        });
    };
    // tab X only.
    auto only = [&](int64_t id, const Event::TabEvent& ev, int64_t type) {
        route(id, [&ev, type, bus](OpenLinkUtil& self, const Call&) -> std::optional<bool> {
            bus(self).dispatchEvent(ev, tabOnly(type));
            return true;
        });
    };
    // A request the row builds from the call.
    auto request = [&](int64_t id, const Event::TabEvent& ev, std::function<TabRequest(const Call&)> make) {
        route(id, [&ev, make = std::move(make), bus](OpenLinkUtil& self, const Call& c) -> std::optional<bool> {
            bus(self).dispatchEvent(ev, make(c));
            return true;
        });
    };
    auto params = [&](int64_t id, const Event::ParamsEvent& ev) {
        route(id, [&ev, bus](OpenLinkUtil& self, const Call& c) -> std::optional<bool> {
            bus(self).dispatchEvent(ev, c.params);
            return true;
        });
    };
    auto number = [&](int64_t id, const Event::NumberEvent& ev, int64_t value) {
        route(id, [&ev, value, bus](OpenLinkUtil& self, const Call&) -> std::optional<bool> {
            bus(self).dispatchEvent(ev, value);
            return true;
        });
    };
    auto boss = [&](int64_t id, SceneType scene, bool withParams) {
        route(id, [scene, withParams, bus](OpenLinkUtil& self, const Call& c) -> std::optional<bool> {
            bus(self).dispatchEvent(Event::REQUEST_OPEN_BOSS, scene, withParams ? c.params : DynValue());
            return true;
        });
    };
    auto welfare = [&](int64_t id, std::optional<int64_t> type) {
        route(id, [type, bus](OpenLinkUtil& self, const Call&) -> std::optional<bool> {
            bus(self).dispatchEvent(Event::OPEN_WELFARE_VIEW, false, type);
            return true;
        });
    };

    plain(FunctionId::Set, Event::OPEN_SETTINGS);
    bare(FunctionId::Role, Event::OPEN_ROLE_INFO_VIEW);
    plain(FunctionId::ExchangeTavrinCoin, Event::OPEN_EXCHANGE_TAVRIN_COIN_VIEW);
    plain(FunctionId::Sprite, Event::REQ_NVN_ENTER);
    plain(FunctionId::ThreeWar, Event::OPEN_THREE_WAR_ENTER_VIEW);
    plain(FunctionId::PersonExam, Event::OPEN_PERSON_EXAM_VIEW);
    bare(FunctionId::GrowShield, Event::OPEN_GROW_SHIELD_VIEW);
    plain(FunctionId::AsynOneVsOne, Event::OPEN_ASYN_ONEVSONE_ENTER_VIEW);
    bare(FunctionId::Stone, Event::OPEN_STONE_VIEW);
    bare(FunctionId::Equip, Event::OPEN_EQUIP_VIEW);
    bare(FunctionId::EquipBuild, Event::OPEN_EQUIP_BUILD_VIEW);
    bare(FunctionId::Pet, Event::OPEN_PET_INFO_VIEW);
    bare(FunctionId::Compose, Event::OPEN_SYNTHESIS_VIEW);
    bare(FunctionId::Dup, Event::OPEN_TOWER_VIEW);
    plain(FunctionId::OneVsMany, Event::OPEN_ONE_VS_MANY_ENTER_VIEW);
    plain(FunctionId::Forces, Event::CAMP_OPEN_HALL_VIEW);
    bare(FunctionId::Shop, Event::OPEN_SHOP_VIEW);
    plain(FunctionId::Treasure, Event::OPEN_TREASURE_MAP_VIEW);
    welfare(FunctionId::Welfare, std::nullopt);
    plain(FunctionId::PlaceBoss_Quick, Event::OPEN_PLAYCE_BOSS_QUICK);
    bareNumber(FunctionId::ForcesActivity, Event::CAMP_OPEN_ACTIVITY_VIEW);
    plain(FunctionId::ForcesStation, Event::CAMP_REQ_ENTER_SCENE);
    plain(FunctionId::ForcesNoble, Event::CAMP_OPEN_STEP_VIEW);
    route(FunctionId::Chat, [bus](OpenLinkUtil& self, const Call&) -> std::optional<bool> {
        bus(self).dispatchEvent(Event::OPEN_CHAT_VIEW, OpenChatArgs{});
        return true;
    });
    plain(FunctionId::ForcesAssist, Event::CAMP_ASSIST_VIEW);
    plain(FunctionId::ForcesRedPacket, Event::CAMP_OPEN_REDPOCKET_VIEW);
    plain(FunctionId::ForcesMine, Event::OPEN_CAMP_MINE_VIEW);
    plain(FunctionId::ForcesMineLoot, Event::OPEN_CAMP_MINE_VIEW);
    plain(FunctionId::PetAlchemy, Event::OPEN_PETALCHEMY_VIEW);
    plain(FunctionId::SoulCard, Event::OPEN_SOULD_CARD_VIEW);
    plain(FunctionId::SuperPet, Event::OPEN_SUPER_PET_VIEW);
    plain(FunctionId::TimeDreamlandDup, Event::DUP_TIME_DREAMLAND_VIEW);
    plain(FunctionId::WarOrder, Event::OPEN_WAR_ORDER);
    plain(FunctionId::ForcesWar, Event::CAMP_WAR_REQ_ENTER);
    bare(FunctionId::Rank, Event::OPEN_RANK_VIEW);
    bare(FunctionId::InvestmentActivity, Event::OPEN_INVESMENT_ACTIVITY_VIEW);
    bare(FunctionId::SevenActivity, Event::OPEN_SEVEN_ACTIVITY_VIEW);
    plain(FunctionId::RingGlyphsGet, Event::OPEN_RING_TREASURE_VIEW);
    plain(FunctionId::Task, Event::OPEN_TASK_VIEW);
    plain(FunctionId::ForceLevelUp, Event::CAMP_LEVEL_UP_PROPS_VIEW);
    plain(FunctionId::HoliDayActivity, Event::OPEN_HOLIDAY_ACTIVITY_VIEW);

    tab(FunctionId::RoleInfo, Event::OPEN_ROLE_INFO_VIEW, RoleInfoConsts::TabType::Main.type);
    tab(FunctionId::Fashion, Event::OPEN_ROLE_INFO_VIEW, RoleInfoConsts::TabType::Fashion.type);
    tab(FunctionId::Title, Event::OPEN_ROLE_INFO_VIEW, RoleInfoConsts::TabType::Title.type);

    tab(FunctionId::Bag, Event::OPEN_BAG_VIEW, BagConst::RightTabType::Main.type);

    request(FunctionId::Skill, Event::OPEN_SKILL_VIEW, [](const Call& c) {
        TabRequest r;
        r.tid = c.tid;
        return r;
    });
    for (auto [id, skill] :
         {std::pair{FunctionId::GodEn, SkillConst::GOD_SKILLID}, std::pair{FunctionId::Jump, SkillConst::JUMP_SKILLID},
          std::pair{FunctionId::Sprint, SkillConst::QUICK_SKILLID}}) {
        request(id, Event::OPEN_SKILL_VIEW, [skill = skill](const Call&) {
            TabRequest r = tabOnly(SkillConst::TabType::General.type);
            r.subTab = skill;
            return r;
        });
    }

    route(FunctionId::Back, [](OpenLinkUtil& self, const Call&) -> std::optional<bool> {
        auto* role = self.mCtx.modules().find<RoleManager>();
        int64_t next = role ? role->getNextTpTime() : 0;
        int64_t left = next - self.mCtx.gameManager().getClientTime();
        if (left > 0) {
            std::string text = kBackCooling;
            text += TimeUtil::secondChineseTime2(left);
            self.toast(text);
            return std::nullopt;
        }
        self.mCtx.globalEvents().dispatchEvent(Event::REQUEST_TP);
        return true;
    });
    route(FunctionId::Voice, [](OpenLinkUtil& self, const Call&) -> std::optional<bool> {
        self.setVoiceIsOpen(!self.mCtx.game().audio().getIsOpenAll());
        return std::nullopt;
    });

    using FigureConst::TabType::WeaponTab;
    using FigureConst::TabType::Wing;
    tab(FunctionId::Wing, Event::OPEN_FIGURE_VIEW, Wing.type);
    tab(FunctionId::WingSkin, Event::OPEN_FIGURE_VIEW, Wing.type);
    tab(FunctionId::RightWeapon, Event::OPEN_FIGURE_VIEW, WeaponTab.type);
    tab(FunctionId::LeftWeapon, Event::OPEN_FIGURE_VIEW, WeaponTab.type);
    route(FunctionId::WingSoul, [](OpenLinkUtil& self, const Call&) -> std::optional<bool> {
        self.mCtx.globalEvents().dispatchEvent(Event::OPEN_FIGURE_VIEW, tabOnly(Wing.type));
        self.mCtx.globalEvents().dispatchEvent(Event::OPEN_WING_SOUL_VIEW);
        return true;
    });
    route(FunctionId::RightWeaponSprit, [](OpenLinkUtil& self, const Call& c) -> std::optional<bool> {
        self.mCtx.globalEvents().dispatchEvent(Event::OPEN_FIGURE_VIEW, tabWith(WeaponTab.type, c.params));
        self.mCtx.globalEvents().dispatchEvent(Event::OPEN_WEAPON_SPIRIT_VIEW);
        return true;
    });
    route(FunctionId::RightWeaponSoul, [](OpenLinkUtil& self, const Call& c) -> std::optional<bool> {
        auto* weapons = self.mCtx.modules().find<GrowRightWeaponManager>();
        if (weapons && weapons->isOpenSoul()) {
            self.mCtx.globalEvents().dispatchEvent(Event::OPEN_FIGURE_VIEW, tabWith(WeaponTab.type, c.params));
            self.mCtx.globalEvents().dispatchEvent(Event::OPEN_WEAPON_SOUL_VIEW);
        } else {
            self.toast(LanguageUtil::getLanguage(kSoulNeedsWeapon));
        }
        return true;
    });

    boss(FunctionId::Boss, SceneType::BossSelf, true);
    boss(FunctionId::SingleBoss, SceneType::BossSelf, true);
    boss(FunctionId::WorldBoss, SceneType::WorldBoss, true);
    boss(FunctionId::HeartBoss, SceneType::HeartBoss, false);
    boss(FunctionId::DevilSquare, SceneType::DevilSquare_Boss, false);
    boss(FunctionId::TreasureBoss, SceneType::TreasureBoss, false);

    request(FunctionId::ShiledStep, Event::OPEN_GROW_SHIELD_VIEW, [](const Call& c) {
        TabRequest r;
        r.tab_type = TransformConst::ShieldTabType::Step.type;
        r.tab_param = c.params;
        return r;
    });
    for (auto [id, type] : {std::pair{FunctionId::EquipGemInlay, StoneConst::TabType::Gem.type},
                            std::pair{FunctionId::ArmorStone, StoneConst::TabType::Armor.type},
                            std::pair{FunctionId::ShieldStone, StoneConst::TabType::Shield.type}}) {
        request(id, Event::OPEN_STONE_VIEW, [type = type](const Call& c) {
            TabRequest r;
            r.tab_type = type;
            r.tabParam = c.params;
            return r;
        });
    }
    tab(FunctionId::ArmorStep, Event::OPEN_GROW_ARMOR_VIEW, TransformConst::ArmorTabType::Step.type);
    request(FunctionId::GrowArmor, Event::OPEN_GROW_ARMOR_VIEW, [](const Call& c) {
        TabRequest r;
        r.tabParam = c.params;
        return r;
    });

    tab(FunctionId::EquipStrengthen, Event::OPEN_EQUIP_VIEW, EquipConst::TabType::Strengthen.type);
    tab(FunctionId::EquipEvolution, Event::OPEN_EQUIP_VIEW, EquipConst::TabType::Evolution.type);
    tab(FunctionId::EquipEnchant, Event::OPEN_EQUIP_VIEW, EquipConst::TabType::Enchant.type);
    tab(FunctionId::EquipExercise, Event::OPEN_EQUIP_VIEW, EquipConst::TabType::Exercise.type);
    tab(FunctionId::SynthesisEquip, Event::OPEN_EQUIP_BUILD_VIEW, EquipConst::BuildTabType::UpStar.type);
    tab(FunctionId::SynthesisEquipUpQuality, Event::OPEN_EQUIP_BUILD_VIEW, EquipConst::BuildTabType::UpQuality.type);
    tab(FunctionId::EquipBuildBlessing, Event::OPEN_EQUIP_BUILD_VIEW, EquipConst::BuildTabType::Blessing.type);
    tab(FunctionId::EquipBuildRebirth, Event::OPEN_EQUIP_BUILD_VIEW, EquipConst::BuildTabType::Rebirth.type);

    tab(FunctionId::PetLv, Event::OPEN_PET_INFO_VIEW, PetConst::TabType::Lv.type);
    tab(FunctionId::PetBook, Event::OPEN_PET_INFO_VIEW, PetConst::TabType::Book.type);
    tab(FunctionId::PetSkill, Event::OPEN_PET_INFO_VIEW, PetConst::TabType::Skill.type);
    tab(FunctionId::PetZizhi, Event::OPEN_PET_INFO_VIEW, PetConst::TabType::Apti.type);
    only(FunctionId::PetEquip, Event::OPEN_PET_INFO_VIEW, PetConst::TabType::Equip.type);
    using PetConst::PetSkillBookBuildTabType::Card;
    using PetConst::PetSkillBookBuildTabType::Compose;
    using PetConst::PetSkillBookBuildTabType::Resolve;
    only(FunctionId::PetSkillBookCompose, Event::OPEN_PET_SKILL_BOOK_BUILD_VIEW, Compose.type);
    only(FunctionId::PetSkillBookResolve, Event::OPEN_PET_SKILL_BOOK_BUILD_VIEW, Resolve.type);
    tab(FunctionId::PetSkillBookCard, Event::OPEN_PET_SKILL_BOOK_BUILD_VIEW, Card.type);

    tab(FunctionId::SynthesisProps, Event::OPEN_SYNTHESIS_VIEW, SynthesisConst::TabType::Props.type);
    tab(FunctionId::SynthesisStone, Event::OPEN_SYNTHESIS_VIEW, SynthesisConst::TabType::Gem.type);
    tab(FunctionId::SynthesisDefend, Event::OPEN_SYNTHESIS_VIEW, SynthesisConst::TabType::Defend.type);
    tab(FunctionId::SynthesisJewelry, Event::OPEN_SYNTHESIS_VIEW, SynthesisConst::TabType::Jewelry.type);

    only(FunctionId::Tower, Event::OPEN_TOWER_VIEW, TowerConst::TabType::Towers.type);
    only(FunctionId::GrowDup, Event::OPEN_TOWER_VIEW, TowerConst::TabType::GrowDup.type);
    // Callers pass the floor as a number, or nothing.
    request(FunctionId::Colosseum, Event::OPEN_TOWER_VIEW, [](const Call& c) {
        TabRequest r = tabOnly(TowerConst::TabType::Colosseum.type);
        r.subTabType = numberOf(c.params);
        return r;
    });
    for (auto [id, sub] : {std::pair{FunctionId::GrowDupSoul, TowerConst::GrowDupTabType::GrowDupSoul},
                           std::pair{FunctionId::GrowDupTitan, TowerConst::GrowDupTabType::GrowDupTitan},
                           std::pair{FunctionId::GrowDupWhirl, TowerConst::GrowDupTabType::GrowDupWhirl},
                           std::pair{FunctionId::GrowDupCastle, TowerConst::GrowDupTabType::GrowDupCastle}}) {
        request(id, Event::OPEN_TOWER_VIEW, [sub = sub](const Call&) {
            TabRequest r = tabOnly(TowerConst::TabType::GrowDup.type);
            r.subTabType = sub;
            return r;
        });
    }

    route(FunctionId::Daily, [](OpenLinkUtil& self, const Call& c) -> std::optional<bool> {
        self.mCtx.globalEvents().dispatchEvent(Event::OPEN_DAILY_DO_VIEW, requestOf(c.params));
        return true;
    });
    request(FunctionId::BeStrong, Event::OPEN_DAILY_DO_VIEW, [](const Call& c) {
        TabRequest r = tabOnly(ActivityConst::TabType::BeStrongTab.type);
        r.tabId = numberField(c.params, "tabId");
        return r;
    });
    request(FunctionId::DailyDo, Event::OPEN_DAILY_DO_VIEW, [](const Call& c) {
        TabRequest r = tabOnly(ActivityConst::TabType::DailyDo.type);
        r.showType = numberField(c.params, "showType");
        return r;
    });
    only(FunctionId::Limit, Event::OPEN_DAILY_DO_VIEW, ActivityConst::TabType::LimitActivityTab.type);

    tab(FunctionId::Recharge, Event::OPEN_VIP_VIEW, VipConst::TabType::DailyLuxuryGift.type);
    tab(FunctionId::DailyLuxuryGift, Event::OPEN_VIP_VIEW, VipConst::TabType::DailyLuxuryGift.type);
    tab(FunctionId::BuyDiamond, Event::OPEN_VIP_VIEW, VipConst::TabType::Recharge.type);
    tab(FunctionId::Vip, Event::OPEN_VIP_VIEW, VipConst::TabType::Vip.type);
    only(FunctionId::WeekPreferential, Event::OPEN_VIP_VIEW, VipConst::TabType::WeekPreferential.type);
    only(FunctionId::MoonPreferential, Event::OPEN_VIP_VIEW, VipConst::TabType::MoonPreferential.type);
    only(FunctionId::FlashSale, Event::OPEN_VIP_VIEW, VipConst::TabType::FlashSale.type);

    namespace Shop = ShopConst::ShopType;
    tab(FunctionId::VoucherShop, Event::OPEN_SHOP_VIEW, Shop::VOUCHER);
    tab(FunctionId::DiamondShop, Event::OPEN_SHOP_VIEW, Shop::DIAMOND);
    tab(FunctionId::BossScoreShop, Event::OPEN_SHOP_VIEW, Shop::BOSS_SCORE);
    tab(FunctionId::TowerShop, Event::OPEN_SHOP_VIEW, Shop::TOWER);
    tab(FunctionId::OneVsOneShop, Event::OPEN_SHOP_VIEW, Shop::HONOR_SCORE);
    tab(FunctionId::ThreeVsThreeShop, Event::OPEN_SHOP_VIEW, Shop::RECORD);
    tab(FunctionId::CampScoreShop, Event::OPEN_SHOP_VIEW, Shop::CAMP);
    tab(FunctionId::HolyStoneShop, Event::OPEN_SHOP_VIEW, Shop::HOLY_STONE);

    params(FunctionId::TreasureMapDup, Event::OPEN_TREASURE_MAP_DUP_ENTER);
    params(FunctionId::Auction, Event::OPEN_AUCTION_VIEW);
    params(FunctionId::ForcesTask, Event::CAMP_OPTN_TASK_VIEW);
    params(FunctionId::PlaceBoss, Event::OPEN_PLACE_BOSS_VIEW);
    params(FunctionId::PlaceBossGuide, Event::OPEN_PLACE_BOSS_VIEW);
    params(FunctionId::ForceLand, Event::CAMP_OPEN_LAND_VIEW);

    welfare(FunctionId::UpLvWelfare, WelfareConst::TabType::UpLvWelfareTab.type);
    welfare(FunctionId::BlessingTab, WelfareConst::TabType::Blessing.type);
    welfare(FunctionId::CheckIn, WelfareConst::TabType::CheckInTab.type);
    welfare(FunctionId::TodayMoney, WelfareConst::TabType::TodayMoneyTab.type);
    welfare(FunctionId::TiredRecharge, WelfareConst::TabType::TiredRecharge.type);

    route(FunctionId::FirstRecharge, [](OpenLinkUtil& self, const Call&) -> std::optional<bool> {
        auto* recharge = self.mCtx.modules().find<FirstRechargeManager>();
        if (recharge && recharge->getStatus() == ActivityConst::AwardStatus::Finish) {
            self.toast(LanguageUtil::getLanguage(kFirstRechargeDone));
        } else {
            self.mCtx.globalEvents().dispatchEvent(Event::OPEN_FIRST_RECHARGE_VIEW, std::optional<bool>());
        }
        return true;
    });
    route(FunctionId::DayFirstRecharge, [](OpenLinkUtil& self, const Call& c) -> std::optional<bool> {
        std::optional<int64_t> tabArg;
        if (c.tid == BossConst::WORLDBOSS_COUNT_CARD) {
            tabArg = 2;
        }
        self.mCtx.globalEvents().dispatchEvent(Event::OPEN_DAY_FIRST_RECHARGE_VIEW, tabArg);
        return true;
    });

    using namespace InvestmentActivityConst;
    only(FunctionId::MoonCardTab, Event::OPEN_INVESMENT_ACTIVITY_VIEW, TabType::MoonCard.type);
    only(FunctionId::LayBossInvestMent, Event::OPEN_INVESMENT_ACTIVITY_VIEW, TabType::LayBossInvestMent.type);
    only(FunctionId::TowerInvestMent, Event::OPEN_INVESMENT_ACTIVITY_VIEW, TabType::TowerInvestMent.type);

    number(FunctionId::ForceBoss, Event::CAMP_OPEN_ACTIVITY_VIEW, CampHallConst::ActivityTab::Boss);
    number(FunctionId::ForeceStudyRole, Event::CAMP_STUDY_VIEW, CampConst::StudyType::Role);
    number(FunctionId::ForceStudyPet, Event::CAMP_STUDY_VIEW, CampConst::StudyType::Pet);

    only(FunctionId::DupRank, Event::OPEN_RANK_VIEW, RankConst::RankTabType::DupTab.type);

    namespace Seven = SevenDayActivityConst::TabType;
    only(FunctionId::SevenDayTask, Event::OPEN_SEVEN_ACTIVITY_VIEW, Seven::SevenDayDailyTask.type);
    only(FunctionId::SevenDayGift, Event::OPEN_SEVEN_ACTIVITY_VIEW, Seven::SevenDayAffordableGift.type);
    only(FunctionId::SevenDayWeapon, Event::OPEN_SEVEN_ACTIVITY_VIEW, Seven::SevenDayShowModel.type);
    only(FunctionId::SevenDayHammer, Event::OPEN_SEVEN_ACTIVITY_VIEW, Seven::SevenDayOrder.type);
    only(FunctionId::SevenDayHammerTask, Event::OPEN_SEVEN_ACTIVITY_VIEW, Seven::SevenDayOrderTask.type);
    only(FunctionId::SevenDayWelfareGift, Event::OPEN_SEVEN_ACTIVITY_VIEW, Seven::SevenDayOrderGift.type);
    only(FunctionId::SevenDayRecharge, Event::OPEN_SEVEN_ACTIVITY_VIEW, Seven::SevenDayRecharge.type);

    number(FunctionId::ZhuanShengLight, Event::OPEN_ZHUANSHENG_VIEW, ZhuanShengConst::TabType::Light.type);

    auto ring = [](int64_t show) {
        return [show](const Call& c) {
            TabRequest r = tabWith(RingConst::TabType::Strengthen.type, c.params);
            r.subTabType = show;
            return r;
        };
    };
    request(FunctionId::Ring, Event::OPEN_RING_VIEW, ring(RingConst::ShowType::LvUp));
    request(FunctionId::RingStrengthen, Event::OPEN_RING_VIEW, ring(RingConst::ShowType::LvUp));
    request(FunctionId::RingAwaken, Event::OPEN_RING_VIEW, ring(RingConst::ShowType::Awaken));
    tab(FunctionId::RingGem, Event::OPEN_RING_VIEW, RingConst::TabType::Glyphs.type);
}

OpenLinkUtil& OpenLinkUtil::load(AppContext& ctx) { return ctx.modules().publish(std::make_unique<OpenLinkUtil>(ctx)); }
