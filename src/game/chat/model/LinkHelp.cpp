/*
 * Turns chat messages into rich-text markup, packs items and faces into typed parameters for
 * sending, and acts on clicked links. Message text goes through one scanning pass, `renderText`,
 * which swaps face codes for images and placeholders for whatever `putParam` appends for the
 * parameter's type; the `decode` functions run the same appenders for a single piece. Packing
 * records item parameters in the caller's list under a unique display text. A link carries its
 * type number, often followed by the parameter's value, and `parseLinkValue` splits that again,
 * checks it against the form for the type and passes the fields to a handler. The field order
 * written when packing, read when rendering and checked on a click must therefore stay in step.
 */
#include "game/chat/model/LinkHelp.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "core/utils/NumberText.h"
#include "core/utils/StringUtil.h"
#include "engine/ui/RichTextEntities.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampManager.h"
#include "game/campHall/model/CampHallManager.h"
#include "game/pet/model/PetEquipManager.h"
#include "game/pet/model/PetInfoManager.h"
#include "game/pet/model/vo/PetEquipVo.h"
#include "game/placeBoss/model/PlaceBossManager.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneManager.h"
#include "game/scene/URLManager.h"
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
// An item link's "[" and "]", escaped.
constexpr std::string_view kOpenBracket = engine::richTextEntityFor('[');
constexpr std::string_view kCloseBracket = engine::richTextEntityFor(']');

// A field read as a whole decimal number, or not (a plain pair: optimised builds take an
// optional of a number read this way for one that may be used unset).
struct IntField {
    bool ok = false;
    int64_t v = 0;
    explicit operator bool() const { return ok; }
    // Reads the number without looking at `ok`, so test the field first: after a failed read of a
    // long text `v` may hold the digits that came before the bad character.
    int64_t operator*() const { return v; }
    int64_t value_or(int64_t d) const { return ok ? v : d; }
    bool has_value() const { return ok; }
};

// Accepts an optional "-" and digits and nothing else: "-5" gives -5 and "007" gives 7, while "",
// "-", "+5", " 5" and "5x" all come back with `ok` false.
IntField wholeInt(std::string_view s) {
    IntField out;
    // Ids of up to 18 digits cannot overflow: read here, the rest by the general reader.
    const bool negative = !s.empty() && s.front() == '-';
    const std::string_view digits = negative ? s.substr(1) : s;
    // The largest value read here is 999999999999999999, well below the int64_t limit of about
    // 9.22e18, so the loop needs no overflow test.
    if (!digits.empty() && digits.size() <= 18) {
        int64_t v = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') {
                return out;
            }
            v = v * 10 + (c - '0');
        }
        out.v = negative ? -v : v;
        out.ok = true;
        return out;
    }
    // Reached by an empty text, a lone "-" and 19 digits or more. A number too big for int64_t
    // yields an error code, and trailing characters leave `end` short of the end; either way `ok`
    // stays false.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out.v);
    out.ok = !s.empty() && ec == std::errc() && end == s.data() + s.size();
    return out;
}

// Reads a decimal that must fill the whole field: "1.5" is taken, "1.5m" is not. `from_chars` also
// understands "inf" and "nan", which the finite test turns away.
std::optional<double> wholeReal(std::string_view s) {
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) {
        return std::nullopt;
    }
    return v;
}

// Makes owned strings, since a click passes its fields on to a handler as a vector; rendering uses
// `viewsOf` and avoids the copies.
Fields fieldsOf(std::string_view value) { return ExtendString::splitstring(value, ChatConsts::SERVER_OPERATOR); }

// The first fields of a value as views into it, and how many it has: rendering reads no more
// than four and keeps none of them.
struct FieldViews {
    std::array<std::string_view, 4> f{};
    // Counts the pieces past the fourth as well, so it can exceed the array's size. Indexing is
    // unchecked: test `size()` first and use only 0 to 3.
    size_t count = 0;
    size_t size() const { return count; }
    bool empty() const { return count == 0; }
    std::string_view operator[](size_t i) const { return f[i]; }
};
// The views point into `value`, so its characters must outlive the result.
FieldViews viewsOf(std::string_view value) {
    FieldViews out;
    for (std::string_view piece : ExtendString::split_pairs(value, ChatConsts::SERVER_OPERATOR)) {
        if (out.count < out.f.size()) {
            out.f[out.count] = piece;
        }
        ++out.count;
    }
    return out;
}

// The first field of a value, as the split gives it: the first run of bytes that are not
// separators. Item links read only this one.
std::string_view firstFieldOf(std::string_view value) {
    // Each character of the operator separates on its own, as does a run of them. From "#&1001#&5"
    // the leading run is skipped (b = 2), the field ends at the next separator (e = 6) and the
    // result is "1001". A value of separators alone gives an empty view.
    const auto isSeparator = [](char c) {
        for (char s : ChatConsts::SERVER_OPERATOR) {
            if (c == s) {
                return true;
            }
        }
        return false;
    };
    size_t b = 0;
    while (b < value.size() && isSeparator(value[b])) {
        ++b;
    }
    size_t e = b;
    while (e < value.size() && !isSeparator(value[e])) {
        ++e;
    }
    return value.substr(b, e - b);
}

template <class T>
T* service() {
    // The result may be null when the module is not registered, so the callers test it and fall
    // back to a substitute text.
    return AppContext::current().modules().find<T>();
}

// The item service, looked up once for all the links of one message.
class ItemService {
public:
    PropsManager* get() {
        // The flag keeps "not looked up yet" apart from "looked up and absent", so a missing
        // service is not searched for again at every link.
        if (!mLooked) {
            mProps = service<PropsManager>();
            mLooked = true;
        }
        return mProps;
    }

private:
    PropsManager* mProps = nullptr;
    bool mLooked = false;
};

// Rendering appends every piece to the one text it writes (`out`).

// The parameter's type number as text, on the stack; with the separator after it for a link
// value that goes on with the parameter's value.
class TypeText {
public:
    explicit TypeText(const ChatParam& p, bool withSeparator = false)
        : mSize(size_t(std::to_chars(mText, mText + kDigits, p.type).ptr - mText)) {
        if (withSeparator) {
            // Copies the separator straight behind the digits; the array is sized for both. With
            // type 5 the text becomes "5#&", ready for the value to follow.
            ChatConsts::SERVER_OPERATOR.copy(mText + mSize, ChatConsts::SERVER_OPERATOR.size());
            mSize += ChatConsts::SERVER_OPERATOR.size();
        }
    }
    // The view points into this object, which must stay alive while the view is in use. That is
    // why `putLink` keeps it in a named local.
    operator std::string_view() const { return {mText, mSize}; }

private:
    // Enough for a 32-bit number, whose longest form, "-2147483648", has 11 characters.
    static constexpr size_t kDigits = 16;
    // Not null-terminated: only the first `mSize` characters are meaningful.
    char mText[kDigits + ChatConsts::SERVER_OPERATOR.size()];
    size_t mSize;
};

// A text written escaped, as `HtmlUtil` builders take their text.
auto escaped(std::string_view text) {
    // Captures the view and not the characters, so the writer may be used only while the text it
    // was made from still exists.
    return [text](std::string& out) { HtmlUtil::appendEscaped(out, text); };
}

// A link whose value is the type alone, or the type, "#&" and the parameter's value.
template <class Text>
void putLink(std::string& out, const Text& text, const ChatParam& p, bool withValue, std::string_view colour) {
    // This fixes the format that `parseLinkValue` splits later: type 5 with the value "12#&1" is
    // linked as "5#&12#&1". A type whose click form requires fields has to be linked with its
    // value, or the click is refused for a missing field.
    const TypeText type(p, withValue);
    if (withValue) {
        HtmlUtil::appendTouchLink(out, text, {type, p.value}, colour, false);
    } else {
        HtmlUtil::appendTouchLink(out, text, {type}, colour, false);
    }
}

void putUnknown(std::string& out, std::string_view colour) { HtmlUtil::appendColor(out, kUnknown, colour); }

// "[name]" in the colour of an item link.
void putItemLink(std::string& out, const ChatParam& p, std::optional<std::string_view> name, int64_t quality,
                 bool isSystem, bool isMain) {
    // System messages and the main view share one palette, other views use the link palette. The
    // colour is chosen before the name is tested because the "?" is shown in it too.
    const std::string_view colour =
        isSystem || isMain ? Color::getPropsColorStr(quality) : Color::getPropsLinkColorStr(quality);
    // Without a name only a coloured "?" is written and no link, so there is nothing to click for
    // an unknown item.
    if (!name) {
        putUnknown(out, colour);
        return;
    }
    // The brackets are already entities and go in as they are; only the name still needs escaping.
    // Escaping the whole text again would garble the brackets.
    const auto text = [&](std::string& o) {
        o += kOpenBracket;
        HtmlUtil::appendEscaped(o, *name);
        o += kCloseBracket;
    };
    putLink(out, text, p, true, colour);
}

// In the main view the icon shrinks to nine tenths: 58 by 27 becomes 52.2 by 24.3.
void putCampIcon(std::string& out, int64_t camp, bool isMain) {
    const double scale = isMain ? kMainIconScale : 1.0;
    HtmlUtil::appendImgSize(out, CampConst::CampIcon(camp), kCampIconWidth * scale, kCampIconHeight * scale);
}

void putLanguageLink(std::string& out, int64_t text, const ChatParam& p, bool withValue) {
    putLink(out, LanguageUtil::getLanguage(text), p, withValue, Color::getEnoughGreenStr());
}

// The image markup of face n (1 to CHAT_FACE_COUNT). The faces are a fixed set of paths, so
// each markup is made once, by the builders, on first use.
const std::string& faceMarkup(int face) {
    using Table = std::array<std::string, ChatConsts::CHAT_FACE_COUNT>;
    // A function-local static is initialised once even when several threads arrive together, and
    // the table is only read after that.
    static const Table table = [] {
        Table t;
        // Faces are numbered from 1 and the array from 0, so face n is stored at n - 1 and fetched
        // the same way below.
        for (int n = 1; n <= ChatConsts::CHAT_FACE_COUNT; ++n) {
            const std::string index = numberToText(static_cast<int64_t>(n));
            HtmlUtil::appendImgSize(
                t[static_cast<size_t>(n - 1)], [&](std::string& o) { URLManager::appendChatFaceURL(o, index); }, 28,
                28);
        }
        return t;
    }();
    // There is no bounds check here. `putFaceAt` is the caller that guarantees the range, by
    // requiring a face above 0 and capping it at the count.
    return table[static_cast<size_t>(face - 1)];
}

// The face code at `at` (the text has "/f" there) as its image; when no face follows, the
// "/f" as text. Returns where the text goes on.
size_t putFaceAt(std::string& out, std::string_view text, size_t at) {
    // `d` is the first position after the "/f". Exactly three digits make a face: "/f012" is face
    // 12, and "/f0123" is face 12 followed by the text "3".
    const size_t d = at + ChatConsts::FACE_OPERATOR.size();
    // The bound is tested before the character is read, so a code cut off by the end of the text,
    // such as "/f01", is simply not a face.
    auto isDigit = [&](size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
    if (isDigit(d) && isDigit(d + 1) && isDigit(d + 2)) {
        const int face = (text[d] - '0') * 100 + (text[d + 1] - '0') * 10 + (text[d + 2] - '0');
        if (face > 0) {
            // A number above the count shows the last face. "/f000" does not get this far: its
            // "/f" is written as text and the zeros follow as ordinary characters.
            out += faceMarkup(std::min(face, ChatConsts::CHAT_FACE_COUNT));
            return d + 3;
        }
    }
    // Not a face: the "/f" stays text and the search goes on after it.
    out.append(ChatConsts::FACE_OPERATOR);
    return d;
}

// Copies the text between the face codes unchanged, without escaping it. `putFaceAt` always moves
// past at least the "/f", so the loop makes progress even on codes that are no face.
void putFaces(std::string& out, std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const size_t at = text.find(ChatConsts::FACE_OPERATOR, i);
        if (at == std::string_view::npos) {
            break;
        }
        out.append(text, i, at - i);
        i = putFaceAt(out, text, at);
    }
    // When a face code ends the text, `i` equals its size, which is a valid start for the append
    // and adds nothing.
    out.append(text, i);
}

void putNumber(std::string& out, std::string_view value) {
    const FieldViews f = viewsOf(value);
    const std::string_view text = f.empty() ? std::string_view() : f[0];
    // The second field, when it is a whole number, selects the colour: "250#&3" shows 250 in the
    // colour of quality 3. A quality of 0 counts as given; only a missing or malformed one leads
    // to white.
    const IntField quality = f.size() > 1 ? wholeInt(f[1]) : IntField{};
    const std::string_view colour = quality ? Color::getPropsColorStr(*quality) : Color::WHITE_STR;
    HtmlUtil::appendColor(out, escaped(text), colour);
}

void putProps(std::string& out, const ChatParam& param, bool isSystem, bool isMain, ItemService& items) {
    // Only the template id matters for display. The other fields stay in `param.value` and travel
    // in the link, where a click can use them.
    const IntField tid = wholeInt(firstFieldOf(param.value));
    if (param.type == Param_Types::PetEquip) {
        const PetEquipManager* pets = service<PetEquipManager>();
        // An unreadable id and a missing service both end in a null template, so one test below
        // covers every failure.
        const PetEquipVo::Base* base = tid && pets ? pets->getBaseVo(*tid) : nullptr;
        if (!base) {
            putItemLink(out, param, std::nullopt, 0, isSystem, isMain);
            return;
        }
        putItemLink(out, param, base->name, base->color, isSystem, isMain);
        return;
    }
    PropsManager* props = items.get();
    const PropsBaseVo* base = tid && props ? props->getPropsBaseVoByTid(*tid) : nullptr;
    if (!base) {
        putItemLink(out, param, std::nullopt, 0, isSystem, isMain);
        return;
    }
    putItemLink(out, param, base->getName(), base->getColor(), isSystem, isMain);
}

// Reads the layout written by `packageEquip`: template id, owner's role id, item id, quality. For
// "1001#&7#&55#&4" the name comes from template 1001 and the colour from quality 4.
void putEquip(std::string& out, const ChatParam& param, bool isSystem, bool isMain, ItemService& items) {
    const FieldViews f = viewsOf(param.value);
    const IntField tid = f.empty() ? IntField{} : wholeInt(f[0]);
    PropsManager* props = items.get();
    const PropsBaseVo* base = tid && props ? props->getPropsBaseVoByTid(*tid) : nullptr;
    // The value's own quality: an equipment item's may differ from its template's.
    const IntField quality = f.size() > 3 ? wholeInt(f[3]) : IntField{};
    if (!base) {
        // The quality from the value still colours the "?" when the template is unknown; 0 stands
        // in when that is unreadable too.
        putItemLink(out, param, std::nullopt, quality.value_or(0), isSystem, isMain);
        return;
    }
    putItemLink(out, param, base->getName(), quality.value_or(base->getColor()), isSystem, isMain);
}

// The second field is the text shown and the fourth the camp. The icon goes in front of the link
// and is not part of the clickable text.
void putPlayer(std::string& out, const ChatParam& param, bool isMain) {
    const FieldViews f = viewsOf(param.value);
    if (f.size() < 2) {
        putUnknown(out, kPlayerColour);
        return;
    }
    // The PlayerCamp type gets an icon even without a fourth field, drawn for camp 0; the plain
    // Player type gets one only when the field is there.
    if (param.type == Param_Types::PlayerCamp || f.size() > 3) {
        putCampIcon(out, f.size() > 3 ? wholeInt(f[3]).value_or(0) : 0, isMain);
    }
    putLink(out, escaped(f[1]), param, true, kPlayerColour);
}

void putTeamMission(std::string& out, std::string_view value) {
    // The entire value has to be the number. It is not split into fields, so "3#&1" counts as
    // malformed and shows "?".
    const IntField id = wholeInt(value);
    const std::optional<std::string> text = id ? TeamConsts::getMissionStr(*id) : std::nullopt;
    if (text) {
        HtmlUtil::appendEscaped(out, *text);
    } else {
        out += kUnknown;
    }
}

void putPlaceBossFort(std::string& out, const ChatParam& param) {
    const PlaceBossManager* boss = service<PlaceBossManager>();
    // Despite the type's name, the value is looked up as a checkpoint id; the fort is then found
    // through the checkpoint's `fortId`.
    const IntField id = wholeInt(param.value);
    const PlaceBossManager::CheckPoint* cp = id && boss ? boss->getCheckPointInfo(*id) : nullptr;
    if (!cp) {
        putUnknown(out, kPlaceColour);
        return;
    }
    // `boss` cannot be null here, as `cp` was obtained through it. A missing floor name or fort
    // gets its own substitute, so the link still appears when only one part is unknown.
    std::string text = boss->getFloorName(cp->floor).value_or(std::string(kUnknown));
    const PlaceBossManager::FortInfo* fort = boss->getFortInfo(cp->fortId);
    text += fort ? fort->name : LanguageUtil::getLanguage(60057);
    putLink(out, escaped(text), param, true, kPlaceColour);
}

// Looks the id up as `putPlaceBossFort` does, but writes coloured text without a link, and a
// language text in place of "?" when the checkpoint is unknown.
void putPlaceBossCheckPoint(std::string& out, const ChatParam& param) {
    const PlaceBossManager* boss = service<PlaceBossManager>();
    const IntField id = wholeInt(param.value);
    const PlaceBossManager::CheckPoint* cp = id && boss ? boss->getCheckPointInfo(*id) : nullptr;
    if (cp) {
        HtmlUtil::appendColor(out, escaped(cp->name), kPlaceColour);
    } else {
        HtmlUtil::appendColor(out, LanguageUtil::getLanguage(60058), kPlaceColour);
    }
}

void putCampName(std::string& out, const ChatParam& param) {
    const FieldViews f = viewsOf(param.value);
    // A value with fewer than two fields adds nothing at all, unlike the other renderers, which
    // mark bad input with "?". The same goes for a first field other than "1", "2" or "3".
    if (f.size() < 2) {
        return;
    }
    const IntField id = wholeInt(f[1]);
    // The first field says how to read the id in the second: "1#&2" is the name of camp 2, while
    // "2#&4" and "3#&4" both give the name of step 4.
    if (f[0] == "1") {
        const CampManager* camp = service<CampManager>();
        const std::string name = id && camp ? camp->getCampName(*id) : std::string();
        // The colour is taken from the id and not from the name found, with id 0 standing in for
        // an unreadable one. When there is no colour for the id, none is passed on.
        const CampConst::CampLogName log = CampConst::getCampNameForLog(id.value_or(0));
        HtmlUtil::appendColor(out, escaped(name),
                              log.colour ? std::optional<std::string_view>(*log.colour) : std::nullopt);
        return;
    }
    if (f[0] == "2" || f[0] == "3") {
        CampHallManager* hall = service<CampHallManager>();
        // An empty name: a rank without a row.
        const std::string name = id && hall ? hall->getStepName(*id) : std::string();
        if (!name.empty()) {
            HtmlUtil::appendEscaped(out, name);
        } else {
            out += kUnknown;
        }
    }
}

void putCampRedPocketType(std::string& out, const ChatParam& param) {
    namespace Kind = CampConst::RedPocketType;
    // The default is kept for any value other than the three kinds, so an unexpected kind still
    // produces a link. The link carries the type alone; the kind affects only the text.
    int64_t text = 17918;
    if (param.value == Kind::Normal) {
        text = 17919;
    } else if (param.value == Kind::Big) {
        text = 17920;
    } else if (param.value == Kind::Sobig) {
        text = 17921;
    }
    putLink(out, LanguageUtil::getLanguage(text), param, false, Color::RED_STR);
}

void putSuperPet(std::string& out, const ChatParam& param) {
    const PetInfoManager* pets = service<PetInfoManager>();
    const IntField tid = wholeInt(param.value);
    const PetBaseVo* pet = tid && pets ? pets->getPetBaseVoByTid(*tid) : nullptr;
    if (!pet) {
        putUnknown(out, Color::getPropsColorStr(0));
        return;
    }
    // Linked without the value, so the pet's id is not in the link; `putTitleName` below does
    // include its id.
    putLink(out, escaped(pet->getName()), param, false, Color::getPropsColorStr(pet->getQuality()));
}

void putTitleName(std::string& out, const ChatParam& param) {
    const TitleManager* titles = service<TitleManager>();
    const IntField id = wholeInt(param.value);
    const TitleVo* title = id && titles ? titles->getBaseVo(*id) : nullptr;
    if (!title) {
        putUnknown(out, Color::getEnoughGreenStr());
        return;
    }
    putLink(out, escaped(title->name), param, true, Color::getEnoughGreenStr());
}

void putMapName(std::string& out, const ChatParam& param) {
    const SceneManager* scenes = service<SceneManager>();
    const FieldViews f = viewsOf(param.value);
    // Further fields are ignored, so a value that continues after the map's id still finds its
    // name.
    const IntField id = f.empty() ? IntField{} : wholeInt(f[0]);
    const SceneManager::SceneConfigData* scene = id && scenes ? scenes->getSceneConfigDataByTid(*id) : nullptr;
    if (!scene) {
        putUnknown(out, kPlaceColour);
        return;
    }
    HtmlUtil::appendColor(out, escaped(scene->name), kPlaceColour);
}

// Picks the renderer by type number; both `renderText` and `decodeParam` come through here. A case
// that returns has written its own markup, while `break` leads to the escaped value at the end.
// With no default label, a compiler can warn about an enumerator that has no case.
void putParam(std::string& out, const ChatParam& param, bool isSystem, bool isMain, ItemService& items) {
    switch (static_cast<Param_Types>(param.type)) {
    case Param_Types::Number: putNumber(out, param.value); return;
    case Param_Types::Props:
    case Param_Types::PetEquip: putProps(out, param, isSystem, isMain, items); return;
    case Param_Types::Equip: putEquip(out, param, isSystem, isMain, items); return;
    case Param_Types::Player:
    case Param_Types::PlayerCamp: putPlayer(out, param, isMain); return;
    case Param_Types::TeamMission: putTeamMission(out, param.value); return;
    case Param_Types::TeamApply:
    case Param_Types::BossHomeInvite: putLanguageLink(out, 60056, param, true); return;
    case Param_Types::PlaceBossFortId: putPlaceBossFort(out, param); return;
    case Param_Types::PlaceBossCheckPointId: putPlaceBossCheckPoint(out, param); return;
    case Param_Types::CampName: putCampName(out, param); return;
    case Param_Types::CampWarAwardShow: putLanguageLink(out, 60061, param, false); return;
    case Param_Types::CampWarEnter: putLanguageLink(out, 60062, param, false); return;
    case Param_Types::CampRedPocketType: putCampRedPocketType(out, param); return;
    case Param_Types::CampRedPocketOpen: putLanguageLink(out, 60063, param, false); return;
    case Param_Types::CampBoss: putLanguageLink(out, 60060, param, false); return;
    case Param_Types::OneVsMany: putLanguageLink(out, 60059, param, false); return;
    case Param_Types::SuperPet: putSuperPet(out, param); return;
    case Param_Types::Title: putTitleName(out, param); return;
    case Param_Types::MapName: putMapName(out, param); return;
    // These types differ only in what a click does: all of them show the same language text, and
    // the value goes along for the handler to read.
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
    case Param_Types::FirstRecharge: putLanguageLink(out, 60059, param, true); return;
    case Param_Types::String:
    case Param_Types::MoonCard:
    case Param_Types::Vip:
    case Param_Types::Face: break;
    }
    // Shown as written, and as text only: a type off the table as well.
    HtmlUtil::appendEscaped(out, param.value);
}

// Hands an appender a fresh string and returns it, so the `decode` functions need no rendering
// code of their own.
template <class Put>
std::string rendered(Put put) {
    std::string out;
    put(out);
    return out;
}

} // namespace

std::string packageFace(int64_t index) {
    std::string digits = numberToText(index);
    // `putFaceAt` reads exactly three digits, so the index is padded with zeros: 7 becomes
    // "/f007". The index is meant to be 1 to 999.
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
    // The closing bracket is left off so that a number can be put in front of it.
    const std::string base = "[" + std::string(name);
    std::string display = base + "]";
    // With "[Sword]" already held by another value the next tries are "[Sword1]" and "[Sword2]".
    // The list is finite and every try is a new key, so the loop ends.
    for (int n = 1;; ++n) {
        auto it = list.find(display);
        // An entry with the same value counts as the same item: packing it twice yields the same
        // display text and adds no second entry.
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
        // The separator is written only once there is some text before it, so an empty first field
        // would vanish and shift the others. The callers pass only numbers turned into text.
        if (!out.empty()) {
            out += ChatConsts::SERVER_OPERATOR;
        }
        out += f;
    }
    return out;
}

} // namespace

Packed packageProps(const PropsVo& vo, PackList& list) {
    // Three fields, as the Props click form requires. The template id has to stay first because
    // `putProps` reads only the first field.
    return packItem(Param_Types::Props, vo.getName(),
                    join({numberToText(vo.getTid()), numberToText(static_cast<int64_t>(vo.getIsBindVal())),
                          numberToText(vo.getDeadline())}),
                    list);
}

Packed packageEquip(const PropsVo& vo, PackList& list) {
    // The sender's own role id becomes the second field, so the link says whose item it is. The
    // result of `get` is used without a test, so RoleManager has to be registered by then.
    const int64_t own = AppContext::current().modules().get<RoleManager>().getRoleBaseVo().getID();
    // `putEquip` takes the quality from the fourth place, and the click form demands whole numbers
    // in the first three, so this order cannot change on its own.
    return packItem(Param_Types::Equip, vo.getName(),
                    join({numberToText(vo.getTid()), numberToText(own), numberToText(vo.getId()),
                          numberToText(vo.getColor())}),
                    list);
}

Packed packagePetEquip(const PetEquipVo& vo, PackList& list) {
    // Template id and level, the two fields the PetEquip click form requires; `putProps` reads the
    // first of them.
    return packItem(Param_Types::PetEquip, vo.getName(), join({numberToText(vo.getTid()), numberToText(vo.getLv())}),
                    list);
}

Packed packageParam(Param_Types type, const PackData& data, PackList& list) {
    switch (type) {
    case Param_Types::Props:
    case Param_Types::Equip:
        // `get_if` gives null when the data holds another alternative, and the second test covers
        // a null item pointer. Both cases go on to the empty result at the end.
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
            // A face needs no parameter: its code sits in the message text and is recognised there
            // when the text is rendered.
            return {packageFace(*index), std::nullopt};
        }
        break;
    case Param_Types::String:
        if (auto text = std::get_if<std::string>(&data)) {
            // The text is returned as the display text; the parameter holds only the type and the
            // list is left alone.
            ChatParam p;
            p.type = ChatConsts::id(type);
            return {*text, p};
        }
        break;
    default: break;
    }
    // Data that does not fit the type, or a type that cannot be packed, gives an empty display
    // text and a parameter with the type only.
    ChatParam p;
    p.type = ChatConsts::id(type);
    return {"", p};
}

std::string decodeFace(std::string_view text) {
    // Text without any "/f" is returned as a plain copy, without the scan or the larger buffer.
    // Neither path escapes the text.
    if (text.find(ChatConsts::FACE_OPERATOR) == std::string_view::npos) {
        return std::string(text);
    }
    std::string out;
    out.reserve(text.size() + 128);
    putFaces(out, text);
    return out;
}

// From here to `decodeGoModuleEnter` each function names its renderer itself instead of
// dispatching on the parameter's type, so the caller has to pick the one that fits. `decodeParam`
// does the dispatch.
std::string decodeNumber(std::string_view value) {
    return rendered([&](std::string& out) { putNumber(out, value); });
}
std::string decodeProps(const ChatParam& param, bool isSystem, bool isMain) {
    // A stand-alone call gets its own lookup holder; within a whole message `renderText` shares
    // one among all parameters.
    ItemService items;
    return rendered([&](std::string& out) { putProps(out, param, isSystem, isMain, items); });
}
std::string decodeEquip(const ChatParam& param, bool isSystem, bool isMain) {
    ItemService items;
    return rendered([&](std::string& out) { putEquip(out, param, isSystem, isMain, items); });
}
std::string decodePlayer(const ChatParam& param, bool isMain) {
    return rendered([&](std::string& out) { putPlayer(out, param, isMain); });
}
std::string decodeTeamMission(std::string_view value) {
    return rendered([&](std::string& out) { putTeamMission(out, value); });
}
std::string decodeTeamApply(const ChatParam& param) {
    return rendered([&](std::string& out) { putLanguageLink(out, 60056, param, true); });
}
// Gives the same text as `decodeTeamApply`; the two links differ through the type number taken
// from the parameter.
std::string decodeBossHomeInvite(const ChatParam& param) {
    return rendered([&](std::string& out) { putLanguageLink(out, 60056, param, true); });
}
std::string decodePlaceBossFort(const ChatParam& param) {
    return rendered([&](std::string& out) { putPlaceBossFort(out, param); });
}
std::string decodePlaceBossCheckPoint(const ChatParam& param) {
    return rendered([&](std::string& out) { putPlaceBossCheckPoint(out, param); });
}
std::string decodeCampName(const ChatParam& param) {
    return rendered([&](std::string& out) { putCampName(out, param); });
}
std::string decodeCampWarAwardShow(const ChatParam& param) {
    return rendered([&](std::string& out) { putLanguageLink(out, 60061, param, false); });
}
std::string decodeCampWarEnter(const ChatParam& param) {
    return rendered([&](std::string& out) { putLanguageLink(out, 60062, param, false); });
}
std::string decodeCampRedPocketType(const ChatParam& param) {
    return rendered([&](std::string& out) { putCampRedPocketType(out, param); });
}
std::string decodeCampRedPocketEnter(const ChatParam& param) {
    return rendered([&](std::string& out) { putLanguageLink(out, 60063, param, false); });
}
std::string decodeCampBossEnter(const ChatParam& param) {
    return rendered([&](std::string& out) { putLanguageLink(out, 60060, param, false); });
}
std::string decodeOneVsManyEnter(const ChatParam& param) {
    return rendered([&](std::string& out) { putLanguageLink(out, 60059, param, false); });
}
std::string decodeSuperPet(const ChatParam& param) {
    return rendered([&](std::string& out) { putSuperPet(out, param); });
}
std::string decodeTitleName(const ChatParam& param) {
    return rendered([&](std::string& out) { putTitleName(out, param); });
}
std::string decodeMapName(const ChatParam& param) {
    return rendered([&](std::string& out) { putMapName(out, param); });
}
// Serves the types that share one text in `putParam`. What a click opens depends on the
// parameter's type and value, not on this function.
std::string decodeGoModuleEnter(const ChatParam& param) {
    return rendered([&](std::string& out) { putLanguageLink(out, 60059, param, true); });
}
// Renders one parameter just as its placeholder in a message would be, including the escaped value
// for types without a renderer.
std::string decodeParam(const ChatParam& param, bool isSystem, bool isMain) {
    ItemService items;
    return rendered([&](std::string& out) { putParam(out, param, isSystem, isMain, items); });
}

namespace {

// What the pass over a message's text stops at: a byte the markup reads as syntax (when the
// text is escaped on the way), the "/" of a face code, the "{" of a placeholder.
enum Stop : unsigned char { kPlain = 0, kSyntax, kSlash, kBrace };
template <bool Escape>
constexpr std::array<unsigned char, 256> kStops = [] {
    // Zero-filled, so every byte is `kPlain` until it is marked.
    std::array<unsigned char, 256> table{};
    // Without escaping no byte is marked as syntax, so markup characters in the text pass through
    // unchanged.
    if (Escape) {
        for (const engine::RichTextEntity& e : engine::kRichTextEntities) {
            table[static_cast<unsigned char>(e.ch)] = kSyntax;
        }
    }
    // Only the first character of the face operator is a stop; whether the rest follows is checked
    // when the scan gets there.
    table[static_cast<unsigned char>(ChatConsts::FACE_OPERATOR[0])] = kSlash;
    table[static_cast<unsigned char>('{')] = kBrace;
    return table;
}();
static_assert(kStops<true>[static_cast<unsigned char>(ChatConsts::FACE_OPERATOR[0])] == kSlash &&
                  kStops<true>[static_cast<unsigned char>('{')] == kBrace,
              "no syntax byte starts a face code or a placeholder");

// Where the run of bytes of 0x80 and above that starts at `i` ends.
size_t skipHighBytes(std::string_view text, size_t i) {
    // The top bit of each of the eight bytes. As every byte is tested alike, the machine's byte
    // order makes no difference.
    constexpr uint64_t kHigh = 0x8080808080808080ull;
    while (i + 8 <= text.size()) {
        uint64_t word;
        // The copy allows a read from any position; reading through a cast pointer would need an
        // aligned address.
        std::memcpy(&word, text.data() + i, 8);
        if ((word & kHigh) != kHigh) {
            break;
        }
        i += 8;
    }
    // Finishes what the word loop left: a tail under eight bytes, or a word with some ASCII in it.
    // For ten high bytes and then "a", the first loop skips eight, this one two, and the result is
    // `i` + 10.
    while (i < text.size() && static_cast<unsigned char>(text[i]) >= 0x80) {
        ++i;
    }
    return i;
}

// The parameter index of a placeholder's digits, as `substitute` reads it (no leading zero);
// the short keys every message has are read here, longer ones by the general reader.
std::optional<size_t> placeholderOf(std::string_view digits) {
    // "0" is index 0 but "01" is no placeholder and stays in the text. The caller passes at least
    // one character, all of them digits; neither is checked here.
    if (digits.size() > 1 && digits.front() == '0') {
        return std::nullopt;
    }
    // Nine digits reach at most 999999999, which fits a `size_t` of 32 bits, so the loop below
    // cannot overflow.
    if (digits.size() > 9) {
        return ExtendString::detail::placeholderIndex(digits);
    }
    size_t n = 0;
    for (char c : digits) {
        n = n * 10 + static_cast<size_t>(c - '0');
    }
    return n;
}

// Faces, then the parameters' texts for the placeholders, in one pass: a placeholder is
// braces and digits only, so none spans a face code, and a face's markup has no brace. A
// parameter is rendered where its placeholder is met (rendering is pure). Escaping on the way
// writes what escaping the whole text first would: the syntax bytes are none of "/", "f",
// "{", "}" or the digits, and their entities hold none of them either.
template <bool Escape>
std::string renderText(std::string_view text, const std::vector<ChatParam>& params, bool isSystem, bool isMain) {
    std::string out;
    // A rough allowance for markup, about 160 bytes per parameter; the string still grows if it
    // falls short.
    out.reserve(text.size() + 160 * params.size() + 160);
    const std::array<unsigned char, 256>& stops = kStops<Escape>;
    ItemService items;
    const size_t n = text.size();
    size_t run = 0; // the start of the text not written yet
    size_t i = 0;
    // Text before `run` has been dealt with, and the bytes from `run` to `i` are waiting to be
    // copied as one block. Every branch that writes to `out` must first flush that block and then
    // move `run`, or text would be lost, doubled or put out of order.
    while (i < n) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x80) {
            // Bytes of characters beyond ASCII are never stops: a run of them is passed over
            // eight at a time.
            i = skipHighBytes(text, i);
            continue;
        }
        const unsigned char stop = stops[byte];
        if (stop == kPlain) {
            ++i;
            continue;
        }
        if (stop == kSyntax) {
            out.append(text.data() + run, i - run);
            out += engine::richTextEntityFor(text[i]);
            // Steps over the character as well as the block, since its entity has just been
            // written in its place.
            run = ++i;
            continue;
        }
        if (stop == kSlash) {
            if (text.substr(i).starts_with(ChatConsts::FACE_OPERATOR)) {
                out.append(text.data() + run, i - run);
                // `putFaceAt` writes something in either case, the image or the "/f" itself, so
                // `run` follows the position it returns.
                i = putFaceAt(out, text, i);
                run = i;
            } else {
                ++i;
            }
            continue;
        }
        // A placeholder of a parameter, or a "{" of the text.
        if (!params.empty()) {
            size_t k = i + 1;
            while (k < n && text[k] >= '0' && text[k] <= '9') {
                ++k;
            }
            // Needs at least one digit and a closing brace: "{}", "{a}" and an unfinished "{12"
            // stay as written.
            if (k > i + 1 && k < n && text[k] == '}') {
                const std::optional<size_t> index = placeholderOf(text.substr(i + 1, k - i - 1));
                // An index without a parameter leaves the placeholder visible: with two
                // parameters, "{1}" is replaced and "{2}" is kept.
                if (index && *index < params.size()) {
                    out.append(text.data() + run, i - run);
                    // The output goes straight into `out` and is not scanned again, so "{0}" or
                    // "/f001" inside a parameter's value is not expanded a second time.
                    putParam(out, params[*index], isSystem, isMain, items);
                    i = k + 1;
                    run = i;
                    continue;
                }
            }
        }
        // Moves past the "{" alone, so in "{{0}" the second brace is still found as the start of a
        // placeholder.
        ++i;
    }
    // Writes the block still waiting when the text ends; its length is zero when the last thing
    // written reached the end.
    out.append(text.data() + run, n - run);
    return out;
}

} // namespace

// Takes the text as markup: its syntax characters take effect. For text whose characters should
// appear literally use `parsePlayerText`, which treats faces and parameters the same way.
std::string parseParam(std::string_view text, const std::vector<ChatParam>& params, bool isSystem, bool isMain) {
    return renderText<false>(text, params, isSystem, isMain);
}

std::string parsePlayerText(std::string_view text, const std::vector<ChatParam>& params, bool isSystem, bool isMain) {
    return renderText<true>(text, params, isSystem, isMain);
}

namespace {

// How a clicked link's fields after the type are read.
enum class Field { Id, Pos, Text, Any };
// Describes what must follow the type in a link value; `parseLinkValue` checks it before a handler
// runs, so handlers can count on the number and kind of the required fields.
struct LinkForm {
    std::vector<Field> fields;
    // Read when present; none may be missing before it.
    std::vector<Field> optional;
};

// The types that act on a click, with the fields their action reads.
std::optional<LinkForm> clickForm(int type) {
    using F = Field;
    // An empty form and no form mean different things: the first lets a click act without fields,
    // the second makes `parseLinkValue` refuse it. A new clickable type needs an entry here as
    // well as a handler.
    switch (static_cast<Param_Types>(type)) {
    case Param_Types::Props: return LinkForm{{F::Id, F::Any, F::Any}, {}};
    case Param_Types::Equip: return LinkForm{{F::Id, F::Id, F::Id, F::Any}, {}};
    case Param_Types::Player: return LinkForm{{F::Id, F::Text, F::Any}, {}};
    case Param_Types::TeamApply: return LinkForm{{F::Id, F::Text}, {}};
    case Param_Types::BossHomeInvite: return LinkForm{{F::Text, F::Text}, {}};
    case Param_Types::MapId:
    case Param_Types::GoMap: return LinkForm{{F::Id}, {}};
    // Three fields are required and a fourth may be left out, but if present it must be a whole
    // number.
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
    // Positions may have a fraction, so "12.5" passes here though it would fail as an id.
    case Field::Pos: return wholeReal(field).has_value();
    case Field::Text:
    case Field::Any: return true;
    }
    return false;
}

void refuse(std::string_view why, std::string_view linkValue) {
    // The link value is escaped before it is logged, so its markup characters appear as text.
    log_warn("chat link refused (", why, "): ", HtmlUtil::escape(linkValue));
}

} // namespace

void parseLinkValue(std::string_view linkValue) {
    Fields fields = fieldsOf(linkValue);
    const IntField type = fields.empty() ? IntField{} : wholeInt(fields[0]);
    // The range is tested before the cast, because narrowing could turn a large number into
    // another valid type: 4294967297 would become 1.
    const std::optional<LinkForm> form =
        type && *type >= INT32_MIN && *type <= INT32_MAX ? clickForm(static_cast<int>(*type)) : std::nullopt;
    if (!form) {
        refuse("no link type", linkValue);
        return;
    }
    // With the type removed, field i lines up with entry i of the form, and the handler receives
    // just the fields. `type` holds a number, not a view, so it stays usable.
    fields.erase(fields.begin());
    // Only too few fields are refused; extra ones are passed on to the handler unchecked.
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
    // Optional entries follow the required ones. With three required and one optional, four fields
    // have `fields[3]` checked, while three fields end the loop at once.
    for (size_t i = 0; i < form->optional.size() && form->fields.size() + i < fields.size(); ++i) {
        if (!fits(form->optional[i], fields[form->fields.size() + i])) {
            refuse("malformed field", linkValue);
            return;
        }
    }
    AppContext& ctx = AppContext::current();
    const LinkHandlers* handlers = ctx.modules().find<LinkHandlers>();
    const LinkHandlers::Handler* handler = handlers ? handlers->find(static_cast<int>(*type)) : nullptr;
    // A type without a registered handler passes all the checks and then does nothing, with no log
    // entry.
    if (handler) {
        (*handler)(ctx, fields);
    }
}

} // namespace LinkHelp
