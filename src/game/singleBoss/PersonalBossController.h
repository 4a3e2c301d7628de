#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"
#include "core/common/EventSet.h"
#include "core/common/Lifetime.h"
#include "game/boss/BossModes.h"

class View;

// What the three personal boss modes (ancient prison, heart demon, treasure hunting ground)
// share: the first scene after login loads the mode's data, the common exit asks before
// leaving, and back in a normal scene they reopen the hub on their own tab unless a
// tutorial of the mode runs. Each mode runs `init` in its own constructor.
class PersonalBossController : public BossModeController {
public:
    void enterBoss(std::optional<SceneConst::SceneType>) override {}
    void exitBoss() override {}
    bool offersLoadingData() const override { return true; }
    bool offersOpenView() const override { return true; }
    bool offersExitHandler() const override { return true; }
    void openView(SceneConst::SceneType) override;

protected:
    PersonalBossController(AppContext& ctx, SceneConst::SceneType sceneType, int64_t functionId);
    // Whether the hub may reopen now.
    virtual bool mayReopen() const;
    // A two-button alert with the language text; its confirm button calls `onConfirm`.
    void confirmExit(int64_t textId, std::function<void()> onConfirm);
    // The same with a text of the caller's.
    void confirm(std::string content, std::function<void()> onConfirm);

    // A window the mode opened, until it closes.
    struct HeldView {
        View* view = nullptr;
        LifetimeToken token;
        bool isOpen() const { return view != nullptr && !token.expired(); }
    };

    // A listener on another event set, taken off again while that set lives.
    using Removal = std::function<void()>;
    template <auto F, class O, class... A>
    static void listenOn(EventSet& set, const EventName<A...>& type, O* owner, std::vector<Removal>& into) {
        set.addEventListener<F>(type, owner);
        into.push_back([owner, &set, &type, token = set.lifetimeToken()] {
            if (!token.expired()) {
                set.removeEventListener<F>(type, owner);
            }
        });
    }
    static void drop(std::vector<Removal>& listeners) {
        for (const Removal& remove : listeners) {
            remove();
        }
        listeners.clear();
    }

private:
    SceneConst::SceneType mSceneType;
    int64_t mFunctionId;
};
