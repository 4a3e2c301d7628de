/*
 * Checks that the result windows can be used at two screen widths. Each window is opened in a
 * client of its own and told to show its success panel. The panel and every pressable widget found
 * by walking the window's tree must then lie on the screen, and no other widget may take a
 * button's touch.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ui/UI.h"
#include "engine/Engine.h"
#include "engine/app/App.h"
#include "engine/ui/Widget.h"
#include "game/campBoss/view/CampBossResultViews.h"
#include "game/campHall/view/CampStepDupCompleteView.h"
#include "game/dup/growDup/view/GrowDupSettleView.h"
#include "game/dup/tower/view/TowerCompleteView.h"
#include "game/duplicate/view/DupComplete.h"
#include "game/singleBoss/demons/view/DemonsCompleteView.h"
#include "support/client/ClientFixture.h"
#include "support/client/ScreenPlace.h"

namespace {

// Hides the concrete window type behind one signature, so different windows fit in one table. The
// name is printed as a C string in failure messages.
struct ResultWindow {
    const char* name;
    std::function<DupComplete*(ClientFixture&)> open;
};

template <class T>
ResultWindow resultWindow() {
    return {T::kModuleName.data(), [](ClientFixture& t) -> DupComplete* { return t.ui().open<T>(); }};
}

// Every shown widget of the window that a player presses.
std::vector<const engine::Widget*> resultPressables(const engine::Widget& root) {
    std::vector<const engine::Widget*> out;
    std::function<void(const engine::Widget&)> walk = [&](const engine::Widget& w) {
        // A hidden widget ends the walk for its whole subtree.
        if (!w.isShownOnScreen()) {
            return;
        }
        // Being touch-enabled is not enough: without a handler or with an empty area there is
        // nothing for a player to press.
        if (w.isTouchEnabled() && w.hasAnyHandlers() && w.getSize().width > 0 && w.getSize().height > 0) {
            out.push_back(&w);
        }
        // The master UI is walked separately from the children, so that buttons inside it are
        // found too.
        if (const engine::Widget::Ptr& m = w.masterUI()) {
            walk(*m);
        }
        for (const engine::Widget::Ptr& c : w.getChildren()) {
            walk(*c);
        }
    };
    walk(root);
    return out;
}

// The result windows of the dungeons, bosses and faction activities keep their success panel
// at the base's offsets in a holder that brings it onto the screen, where its buttons take
// their touches.
TEST(ResultPanels, TheSuccessPanelAndEveryButtonShownLieOnTheScreenAndTakeTheirTouches) {
    const std::vector<ResultWindow> windows{resultWindow<TowerCompleteView>(),    resultWindow<DemonsCompleteView>(),
                                      resultWindow<DemonsFailView>(),       resultWindow<CampBossSuccessView>(),
                                      resultWindow<CampBossFailView>(),     resultWindow<GrowDupSettleView>(),
                                      resultWindow<CampStepDupCompleteView>()};
    // Both sizes have the same height; the second is 280 units wider, which shows up panels placed
    // for one width only.
    for (const engine::Size screen : {engine::Size{1280, 720}, engine::Size{1560, 720}}) {
        for (const ResultWindow& w : windows) {
            ClientFixture t{Start::NoWindows};
            // Set before the window opens, so the window is laid out for this size from the start.
            t.engine().app().setScreenSize(screen);
            DupComplete* v = w.open(t);
            ASSERT_NE(v, nullptr) << w.name;
            // Called on the fail windows as well, because the panel belongs to their common base.
            v->showSuccess();
            t.advance(0.5);
            const engine::Widget& panel = *v->successPanel();
            ASSERT_TRUE(panel.isShownOnScreen()) << w.name;
            EXPECT_TRUE(liesOnScreen(t, panel)) << w.name << " at " << screen.width << ": the success panel";
            const auto buttons = resultPressables(*v->getUI());
            EXPECT_FALSE(buttons.empty()) << w.name;
            for (const engine::Widget* b : buttons) {
                EXPECT_TRUE(liesOnScreen(t, *b)) << w.name << " at " << screen.width << ": " << ClientFixture::widgetPath(*b);
                // Asks which widget really gets a touch aimed at this button; one lying over it
                // would make the button dead although it is visible.
                EXPECT_FALSE(ClientFixture::takenByAnother(*b, t.touchTakerAt(*b)))
                    << w.name << " at " << screen.width << ": " << ClientFixture::widgetPath(*b);
            }
        }
    }
}

} // namespace
