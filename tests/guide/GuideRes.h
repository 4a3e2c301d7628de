#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/guide/ExitParams.h"
#include "game/role/model/vo/AutoFightVo.h"
#include "game/task/TaskEvents.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"

std::string busText(const BusRecorder&, const Event::DoTaskRecord& r);
std::string busText(const BusRecorder&, const ExitParams& p);
std::string busText(const BusRecorder&, const AutoFightVo&);

// A row of the test guide table.
struct GuideRow {
    int64_t guideId;
    int64_t taskId = 0;
    int64_t openMode = 1;
    int steps = 3;
    bool relevance = false;
    bool openTrigger = false;
    bool endGuide = false;
    int64_t firstWord = 0;
    int64_t taskState = 2;
    int64_t nextGuide = 0;
};

// The guide table of the tests: the rows given, each step's text id `firstWord` + its index
// (or 0 when `firstWord` is 0), with row 2023 of the effects table kept.
FixtureOptions guideRes(const std::vector<GuideRow>& rows);

#include "core/framework/View.h"

// A window of the tests with widgets to point at: `btnA` (80 by 40 at (100, 100)), `btnB`
// (120 by 200 at (900, 300)), `btnC` (the close button) and `wtStage`.
class GuideHostView : public View {
public:
    GAME_VIEW(GuideHostView, View);
    static constexpr std::string_view kModuleName = "GuideHostView";
    static constexpr const char* UI_FILENAME = "ui/test/guideHost.ui";
    using View::View;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override { return View::deactive(); }
};

// The host window's layout and language rows 8301 to 8307 ("第1步" ...) and 9001 ("另一句"),
// added to the options.
void addHostRes(FixtureOptions& options);
// Registers the host window.
void registerHost(ClientFixture& t);
