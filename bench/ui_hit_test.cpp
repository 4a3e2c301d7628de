// Hit-testing a widget tree of 5,000 widgets (500 chains ten levels deep, a quarter of the
// widgets hidden) at 1,000 random points, against the baseline: a top-down linear scan of the
// same widgets' screen rectangles, precomputed in a flat array with the hidden ones dropped.
// The baseline skips transforms and visibility and is a lower bound, not like for like.
// On top of the chains stands a window whose stage shows a scene with five touch-enabled 3D
// canvases of ten widgets each, which take touches where the camera draws them; the baseline
// holds their drawn rectangles first.
// Also: a touch moved 1,000 times over a button of a scroll view's content (each move past the
// drag distance is handed over once, then scrolls the view), against the hit test of as many
// points: a move costs no more than a hit test.
// Also: adding 10,000 new widgets as children of one widget, in order, against pushing the same
// new widgets into a vector; both make and destroy the widgets inside the loop.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/Engine.h"
#include "engine/app/Clock.h"
#include "engine/scene/FaceCameraCanvas.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/View3D.h"

namespace {

struct FlatRect {
    double x0, y0, x1, y1;
    const engine::Widget* widget;
};

struct Scene {
    engine::ManualClock clock;
    std::unique_ptr<engine::Engine> eng;
    std::vector<engine::Vector2> points;
    std::vector<FlatRect> flat; // top-down

    Scene() {
        engine::EngineOptions o;
        o.clock = &clock;
        o.facts = engine::PlatformFacts{};
        eng = std::make_unique<engine::Engine>(std::move(o));
        std::mt19937 rng(20240601);
        std::uniform_real_distribution<double> px(0, 1280), py(0, 720), side(20, 200), unit(0, 1);
        engine::UISystem& ui = eng->uiSystem();
        for (int chain = 0; chain < 500; ++chain) {
            engine::Widget::Ptr parent = ui.getRoot();
            for (int level = 0; level < 10; ++level) {
                auto w = engine::Widget::create();
                engine::Vector2 screen{px(rng), py(rng)};
                w->setSize({side(rng), side(rng)});
                w->setTouchEnabled(true);
                w->setSwallowTouches(true);
                w->setVisible(unit(rng) >= 0.25);
                parent->addChild(w);
                w->setScreenPosition(screen);
                parent = w;
            }
        }
        addStage(rng);
        // The baseline's rectangles, in the tree's own top-down order, hidden subtrees dropped:
        // the canvases' widgets first, as drawn by the stage of the topmost window.
        for (size_t c = 0; c < canvases.size(); ++c) {
            const auto& kids = canvases[c]->getWidgetRoot()->getChildren();
            for (size_t k = kids.size(); k-- > 0;) {
                const engine::Vector2 a = *ui.screenPointOf(*kids[k], {0, 0});
                const engine::Vector2 b = *ui.screenPointOf(*kids[k], {kids[k]->getSize().width, kids[k]->getSize().height});
                flat.push_back({a.x, a.y, b.x, b.y, kids[k].get()});
            }
        }
        collect(ui.getRoot().get());
        for (int i = 0; i < 1000; ++i) {
            points.push_back({px(rng), py(rng)});
        }
    }

    // A full-screen window with a stage whose camera looks at five canvases, nearer ones first
    // in the list, of ten buttons each.
    std::shared_ptr<engine::Scene> scene;
    std::vector<engine::FaceCameraCanvas::Ptr> canvases;
    void addStage(std::mt19937& rng) {
        engine::UISystem& ui = eng->uiSystem();
        scene = eng->scenes().createScene();
        auto window = engine::Widget::create("stageWindow");
        window->setSize(ui.getScreenSize());
        ui.getRoot()->addChild(window);
        auto stage = engine::View3D::create("stage");
        stage->setSize(ui.getScreenSize());
        stage->setScreenSize(ui.getScreenSize());
        window->addChild(stage);
        stage->setScene(scene, scene->getMainCamera());
        std::uniform_real_distribution<double> x(-300, 300), y(-150, 150), cell(0, 150);
        for (int c = 0; c < 5; ++c) {
            auto canvas = engine::FaceCameraCanvas::create();
            canvas->setPosition({x(rng), y(rng), 600.0 + 100 * c});
            canvas->setSize(300, 200);
            canvas->touchEnabled = true;
            for (int k = 0; k < 10; ++k) {
                auto b = engine::Button::create();
                b->setSize({40, 30});
                b->setPosition({cell(rng), cell(rng) / 2});
                canvas->getWidgetRoot()->addChild(b);
            }
            scene->getRoot()->addChild(canvas);
            ui.joinCanvas(*canvas);
            canvases.push_back(canvas);
        }
    }

    void collect(const engine::Widget* w) {
        if (!w->isVisible() || w->getName() == "stageWindow") {
            return;
        }
        const auto& kids = w->getChildren();
        for (size_t i = kids.size(); i-- > 0;) {
            collect(kids[i].get());
        }
        if (w->isTouchEnabled()) {
            engine::Vector2 a = w->convertToScreen({0, 0});
            engine::Size s = w->getSize();
            flat.push_back({a.x, a.y, a.x + s.width, a.y + s.height, w});
        }
    }
};

Scene& scene() {
    static Scene s;
    return s;
}

void BM_WidgetTreeHitTest(benchmark::State& state) {
    Scene& s = scene();
    engine::UISystem& ui = s.eng->uiSystem();
    size_t hits = 0;
    for (auto _ : state) {
        for (const engine::Vector2& p : s.points) {
            hits += ui.topWidgetAt(p) != nullptr;
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(s.points.size()));
}

void BM_Baseline_FlatRectScan(benchmark::State& state) {
    Scene& s = scene();
    size_t hits = 0;
    for (auto _ : state) {
        for (const engine::Vector2& p : s.points) {
            for (const FlatRect& r : s.flat) {
                if (p.x >= r.x0 && p.y >= r.y0 && p.x < r.x1 && p.y < r.y1) {
                    ++hits;
                    break;
                }
            }
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(s.points.size()));
}

// Both find the same widget at every point, so that they are timed on the same work.
void checkSameAnswers() {
    Scene& s = scene();
    for (const engine::Vector2& p : s.points) {
        const engine::Widget* flatHit = nullptr;
        for (const FlatRect& r : s.flat) {
            if (p.x >= r.x0 && p.y >= r.y0 && p.x < r.x1 && p.y < r.y1) {
                flatHit = r.widget;
                break;
            }
        }
        if (flatHit != s.eng->uiSystem().topWidgetAt(p)) {
            std::abort();
        }
    }
}

// A scroll view of twenty buttons on top of the tree; the finger goes down on a button and
// moves up and down by 40 pixels, 1,000 times, then lifts.
void BM_TouchMovesOverAScrollView(benchmark::State& state) {
    Scene& s = scene();
    engine::UISystem& ui = s.eng->uiSystem();
    auto view = engine::ScrollView::create("moves");
    view->setSize({300, 300});
    view->setInnerContainerSize({300, 2000});
    for (int i = 0; i < 20; ++i) {
        auto b = engine::Button::create();
        b->setSize({300, 100});
        b->setPosition({0, 100.0 * i});
        view->addChild(b);
    }
    ui.getRoot()->addChild(view);
    view->setScreenPosition({100, 100});
    constexpr int kMoves = 1000;
    for (auto _ : state) {
        view->jumpToTop();
        ui.touchBegan(1, {200, 150});
        for (int i = 0; i < kMoves; ++i) {
            ui.touchMoved(1, {200, i % 2 ? 150.0 : 110.0});
        }
        ui.touchEnded(1, {200, 150});
    }
    benchmark::DoNotOptimize(view->getScrollOffset());
    view->removeFromParent();
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kMoves);
}

constexpr int kChildren = 10000;

void BM_AddTenThousandChildren(benchmark::State& state) {
    for (auto _ : state) {
        engine::Widget::Ptr parent = engine::Widget::create();
        for (int i = 0; i < kChildren; ++i) {
            parent->addChild(engine::Widget::create());
        }
        benchmark::DoNotOptimize(parent.get());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kChildren);
}

void BM_Baseline_VectorPushOfNewWidgets(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<engine::Widget::Ptr> kids;
        for (int i = 0; i < kChildren; ++i) {
            kids.push_back(engine::Widget::create());
        }
        benchmark::DoNotOptimize(kids.data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kChildren);
}

} // namespace

BENCHMARK(BM_WidgetTreeHitTest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Baseline_FlatRectScan)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TouchMovesOverAScrollView)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AddTenThousandChildren)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Baseline_VectorPushOfNewWidgets)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    checkSameAnswers();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
