/*
 * Copies a menu row into the object by field name; the title becomes a string of its own.
 */
#include "game/mainui/model/vo/MainMenuConfigVo.h"

#include "core/global/ConfigView.h"

void MainMenuConfigVo::parseConfigData(const cfg::View& row) {
    mIcon = row.getInt("icon");
    mTitle = std::string(row.getString("title"));
    mPos = row.getInt("pos");
    mFunctionId = row.getInt("function_id");
    mType = row.getInt("type");
}
