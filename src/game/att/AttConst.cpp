#include "game/att/AttConst.h"

#include <algorithm>
#include <array>

#include "core/utils/LanguageUtil.h"
#include "core/utils/NumberText.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingConst.h"

namespace AttConst {
namespace {

struct AttRow {
    int64_t id;
    // The language id of the display name; 0 for an attribute without one.
    int64_t lang;
    // The mage's wording where it differs, else 0.
    int64_t magicLang;
    // The value carries hundredths of a percent.
    bool percent;
};

constexpr std::array kRows{
#define ATT(name, id, lang, magicLang, percent) AttRow{id, lang, magicLang, percent},
#define ATT_PROVISIONAL ATT
#include "game/att/AttTable.def"
#undef ATT_PROVISIONAL
#undef ATT
};

constexpr bool idsDistinct() {
    for (size_t i = 0; i < kRows.size(); ++i) {
        for (size_t j = i + 1; j < kRows.size(); ++j) {
            if (kRows[i].id == kRows[j].id) {
                return false;
            }
        }
    }
    return true;
}
static_assert(idsDistinct(), "two attributes share an id");

int ownCareer() {
    const RoleManager* role = RoleManager::find();
    return role ? role->getRoleBaseVo().getCareer() : LivethingConst::Career::All;
}

const AttRow* findAttRow(int64_t id) {
    auto it = std::find_if(kRows.begin(), kRows.end(), [id](const AttRow& r) { return r.id == id; });
    return it == kRows.end() ? nullptr : &*it;
}

} // namespace

std::string getAttStr(int64_t cusKey, std::optional<int> cusCareer) {
    const int career = !cusCareer || *cusCareer == LivethingConst::Career::All ? ownCareer() : *cusCareer;
    const AttRow* row = findAttRow(cusKey);
    if (!row || row->lang == 0) {
        return "未知" + numberToText(cusKey);
    }
    const int64_t lang = career == LivethingConst::Career::Mage && row->magicLang != 0 ? row->magicLang : row->lang;
    return LanguageUtil::getLanguage(lang);
}

std::string autoConvertAttValueStr(int64_t cusKey, double cusValue) {
    const AttRow* row = findAttRow(cusKey);
    if (row && row->percent) {
        return numberToText(cusValue / 100) + "%";
    }
    return numberToText(cusValue);
}

} // namespace AttConst
