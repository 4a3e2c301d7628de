/*
 * Types on the number pad by tapping its keys and compares the number that its callback receives,
 * with a new pad request for each row.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/ui/UI.h"
#include "engine/ui/Label.h"
#include "game/tip/TipsHelper.h"
#include "game/tip/view/NumberKeyboradTipsView.h"
#include "support/client/ClientFixture.h"

namespace {

// One round at the pad: the widget names of the keys in tapping order, the allowed range and the
// number expected back.
struct PadCase {
    const char* what;
    std::vector<std::string> keys;
    int64_t min;
    int64_t max;
    int64_t chosen;
};

// The pad hands back a whole number within its range; an empty field gives the minimum.
TEST(NumberKeyboard, ConfirmHandsBackTheTypedNumberWithinTheRange) {
    ClientFixture app{Start::Loaded};
    // The last row types thirty nines, far more than the 19 digits an int64_t can hold, so the
    // limit has to work without converting the text blindly.
    const std::vector<PadCase> cases{
        {"typed within", {"btnNum1", "btnNum2"}, 0, 20, 12},
        {"above the maximum", {"btnNum9", "btnNum9"}, 0, 20, 20},
        {"below the minimum", {"btnNum1"}, 3, 20, 3},
        {"empty", {}, 2, 20, 2},
        {"deleted back to empty", {"btnNum5", "btnDelete"}, 1, 20, 1},
        {"a leading zero is replaced", {"btnNum0", "btnNum7"}, 0, 20, 7},
        {"far too many digits", std::vector<std::string>(30, "btnNum9"), 0, 50, 50},
    };
    for (const PadCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Empty until the callback runs, which tells a pad that handed back nothing from one that
        // handed back 0.
        std::optional<int64_t> chosen;
        TipsConst::NumberKeyboradData data;
        data.min = c.min;
        data.max = c.max;
        // Captures a local by reference; the confirm tap below comes while it is still alive.
        data.onChoose = [&chosen](int64_t n) { chosen = n; };
        TipsHelper::showTips(TipsConst::TipsType::NumberKeyborad, nullptr, data);
        auto* pad = dynamic_cast<NumberKeyboradTipsView*>(app.ui().getOpenedUI("NumberKeyborad"));
        ASSERT_NE(pad, nullptr);
        for (const std::string& key : c.keys) {
            app.tap(*pad->getWidget(key));
        }
        EXPECT_EQ(pad->getWidget<engine::Label>("labNum")->getText(), pad->getTyped());
        app.tap(*pad->getWidget("btnConfirm"));
        EXPECT_EQ(chosen, std::optional<int64_t>(c.chosen));
        EXPECT_FALSE(app.ui().isOpened("NumberKeyborad"));
    }
}

} // namespace
