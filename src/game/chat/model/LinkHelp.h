#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "core/Forward.h"
#include "game/chat/model/ChatConsts.h"
#include "game/chat/model/vo/ChatParam.h"

class PetEquipVo;
class PropsVo;

// How links travel inside chat messages and come back to life. The format is shared with the
// server and every other client: a parameter value joins its fields with "#&", a link value
// is the type number, "#&" and the value (or the type alone for some types). Rendering reads
// only the tables of other services, never the chat store.
namespace LinkHelp {

// The sender's input: display text to the parameter it stands for.
using PackList = std::map<std::string, ChatParam, std::less<>>;
struct Packed {
    std::string display;
    std::optional<ChatParam> param;
};
// What a type packs: a face index, a text, an item or equipment, a pet-equipment item.
using PackData = std::variant<std::monostate, int64_t, std::string, const PropsVo*, const PetEquipVo*>;

Packed packageParam(ChatConsts::Param_Types type, const PackData& data, PackList& list);
// Template, bind value and expiry time.
Packed packageProps(const PropsVo& vo, PackList& list);
// Template, the own role as owner, the item's id and its quality.
Packed packageEquip(const PropsVo& vo, PackList& list);
Packed packagePetEquip(const PetEquipVo& vo, PackList& list);
// "/f" and the index in three digits.
std::string packageFace(int64_t index);

// The rich text of a message. The text must already be safe markup: the record escapes a
// player's text before it comes here; parameter values are escaped here.
std::string parseParam(std::string_view text, const std::vector<ChatParam>& params, bool isSystem, bool isMain);
// The same for a player's raw text, escaped as it is rendered: what
// `parseParam(HtmlUtil::escape(text), ...)` gives, in one pass.
std::string parsePlayerText(std::string_view text, const std::vector<ChatParam>& params, bool isSystem, bool isMain);
// Face codes to face images; a code of face 0 stays text.
std::string decodeFace(std::string_view text);
// One parameter's display text, by its type.
std::string decodeParam(const ChatParam& param, bool isSystem, bool isMain);

std::string decodeNumber(std::string_view value);
std::string decodeProps(const ChatParam& param, bool isSystem, bool isMain);
std::string decodeEquip(const ChatParam& param, bool isSystem, bool isMain);
std::string decodePlayer(const ChatParam& param, bool isMain);
std::string decodeTeamMission(std::string_view value);
std::string decodeTeamApply(const ChatParam& param);
std::string decodeBossHomeInvite(const ChatParam& param);
std::string decodePlaceBossFort(const ChatParam& param);
std::string decodePlaceBossCheckPoint(const ChatParam& param);
std::string decodeCampName(const ChatParam& param);
std::string decodeCampWarAwardShow(const ChatParam& param);
std::string decodeCampWarEnter(const ChatParam& param);
std::string decodeCampRedPocketType(const ChatParam& param);
std::string decodeCampRedPocketEnter(const ChatParam& param);
std::string decodeCampBossEnter(const ChatParam& param);
std::string decodeOneVsManyEnter(const ChatParam& param);
std::string decodeSuperPet(const ChatParam& param);
std::string decodeTitleName(const ChatParam& param);
std::string decodeMapName(const ChatParam& param);
// The entrances shown as text 60059 whose link is the type and the value.
std::string decodeGoModuleEnter(const ChatParam& param);

// Acts on a tapped link value. A value another player may have shaped is checked first: a
// malformed one is refused with one warning line and does nothing.
void parseLinkValue(std::string_view linkValue);

} // namespace LinkHelp

// The click actions by link type, entered by the folders whose targets exist. The fields
// handed on are the value's fields after the type, already checked against the type's form.
class LinkHandlers {
public:
    static constexpr std::string_view kModuleName = "LinkHandlers";
    using Handler = std::function<void(AppContext&, const std::vector<std::string>& fields)>;

    // One handler per type; a second replaces the first.
    void set(ChatConsts::Param_Types type, Handler h) { mHandlers[ChatConsts::id(type)] = std::move(h); }
    const Handler* find(int type) const {
        auto it = mHandlers.find(type);
        return it == mHandlers.end() ? nullptr : &it->second;
    }

private:
    std::unordered_map<int, Handler> mHandlers;
};
