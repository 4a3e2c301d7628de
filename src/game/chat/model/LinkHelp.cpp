#include "game/chat/model/LinkHelp.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "core/utils/NumberText.h"
#include "core/utils/StringUtil.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampManager.h"
#include "game/campHall/model/CampHallManager.h"
#include "game/common/URLManager.h"
#include "game/pet/model/PetEquipManager.h"
#include "game/pet/model/PetInfoManager.h"
#include "game/pet/model/vo/PetEquipVo.h"
#include "game/placeBoss/model/PlaceBossManager.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneManager.h"
#include "game/team/TeamConsts.h"
#include "game/title/TitleManager.h"

namespace LinkHelp {
namespace {

using ChatConsts::Param_Types;
using Fields = std::vector<std::string>;

constexpr std::string_view kPlayerColour = "#6ed1ff";
constexpr std::string_view kPlaceColour = "#fff396";
constexpr std::string_view kUnknown = "?";
constexpr double kCampIconWidth = 58;
constexpr double kCampIconHeight = 27;
constexpr double kMainIconScale = 0.9;

// A field read as a whole decimal number, or not (a plain pair: optimised builds take an
// optional of a number read this way for one that may be used unset).
struct IntField {
    bool ok = false;
    int64_t v = 0;
    explicit operator bool() const { return ok; }
    int64_t operator*() const { return v; }
    int64_t value_or(int64_t d) const { return ok ? v : d; }
    bool has_value() const { return ok; }
};

IntField wholeInt(std::string_view s) {
    IntField out;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out.v);
    out.ok = !s.empty() && ec == std::errc() && end == s.data() + s.size();
    return out;
}

std::optional<double> wholeReal(std::string_view s) {
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) {
        return std::nullopt;
    }
    return v;
}

Fields fieldsOf(std::string_view value) { return ExtendString::splitstring(value, ChatConsts::SERVER_OPERATOR); }

// The same pieces as views, for rendering, which keeps none of them.
using Views = std::vector<std::string_view>;
Views viewsOf(std::string_view value) {
    Views out;
    for (std::string_view piece : ExtendString::split_pairs(value, ChatConsts::SERVER_OPERATOR)) {
        out.push_back(piece);
    }
    return out;
}

template <class T>
T* service() {
    return AppContext::current().modules().find<T>();
}

std::string typeText(const ChatParam& p) { return numberToText(static_cast<int64_t>(p.type)); }
// The link value of a type whose link carries its value.
std::string linkWithValue(const ChatParam& p) {
    return typeText(p) + std::string(ChatConsts::SERVER_OPERATOR) + p.value;
}

std::string green() { return std::string(Color::getEnoughGreenStr()); }

std::string link(std::string_view text, std::string_view value, std::string_view colour) {
    return HtmlUtil::touchLink(text, value, colour, false);
}

std::string unknown(std::string_view colour) { return HtmlUtil::color(kUnknown, colour); }

// "[name]" in the colour of an item link.
std::string itemLink(const ChatParam& p, std::optional<std::string_view> name, int64_t quality, bool isSystem,
                     bool isMain) {
    const std::string_view colour =
        isSystem || isMain ? Color::getPropsColorStr(quality) : Color::getPropsLinkColorStr(quality);
    if (!name) {
        return unknown(colour);
    }
    return link(HtmlUtil::escape("[" + std::string(*name) + "]"), linkWithValue(p), colour);
}

std::string campIcon(int64_t camp, bool isMain) {
    const double scale = isMain ? kMainIconScale : 1.0;
    return HtmlUtil::imgSize(CampConst::CampIcon(camp), kCampIconWidth * scale, kCampIconHeight * scale);
}

std::string languageLink(int64_t text, std::string_view value) {
    return link(LanguageUtil::getLanguage(text), value, green());
}

} // namespace

std::string packageFace(int64_t index) {
    std::string digits = numberToText(index);
    while (digits.size() < 3) {
        digits.insert(digits.begin(), '0');
    }
    return std::string(ChatConsts::FACE_OPERATOR) + digits;
}

namespace {

// The item's display text, numbered while another item holds it in the sender's input.
Packed packItem(Param_Types type, std::string_view name, std::string value, PackList& list) {
    ChatParam param;
    param.type = ChatConsts::id(type);
    param.value = std::move(value);
    const std::string base = "[" + std::string(name);
    std::string display = base + "]";
    for (int n = 1;; ++n) {
        auto it = list.find(display);
        if (it == list.end() || it->second.value == param.value) {
            break;
        }
        display = base + numberToText(static_cast<int64_t>(n)) + "]";
    }
    list[display] = param;
    return {display, param};
}

std::string join(std::initializer_list<std::string> fields) {
    std::string out;
    for (const std::string& f : fields) {
        if (!out.empty()) {
            out += ChatConsts::SERVER_OPERATOR;
        }
        out += f;
    }
    return out;
}

} // namespace

Packed packageProps(const PropsVo& vo, PackList& list) {
    return packItem(Param_Types::Props, vo.getName(),
                    join({numberToText(vo.getTid()), numberToText(static_cast<int64_t>(vo.getIsBindVal())),
                          numberToText(vo.getDeadline())}),
                    list);
}

Packed packageEquip(const PropsVo& vo, PackList& list) {
    const int64_t own = AppContext::current().modules().get<RoleManager>().getRoleBaseVo().getID();
    return packItem(Param_Types::Equip, vo.getName(),
                    join({numberToText(vo.getTid()), numberToText(own), numberToText(vo.getId()),
                          numberToText(vo.getColor())}),
                    list);
}

Packed packagePetEquip(const PetEquipVo& vo, PackList& list) {
    return packItem(Param_Types::PetEquip, vo.getName(), join({numberToText(vo.getTid()), numberToText(vo.getLv())}),
                    list);
}

Packed packageParam(Param_Types type, const PackData& data, PackList& list) {
    switch (type) {
    case Param_Types::Props:
    case Param_Types::Equip:
        if (auto vo = std::get_if<const PropsVo*>(&data); vo && *vo) {
            return type == Param_Types::Props ? packageProps(**vo, list) : packageEquip(**vo, list);
        }
        break;
    case Param_Types::PetEquip:
        if (auto vo = std::get_if<const PetEquipVo*>(&data); vo && *vo) {
            return packagePetEquip(**vo, list);
        }
        break;
    case Param_Types::Face:
        if (auto index = std::get_if<int64_t>(&data)) {
            return {packageFace(*index), std::nullopt};
        }
        break;
    case Param_Types::String:
        if (auto text = std::get_if<std::string>(&data)) {
            ChatParam p;
            p.type = ChatConsts::id(type);
            return {*text, p};
        }
        break;
    default: break;
    }
    ChatParam p;
    p.type = ChatConsts::id(type);
    return {"", p};
}

std::string decodeFace(std::string_view text) {
    const std::string_view op = ChatConsts::FACE_OPERATOR;
    if (text.find(op) == std::string_view::npos) {
        return std::string(text);
    }
    std::string out;
    out.reserve(text.size() + 128);
    size_t i = 0;
    while (i < text.size()) {
        const size_t at = text.find(op, i);
        if (at == std::string_view::npos) {
            break;
        }
        out.append(text, i, at - i);
        const size_t d = at + op.size();
        auto isDigit = [&](size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
        if (isDigit(d) && isDigit(d + 1) && isDigit(d + 2)) {
            int face = (text[d] - '0') * 100 + (text[d + 1] - '0') * 10 + (text[d + 2] - '0');
            if (face > 0) {
                face = std::min(face, ChatConsts::CHAT_FACE_COUNT);
                out += HtmlUtil::imgSize(URLManager::getChatFaceURL(numberToText(static_cast<int64_t>(face))), 28, 28);
                i = d + 3;
                continue;
            }
        }
        // Not a face: the "/f" stays text and the search goes on after it.
        out.append(op);
        i = d;
    }
    out.append(text, i);
    return out;
}

std::string decodeNumber(std::string_view value) {
    const Views f = viewsOf(value);
    const std::string_view text = f.empty() ? std::string_view() : f[0];
    const IntField quality = f.size() > 1 ? wholeInt(f[1]) : IntField{};
    const std::string_view colour = quality ? Color::getPropsColorStr(*quality) : Color::WHITE_STR;
    return HtmlUtil::color(HtmlUtil::escape(text), colour);
}

std::string decodeProps(const ChatParam& param, bool isSystem, bool isMain) {
    const Views f = viewsOf(param.value);
    const IntField tid = f.empty() ? IntField{} : wholeInt(f[0]);
    if (param.type == Param_Types::PetEquip) {
        const PetEquipManager* pets = service<PetEquipManager>();
        const PetEquipVo::Base* base = tid && pets ? pets->getBaseVo(*tid) : nullptr;
        if (!base) {
            return itemLink(param, std::nullopt, 0, isSystem, isMain);
        }
        return itemLink(param, base->name, base->color, isSystem, isMain);
    }
    PropsManager* props = service<PropsManager>();
    const PropsBaseVo* base = tid && props ? props->getPropsBaseVoByTid(*tid) : nullptr;
    if (!base) {
        return itemLink(param, std::nullopt, 0, isSystem, isMain);
    }
    return itemLink(param, base->getName(), base->getColor(), isSystem, isMain);
}

std::string decodeEquip(const ChatParam& param, bool isSystem, bool isMain) {
    const Views f = viewsOf(param.value);
    const IntField tid = f.empty() ? IntField{} : wholeInt(f[0]);
    PropsManager* props = service<PropsManager>();
    const PropsBaseVo* base = tid && props ? props->getPropsBaseVoByTid(*tid) : nullptr;
    // The value's own quality: an equipment item's may differ from its template's.
    const IntField quality = f.size() > 3 ? wholeInt(f[3]) : IntField{};
    if (!base) {
        return itemLink(param, std::nullopt, quality.value_or(0), isSystem, isMain);
    }
    return itemLink(param, base->getName(), quality.value_or(base->getColor()), isSystem, isMain);
}

std::string decodePlayer(const ChatParam& param, bool isMain) {
    const Views f = viewsOf(param.value);
    if (f.size() < 2) {
        return unknown(kPlayerColour);
    }
    std::string out;
    if (param.type == Param_Types::PlayerCamp || f.size() > 3) {
        out += campIcon(f.size() > 3 ? wholeInt(f[3]).value_or(0) : 0, isMain);
    }
    out += link(HtmlUtil::escape(f[1]), linkWithValue(param), kPlayerColour);
    return out;
}

std::string decodeTeamMission(std::string_view value) {
    const IntField id = wholeInt(value);
    const std::optional<std::string> text = id ? TeamConsts::getMissionStr(*id) : std::nullopt;
    return text ? HtmlUtil::escape(*text) : std::string(kUnknown);
}

std::string decodeTeamApply(const ChatParam& param) { return languageLink(60056, linkWithValue(param)); }
std::string decodeBossHomeInvite(const ChatParam& param) { return languageLink(60056, linkWithValue(param)); }

std::string decodePlaceBossFort(const ChatParam& param) {
    const PlaceBossManager* boss = service<PlaceBossManager>();
    const IntField id = wholeInt(param.value);
    const PlaceBossManager::CheckPoint* cp = id && boss ? boss->getCheckPointInfo(*id) : nullptr;
    if (!cp) {
        return unknown(kPlaceColour);
    }
    std::string text = boss->getFloorName(cp->floor).value_or(std::string(kUnknown));
    const PlaceBossManager::FortInfo* fort = boss->getFortInfo(cp->fortId);
    text += fort ? fort->name : LanguageUtil::getLanguage(60057);
    return link(HtmlUtil::escape(text), linkWithValue(param), kPlaceColour);
}

std::string decodePlaceBossCheckPoint(const ChatParam& param) {
    const PlaceBossManager* boss = service<PlaceBossManager>();
    const IntField id = wholeInt(param.value);
    const PlaceBossManager::CheckPoint* cp = id && boss ? boss->getCheckPointInfo(*id) : nullptr;
    const std::string text = cp ? HtmlUtil::escape(cp->name) : LanguageUtil::getLanguage(60058);
    return HtmlUtil::color(text, kPlaceColour);
}

std::string decodeCampName(const ChatParam& param) {
    const Views f = viewsOf(param.value);
    if (f.size() < 2) {
        return "";
    }
    const IntField id = wholeInt(f[1]);
    if (f[0] == "1") {
        const CampManager* camp = service<CampManager>();
        const std::string name = id && camp ? camp->getCampName(*id) : std::string();
        return HtmlUtil::color(HtmlUtil::escape(name), CampConst::getCampNameForLog(id.value_or(0)).colour);
    }
    if (f[0] == "2" || f[0] == "3") {
        const CampHallManager* hall = service<CampHallManager>();
        const std::optional<std::string> name = id && hall ? hall->getStepName(*id) : std::nullopt;
        return name ? HtmlUtil::escape(*name) : std::string(kUnknown);
    }
    return "";
}

std::string decodeCampWarAwardShow(const ChatParam& param) { return languageLink(60061, typeText(param)); }
std::string decodeCampWarEnter(const ChatParam& param) { return languageLink(60062, typeText(param)); }

std::string decodeCampRedPocketType(const ChatParam& param) {
    namespace Kind = CampConst::RedPocketType;
    int64_t text = 17918;
    if (param.value == Kind::Normal) {
        text = 17919;
    } else if (param.value == Kind::Big) {
        text = 17920;
    } else if (param.value == Kind::Sobig) {
        text = 17921;
    }
    return link(LanguageUtil::getLanguage(text), typeText(param), Color::RED_STR);
}

std::string decodeCampRedPocketEnter(const ChatParam& param) { return languageLink(60063, typeText(param)); }
std::string decodeCampBossEnter(const ChatParam& param) { return languageLink(60060, typeText(param)); }
std::string decodeOneVsManyEnter(const ChatParam& param) { return languageLink(60059, typeText(param)); }

std::string decodeSuperPet(const ChatParam& param) {
    const PetInfoManager* pets = service<PetInfoManager>();
    const IntField tid = wholeInt(param.value);
    const PetBaseVo* pet = tid && pets ? pets->getPetBaseVoByTid(*tid) : nullptr;
    if (!pet) {
        return unknown(Color::getPropsColorStr(0));
    }
    const std::string_view colour = Color::getPropsColorStr(pet->getQuality());
    return link(HtmlUtil::escape(pet->getName()), typeText(param), colour);
}

std::string decodeTitleName(const ChatParam& param) {
    const TitleManager* titles = service<TitleManager>();
    const IntField id = wholeInt(param.value);
    const TitleVo* title = id && titles ? titles->getBaseVo(*id) : nullptr;
    if (!title) {
        return unknown(green());
    }
    return link(HtmlUtil::escape(title->name), linkWithValue(param), green());
}

std::string decodeMapName(const ChatParam& param) {
    const SceneManager* scenes = service<SceneManager>();
    const Views f = viewsOf(param.value);
    const IntField id = f.empty() ? IntField{} : wholeInt(f[0]);
    const SceneManager::SceneConfigData* scene = id && scenes ? scenes->getSceneConfigDataByTid(*id) : nullptr;
    if (!scene) {
        return unknown(kPlaceColour);
    }
    return HtmlUtil::color(HtmlUtil::escape(scene->name), kPlaceColour);
}

std::string decodeGoModuleEnter(const ChatParam& param) { return languageLink(60059, linkWithValue(param)); }

std::string decodeParam(const ChatParam& param, bool isSystem, bool isMain) {
    switch (static_cast<Param_Types>(param.type)) {
    case Param_Types::Number: return decodeNumber(param.value);
    case Param_Types::Props:
    case Param_Types::PetEquip: return decodeProps(param, isSystem, isMain);
    case Param_Types::Equip: return decodeEquip(param, isSystem, isMain);
    case Param_Types::Player:
    case Param_Types::PlayerCamp: return decodePlayer(param, isMain);
    case Param_Types::TeamMission: return decodeTeamMission(param.value);
    case Param_Types::TeamApply: return decodeTeamApply(param);
    case Param_Types::BossHomeInvite: return decodeBossHomeInvite(param);
    case Param_Types::PlaceBossFortId: return decodePlaceBossFort(param);
    case Param_Types::PlaceBossCheckPointId: return decodePlaceBossCheckPoint(param);
    case Param_Types::CampName: return decodeCampName(param);
    case Param_Types::CampWarAwardShow: return decodeCampWarAwardShow(param);
    case Param_Types::CampWarEnter: return decodeCampWarEnter(param);
    case Param_Types::CampRedPocketType: return decodeCampRedPocketType(param);
    case Param_Types::CampRedPocketOpen: return decodeCampRedPocketEnter(param);
    case Param_Types::CampBoss: return decodeCampBossEnter(param);
    case Param_Types::OneVsMany: return decodeOneVsManyEnter(param);
    case Param_Types::SuperPet: return decodeSuperPet(param);
    case Param_Types::Title: return decodeTitleName(param);
    case Param_Types::MapName: return decodeMapName(param);
    case Param_Types::MapId:
    case Param_Types::PlaceBoss:
    case Param_Types::CampActivity:
    case Param_Types::MapAndPos:
    case Param_Types::GoMap:
    case Param_Types::WarOrder:
    case Param_Types::DailyLuxuryGift:
    case Param_Types::ExtractSuperPet:
    case Param_Types::WeekPreferential:
    case Param_Types::MoonPreferential:
    case Param_Types::TreasureMapDup:
    case Param_Types::ThreeVsThree:
    case Param_Types::CampLandPanel:
    case Param_Types::CampLandShop:
    case Param_Types::CampTaskPrivilege:
    case Param_Types::FirstRecharge: return decodeGoModuleEnter(param);
    case Param_Types::String:
    case Param_Types::MoonCard:
    case Param_Types::Vip:
    case Param_Types::Face: break;
    }
    // Shown as written, and as text only: a type off the table as well.
    return HtmlUtil::escape(param.value);
}

std::string parseParam(std::string_view text, const std::vector<ChatParam>& params, bool isSystem, bool isMain) {
    const std::string faced = decodeFace(text);
    if (params.empty()) {
        return faced;
    }
    ExtendString::TextValueList shown;
    shown.reserve(params.size());
    for (const ChatParam& p : params) {
        shown.emplace_back(decodeParam(p, isSystem, isMain));
    }
    return ExtendString::substitute(faced, shown);
}

namespace {

// How a clicked link's fields after the type are read.
enum class Field { Id, Pos, Text, Any };
struct LinkForm {
    std::vector<Field> fields;
    // Read when present; none may be missing before it.
    std::vector<Field> optional;
};

// The types that act on a click, with the fields their action reads.
std::optional<LinkForm> clickForm(int type) {
    using F = Field;
    switch (static_cast<Param_Types>(type)) {
    case Param_Types::Props: return LinkForm{{F::Id, F::Any, F::Any}, {}};
    case Param_Types::Equip: return LinkForm{{F::Id, F::Id, F::Id, F::Any}, {}};
    case Param_Types::Player: return LinkForm{{F::Id, F::Text, F::Any}, {}};
    case Param_Types::TeamApply: return LinkForm{{F::Id, F::Text}, {}};
    case Param_Types::BossHomeInvite: return LinkForm{{F::Text, F::Text}, {}};
    case Param_Types::MapId:
    case Param_Types::GoMap: return LinkForm{{F::Id}, {}};
    case Param_Types::MapAndPos: return LinkForm{{F::Id, F::Pos, F::Pos}, {F::Id}};
    case Param_Types::PetEquip: return LinkForm{{F::Id, F::Any}, {}};
    case Param_Types::PlaceBoss:
    case Param_Types::CampActivity:
    case Param_Types::CampWarAwardShow:
    case Param_Types::CampWarEnter:
    case Param_Types::CampRedPocketType:
    case Param_Types::CampRedPocketOpen:
    case Param_Types::WarOrder:
    case Param_Types::DailyLuxuryGift:
    case Param_Types::ExtractSuperPet:
    case Param_Types::WeekPreferential:
    case Param_Types::MoonPreferential:
    case Param_Types::CampBoss:
    case Param_Types::TreasureMapDup:
    case Param_Types::OneVsMany:
    case Param_Types::ThreeVsThree:
    case Param_Types::CampLandPanel:
    case Param_Types::CampLandShop:
    case Param_Types::CampTaskPrivilege:
    case Param_Types::FirstRecharge: return LinkForm{};
    default: return std::nullopt;
    }
}

bool fits(Field kind, const std::string& field) {
    switch (kind) {
    case Field::Id: return wholeInt(field).has_value();
    case Field::Pos: return wholeReal(field).has_value();
    case Field::Text:
    case Field::Any: return true;
    }
    return false;
}

void refuse(std::string_view why, std::string_view linkValue) {
    log_warn("chat link refused (", why, "): ", HtmlUtil::escape(linkValue));
}

} // namespace

void parseLinkValue(std::string_view linkValue) {
    Fields fields = fieldsOf(linkValue);
    const IntField type = fields.empty() ? IntField{} : wholeInt(fields[0]);
    const std::optional<LinkForm> form =
        type && *type >= INT32_MIN && *type <= INT32_MAX ? clickForm(static_cast<int>(*type)) : std::nullopt;
    if (!form) {
        refuse("no link type", linkValue);
        return;
    }
    fields.erase(fields.begin());
    if (fields.size() < form->fields.size()) {
        refuse("missing field", linkValue);
        return;
    }
    for (size_t i = 0; i < form->fields.size(); ++i) {
        if (!fits(form->fields[i], fields[i])) {
            refuse("malformed field", linkValue);
            return;
        }
    }
    for (size_t i = 0; i < form->optional.size() && form->fields.size() + i < fields.size(); ++i) {
        if (!fits(form->optional[i], fields[form->fields.size() + i])) {
            refuse("malformed field", linkValue);
            return;
        }
    }
    AppContext& ctx = AppContext::current();
    const LinkHandlers* handlers = ctx.modules().find<LinkHandlers>();
    const LinkHandlers::Handler* handler = handlers ? handlers->find(static_cast<int>(*type)) : nullptr;
    if (handler) {
        (*handler)(ctx, fields);
    }
}

} // namespace LinkHelp
