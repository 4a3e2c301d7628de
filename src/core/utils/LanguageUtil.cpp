#include "core/utils/LanguageUtil.h"

#include "core/global/ConfigManager.h"
#include "core/utils/NumberText.h"

namespace LanguageUtil {

std::string getLanguageArgs(std::optional<int64_t> id, std::span<const ExtendString::SubstituteArg> values) {
    if (!id) {
        return "没传语言包id";
    }
    if (*id == 0) {
        return "语言包id为0";
    }
    cfg::View row = ConfigManager::getLanguageConfigData(*id);
    if (!row) {
        return "找不到语言包" + numberToText(*id) + "，请发群里找策划";
    }
    return ExtendString::substituteArgs(row.getString("string"), values);
}

} // namespace LanguageUtil
