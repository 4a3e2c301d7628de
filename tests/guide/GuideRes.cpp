/*
 * Builds the text resources and readable payloads that the guide tests share. Rows given in C++
 * become the source of a guide table, and a second helper appends a host window layout and its
 * language rows to the same options, so both can be combined before a client fixture is made from
 * them. The payload printers turn event arguments into short strings, which lets a test compare
 * whole recorded bus lines.
 */
#include "guide/GuideRes.h"

#include <utility>

std::string busText(const BusRecorder&, const Event::DoTaskRecord& r) {
    return "{taskId=" + std::to_string(r.taskId) + "}";
}

std::string busText(const BusRecorder&, const ExitParams& p) {
    // An absent time prints as nil, and a callback shows only by its presence: ten seconds with a
    // callback gives "{time=10 callBack}".
    return "{time=" + (p.time ? std::to_string(*p.time) : std::string("nil")) + (p.callBack ? " callBack}" : "}");
}

std::string busText(const BusRecorder&, const AutoFightVo&) { return "{vo}"; }

FixtureOptions guideRes(const std::vector<GuideRow>& rows) {
    std::string table = "return {\n";
    for (const GuideRow& r : rows) {
        std::string steps;
        for (int i = 1; i <= r.steps; ++i) {
            // Steps count from 1, so firstWord 8300 with three steps gives 8301, 8302 and 8303.
            // Zero is kept as 0 for every step instead of becoming 1, 2, 3.
            const int64_t word = r.firstWord == 0 ? 0 : r.firstWord + i;
            steps += "{ taskword = " + std::to_string(word) + ", open_module = 0, item_id = {} }, ";
        }
        table += "[" + std::to_string(r.guideId) + "] = { id = " + std::to_string(r.taskId) +
                 ", open_mode = " + std::to_string(r.openMode) + ", task_state = " + std::to_string(r.taskState) +
                 ", is_restart = 1, module_id = 0, relevance = " + (r.relevance ? "1" : "0") +
                 ", open_trigger = " + (r.openTrigger ? "1" : "0") + ", is_endguide = " + (r.endGuide ? "1" : "0") +
                 ", next_guide = " + std::to_string(r.nextGuide) + ", guide_step = { " + steps + "} },\n";
    }
    table += "}";
    FixtureOptions options;
    options.files.emplace_back("config/guide.tbl", std::move(table));
    return options;
}

#include "core/ui/UIDefine.h"
#include "core/ui/UIList.h"

void addHostRes(FixtureOptions& options) {
    options.files.emplace_back("ui/test/guideHost.ui", R"({
  "name": "guideHost", "size": [1280, 720],
  "children": [
    {"name": "btnA", "kind": "Button", "position": [100, 100], "size": [80, 40]},
    {"name": "btnB", "kind": "Button", "position": [900, 300], "size": [120, 200]},
    {"name": "btnC", "kind": "Button", "position": [1200, 20], "size": [60, 60]},
    {"name": "wtStage", "position": [400, 400], "size": [200, 200]}
  ]
})");
    std::string language = "return {\n";
    for (int i = 1; i <= 7; ++i) {
        language += "[" + std::to_string(8300 + i) + "] = { show = 1, string = \"第" + std::to_string(i) + "步\" },\n";
    }
    // This piece also closes the table, so it has to come after the numbered rows.
    language += "[9001] = { show = 1, string = \"另一句\" },\n}";
    options.files.emplace_back("config/language.tbl", std::move(language));
}

void registerHost(ClientFixture& t) {
    t.uiList().add<GuideHostView>(UIRow::of("test/GuideHostView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
}
