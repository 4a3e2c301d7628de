#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/att/model/vo/KeyValueVo.h"

// The attribute ids that the server reports for actors, their display names, the display
// form of their values, their colours and their order. The ids and their data are the one
// table of `AttTable.def`.
namespace AttConst {

#define ATT(name, id, lang, magicLang, percent, panelPercent, setter, conv) inline constexpr int64_t name = id;
#define ATT_PROVISIONAL ATT
#include "game/att/AttTable.def"
#undef ATT_PROVISIONAL
#undef ATT

// The sources of experience.
enum class ExpSource : int64_t {
    CampWarPrepare = 284, // the preparation stage of the faction war
};

// The display name of the attribute for a career (`LivethingConst::Career`); without one, or
// with the all-careers value, the own role's career. An id without a name gives "未知" and the
// id.
std::string getAttStr(int64_t cusKey, std::optional<int> cusCareer = std::nullopt);
// The display text of a value: value / 100 and "%" for a percentage attribute, else the number.
std::string autoConvertAttValueStr(int64_t cusKey, double cusValue);
// The same for the role's attribute panel: its own percentage set, and the four rates shown
// combined with their values where `attr_tips_cfg` asks for it (`type` 1).
std::string autoConvertAttValueForRolePanelStr(int64_t cusKey, double cusValue);
// The bitmap font of an attribute's floating gain; empty for the plain font.
std::string_view getFontName(int64_t cusType, std::optional<double> cusValue = std::nullopt);
// The floating text of a gain: the amount, at least 0 (none counts as 0), "j+" before it for
// experience.
std::string getFontText(int64_t cusType, std::optional<double> cusValue = std::nullopt);
// The colours of the attribute's name and value (`attr_cfg`).
std::string getTypeColorByType(int64_t cusType);
std::string getValueColorByType(int64_t cusType);
// A new list of the same records in display order: heavier `attr_cfg` weight first, then by
// id, and of one id the larger value first.
std::vector<KeyValueVo> sortAttList(const std::vector<KeyValueVo>& cusList);

} // namespace AttConst
