#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The attribute ids that the server reports for actors, their display names and the display
// form of their values. The ids and their data are the one table of `AttTable.def`.
namespace AttConst {

#define ATT(name, id, lang, magicLang, percent) inline constexpr int64_t name = id;
#define ATT_PROVISIONAL ATT
#include "game/att/AttTable.def"
#undef ATT_PROVISIONAL
#undef ATT

// The display name of the attribute for a career (`LivethingConst::Career`); without one, or
// with the all-careers value, the own role's career. An id without a name gives "未知" and the
// id.
std::string getAttStr(int64_t cusKey, std::optional<int> cusCareer = std::nullopt);
// The display text of a value: value / 100 and "%" for a percentage attribute, else the number.
std::string autoConvertAttValueStr(int64_t cusKey, double cusValue);

} // namespace AttConst
