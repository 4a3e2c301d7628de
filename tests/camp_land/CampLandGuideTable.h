/*
 * Supplies fixture options that replace config/guide.tbl with the text on disk plus one added row,
 * so a test can set that guide's steps while the other rows stay as they are.
 */
#pragma once
#include <fstream>
#include <sstream>
#include <string>

#include "game/guide/GuideConst.h"
#include "support/client/ClientFixture.h"

namespace camptest {

// The shipped guide table with a territory-map guide of six steps.
inline FixtureOptions withMapGuide() {
    std::ifstream in(std::string(CLIENT_RES_DIR) + "/config/guide.tbl");
    std::stringstream text;
    text << in.rdbuf();
    std::string table = text.str();
    std::string step = "{ taskword = 0, open_module = 0, item_id = {} }";
    std::string steps = step;
    // The first step is already in place, so the loop adds five more, each with its leading comma.
    for (int i = 1; i < 6; ++i) {
        steps += ", " + step;
    }
    const std::string row = "    [" + std::to_string(GuideConst::GuideType::CampLandMap) +
                            "] = { id = 0, open_mode = 2, task_state = 2, is_restart = 1, module_id = 0, next_guide = 0, "
                            "guide_step = { " +
                            steps + " }, view = \"\", relevance = 0, open_trigger = 1, auto_openMenu = 0, is_endguide = 0 },\n";
    // The row must land inside the outer table, before its closing brace. Without this ending, end
    // is npos and insert throws std::out_of_range.
    const size_t end = table.rfind("}\nreturn guide");
    table.insert(end, row);
    return {.files = {{"config/guide.tbl", table}}};
}

} // namespace camptest
