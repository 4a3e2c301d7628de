/*
 * Turns attribute ids and raw values into what the player reads: names, value texts, floating gain
 * texts, fonts, colours and list order. Names and percentage flags come from the constant
 * attribute table, while colours and sort weights are asked of the attribute model. The own role
 * is consulted only where a career or the combined rates are needed, and both places cope with its
 * absence.
 */
#include "game/att/AttConst.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/ConfigManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/NumberText.h"
#include "game/att/AttTable.h"
#include "game/att/model/AttManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingConst.h"

namespace AttConst {
namespace {

int ownCareer() {
    const RoleManager* role = RoleManager::find();
    return role ? role->getRoleBaseVo().getCareer() : LivethingConst::Career::All;
}

// Stored values are hundredths of a percent: 1250 becomes 12.5 before the sign is added.
std::string percentText(double value) { return numberToText(value / 100) + "%"; }

AttManager& attManager() { return AppContext::current().modules().get<AttManager>(); }

} // namespace

std::string getAttStr(int64_t cusKey, std::optional<int> cusCareer) {
    const int career = !cusCareer || *cusCareer == LivethingConst::Career::All ? ownCareer() : *cusCareer;
    const AttRow* row = AttTable::find(cusKey);
    if (!row || row->lang == 0) {
        return "未知" + numberToText(cusKey);
    }
    const int64_t lang = career == LivethingConst::Career::Mage && row->magicLang != 0 ? row->magicLang : row->lang;
    return LanguageUtil::getLanguage(lang);
}

std::string autoConvertAttValueStr(int64_t cusKey, double cusValue) {
    const AttRow* row = AttTable::find(cusKey);
    return row && row->percent ? percentText(cusValue) : numberToText(cusValue);
}

std::string autoConvertAttValueForRolePanelStr(int64_t cusKey, double cusValue) {
    cfg::View tips = ConfigManager::getConfig("attr_tips_cfg", cusKey);
    if (tips && tips.getInt("type") == 1) {
        const RoleManager* role = RoleManager::find();
        if (role) {
            const RoleVo& vo = role->getRoleVo();
            // Rate and value are both in hundredths of a percent: 500 and 250 give 5 + 2.5, so
            // 7.5%.
            auto combined = [](int64_t rate, int64_t value) {
                return numberToText(double(rate) / 100 + double(value) / 100) + "%";
            };
            // These four read the role's own figures and ignore the value passed in.
            switch (cusKey) {
            case CRIT_RATE: return combined(vo.getCritRate(), vo.getCrit());
            case RESIST_CRIT_RATE: return combined(vo.getResistCritRate(), vo.getAntiCrit());
            case HIT_RATE: return combined(vo.getHitRate(), vo.getHit());
            case DODGE_RATE: return combined(vo.getDodgeRate(), vo.getDodge());
            default: break;
            }
        }
        // Reached by type 1 attributes outside the four cases, or when there is no role: the plain
        // number is shown and the table's panel flag is not consulted.
        return numberToText(cusValue);
    }
    const AttRow* row = AttTable::find(cusKey);
    return row && row->panelPercent ? percentText(cusValue) : numberToText(cusValue);
}

std::string_view getFontName(int64_t cusType, std::optional<double>) {
    return cusType == EXP ? "fonts/imagefont_g_1.fnt" : "";
}

std::string getFontText(int64_t cusType, std::optional<double> cusValue) {
    // A missing or negative amount becomes 0, so a change of -30 experience reads "j+0".
    const std::string amount = numberToText(std::max(0.0, cusValue.value_or(0)));
    return cusType == EXP ? "j+" + amount : amount;
}

std::string getTypeColorByType(int64_t cusType) { return attManager().getAttTypeColor(cusType); }

std::string getValueColorByType(int64_t cusType) { return attManager().getAttValueColor(cusType); }

std::vector<KeyValueVo> sortAttList(const std::vector<KeyValueVo>& cusList) {
    // Weight, then id, then value: a strict order that keeps every order the lists rely on.
    AttManager& att = attManager();
    // Each weight is looked up once here, so the comparisons during the sort need no model
    // lookups.
    std::vector<std::pair<int64_t, KeyValueVo>> keyed;
    keyed.reserve(cusList.size());
    for (const KeyValueVo& kv : cusList) {
        keyed.emplace_back(att.getAttSort(kv.getKey()), kv);
    }
    // std::sort is not stable, but two entries that tie on weight, id and value are identical, so
    // their order cannot show.
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) {
            return a.first > b.first;
        }
        if (a.second.getKey() != b.second.getKey()) {
            return a.second.getKey() < b.second.getKey();
        }
        return a.second.getValue() > b.second.getValue();
    });
    std::vector<KeyValueVo> sorted;
    sorted.reserve(keyed.size());
    for (auto& [weight, kv] : keyed) {
        sorted.push_back(kv);
    }
    return sorted;
}

} // namespace AttConst
