/*
 * Turns short role descriptions into login player records, stores them in the login module, and
 * then opens the select or create screen over them. RoleKit adds this to ScreensKit and keeps its
 * constructors. The remaining helpers read back what a test checks afterwards: log lines, toasts
 * and nodes of the shared scene, or press a finger on a widget.
 */
#pragma once
// The role screens on a started client: role records as the server sends them, the screens
// and the shared preview stage, and what they show.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/StageScene.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/WidgetEvent.h"
#include "game/common/view3D/View3DCreatePlayerModelComponent.h"
#include "game/login/LoginRoleSceneManager.h"
#include "game/login/view/LoginCreateRoleView.h"
#include "game/login/view/LoginSelectRoleView.h"
#include "login/LoginScreensKit.h"
#include "stage/StageFinger.h"

namespace rolekit {

struct Role {
    int64_t id = 0;
    std::string nick{};
    int64_t lvl = 1;
    int career = 1;
    int sex = 1;
    int camp = 1;
    int64_t fight = 0;
    int64_t avatar = 1001;
    int head = 0;
    int body = 0;
};

inline pt::pt_login_player record(const Role& r) {
    pt::pt_login_player p;
    p.set_player_id(r.id);
    // A role without a nick gets one made from its id: id 7 becomes "角色7", so default roles with
    // different ids also differ by name.
    p.set_nick(r.nick.empty() ? "角色" + std::to_string(r.id) : r.nick);
    p.set_lvl(r.lvl);
    p.set_career(r.career);
    p.set_sex(r.sex);
    p.set_camp(r.camp);
    p.set_fight(r.fight);
    p.set_avatar_id(r.avatar);
    // mutable_player_display creates the sub-record, so it is present even when head and body are
    // both 0.
    p.mutable_player_display()->set_head(r.head);
    p.mutable_player_display()->set_body(r.body);
    return p;
}

} // namespace rolekit

struct RoleKit : ScreensKit {
    using ScreensKit::ScreensKit;

    LoginRoleSceneManager& scenes() { return app.module<LoginRoleSceneManager>(); }
    View3DCreatePlayerModelComponent* stage() { return scenes().getShowPlayerComponent(); }
    LoginSelectRoleView* select() { return ui().getView<LoginSelectRoleView>("LoginSelectRoleView"); }
    LoginCreateRoleView* create() { return ui().getView<LoginCreateRoleView>("LoginCreateRoleView"); }

    // The role list as the flow keeps it.
    void roles(const std::vector<rolekit::Role>& list, std::optional<int64_t> lastLogin = std::nullopt) {
        std::vector<pt::pt_login_player> out;
        for (const rolekit::Role& r : list) {
            out.push_back(rolekit::record(r));
        }
        login().setPlayerList(std::move(out));
        // An omitted last login is still passed on, as nullopt, rather than skipping the call.
        login().setLastLoginId(lastLogin);
    }
    LoginSelectRoleView* openSelect() {
        ui().open("LoginSelectRoleView");
        return select();
    }
    LoginCreateRoleView* openCreate() {
        ui().open("LoginCreateRoleView");
        return create();
    }

    // The builds of the shared scene so far.
    int sceneBuilds() {
        int n = 0;
        for (const auto& l : app.log().lines) {
            // Adds 1 for a line whose whole text equals the message. The count covers the log so
            // far, so a test of one step compares the values before and after it.
            n += l.text == "View3DCreatePlayerModelComponent initCommonScene";
        }
        return n;
    }
    engine::Node::Ptr sceneNode(const std::string& name) {
        auto& data = scenes().CommonSceneData;
        // Gives null while there is no scene data, or no scene in it, so a test may ask before the
        // stage is built.
        return data && data->scene ? data->scene->getRoot()->getChild(name, true) : nullptr;
    }
    // The widget is dereferenced, so it must not be null. With y fixed by default, a sideways drag
    // needs only a new x per call.
    void touch(const engine::Widget::Ptr& w, std::string_view phase, int id, double x, double y = 100) {
        stageFinger(app.uiSystem(), *w, phase, id, {x, y});
    }
    int toastCount(const std::string& text) {
        int n = 0;
        for (const std::string& t : app.toasts()) {
            // Only an exact match counts, and a toast shown twice counts twice.
            n += t == text;
        }
        return n;
    }
};
