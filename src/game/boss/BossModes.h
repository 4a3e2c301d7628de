#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/framework/Controller.h"
#include "core/global/FeatureRegistry.h"
#include "game/scene/SceneConst.h"

// The contract of a boss mode's controller. The registry (`BossUtil`) only creates it, so
// its constructor runs its own `init`. The optional operations answer whether the mode
// offers them, so the registry asks a flag instead of looking a method up.
class BossModeController : public Controller {
public:
    explicit BossModeController(AppContext& ctx) : Controller(ctx) {}

    // The player entered one of the mode's scene types, coming from `pre` (none on the
    // first scene after login; another boss scene type when moving straight between two).
    virtual void enterBoss(std::optional<SceneConst::SceneType> pre) = 0;
    // The player left the mode's scene for one that is no boss scene.
    virtual void exitBoss() = 0;

    virtual bool offersLoadingData() const { return false; }
    virtual bool offersOpenView() const { return false; }
    virtual bool offersExitHandler() const { return false; }
    // The first scene entry after start-up, reconnection or restart.
    virtual void loadingData() {}
    // Back from the mode's scene in a normal scene: the mode reopens its window.
    virtual void openView(SceneConst::SceneType) {}
    // The common exit pressed in the mode's scene.
    virtual void onExitBossHandler() {}
    // The hub window closed.
    virtual void onHubClose() {}
};

// The modes that joined, by controller class name; `BossUtil::init` creates those whose
// name stands in `BossConst::BossCtrls`. Published by the first `addBossMode`.
class BossModeRows {
public:
    static constexpr std::string_view kModuleName = "BossModeRows";
    using Factory = std::unique_ptr<BossModeController> (*)(AppContext&);
    // Publishes a made controller under its class name as its own class, not owning it.
    using Publisher = void (*)(ModulesDefine&, BossModeController&);
    struct Row {
        std::string className;
        Factory factory;
        Publisher publisher;
    };

    // A later row of a class takes the earlier one's place (a test folder's stand-in for a
    // shipped mode).
    void add(std::string className, Factory factory, Publisher publisher) {
        for (Row& row : mRows) {
            if (row.className == className) {
                row = {std::move(className), factory, publisher};
                return;
            }
        }
        mRows.push_back({std::move(className), factory, publisher});
    }
    const std::vector<Row>& rows() const { return mRows; }

private:
    std::vector<Row> mRows;
};

// A mode joins from its own folder's registration function.
template <class T>
void addBossMode(FeatureRegistry& r) {
    static_assert(std::is_base_of_v<BossModeController, T>, "a boss mode is a BossModeController");
    BossModeRows* rows = r.modules().find<BossModeRows>();
    if (rows == nullptr) {
        rows = &r.publish(std::make_unique<BossModeRows>());
    }
    rows->add(
        std::string(T::kModuleName),
        [](AppContext& ctx) -> std::unique_ptr<BossModeController> { return std::make_unique<T>(ctx); },
        [](ModulesDefine& modules, BossModeController& made) {
            modules.publish(std::string(T::kModuleName), ModulesDefine::Instance::borrowed(static_cast<T&>(made)));
        });
}
