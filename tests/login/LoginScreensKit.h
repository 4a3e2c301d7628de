#pragma once
// The first login screens on a started client: helpers to reach their widgets, to answer the
// server-manager backend per request type, and to read what they show.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/common/UserStorage.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/login/view/LoginDetailView.h"
#include "game/login/view/LoginIntranetView.h"
#include "game/login/view/LoginPhoneRegisterView.h"
#include "game/login/view/LoginSelectServerView.h"
#include "login/LoginKit.h"
#include "support/FakeWebBackend.h"

namespace screenskit {

using json = nlohmann::json;
using Route = FakeWebBackend::Route;

inline const std::string kRecommendPath = "/ApiServer/pfRecommendSrvSingle/g/5";
inline const std::string kListPath = "/ApiServerInfo/getSrvInfo/g/5";

inline json server(int64_t id, const std::string& name, int64_t group = 1, int status = 1, int style = 0,
                   int port = 9100) {
    return {{"srv_id", std::to_string(id)}, {"srv_name", name},    {"srv_type", group},
            {"domain", "127.0.0.1"},        {"client_port", port}, {"status", std::to_string(status)},
            {"style_status", style}};
}
inline std::string reply(const json& data, int status = 1) { return json{{"status", status}, {"data", data}}.dump(); }
inline Route ok(const json& data, int delayPolls = 0) {
    return Route{.status = 200,
                 .body = reply(data),
                 .headers = {},
                 .mode = FakeWebBackend::Mode::Answer,
                 .delayPolls = delayPolls};
}
inline Route refused() { return Route{.status = 200, .body = reply(json::array(), 0), .headers = {}}; }
inline Route dropped() { return Route{.status = 200, .body = "", .headers = {}, .mode = FakeWebBackend::Mode::Close}; }

// The decoded `data` arguments of a signed body, by name.
inline std::map<std::string, std::string> args(const FakeWebBackend::Request& r) {
    std::map<std::string, std::string> out;
    if (auto fields = FakeWebBackend::verifySigned(r, "")) {
        for (const auto& [k, v] : *fields) {
            out[k] = v;
        }
    }
    return out;
}

} // namespace screenskit

struct ScreensKit : LoginKit {
    using LoginKit::LoginKit;

    FakeWebBackend& web() { return app.web(); }
    UserStorage& store() { return app.game().userStorage(); }

    LoginPhoneRegisterView* phone() { return ui().getView<LoginPhoneRegisterView>("LoginPhoneRegisterView"); }
    LoginIntranetView* intranet() { return ui().getView<LoginIntranetView>("LoginIntranetView"); }
    LoginDetailView* detail() { return ui().getView<LoginDetailView>("LoginDetailView"); }
    LoginSelectServerView* selectServer() { return ui().getView<LoginSelectServerView>("LoginSelectServerView"); }

    template <class T = engine::Widget>
    std::shared_ptr<T> widget(View* view, const std::string& name) {
        EXPECT_NE(view, nullptr) << name;
        return view ? view->getWidget<T>(name) : nullptr;
    }
    void tapOn(View* view, const std::string& name) {
        if (auto w = widget(view, name)) {
            app.tap(*w);
        }
    }
    std::string text(View* view, const std::string& name) {
        auto w = widget<engine::Label>(view, name);
        return w ? w->getText() : std::string();
    }
    std::string picture(View* view, const std::string& name) {
        auto w = widget<engine::Picture>(view, name);
        return w ? w->getTexture() : std::string();
    }

    // The developer screen as a player uses it: the account typed into the field, then login.
    void typeAccountAndLogIn(const std::string& account = loginkit::kAccount) {
        auto field = widget<engine::EditBox>(intranet(), "editBoxAccount");
        ASSERT_NE(field, nullptr);
        app.tap(*field);
        field->insertText(account);
        field->endInput();
        tapOn(intranet(), "btnLogin");
    }

    // The server-list requests answered by type ("all_groups", "player_info",
    // "recommend_srv_list", "groups_srv_list:<group>"); a type without an answer is dropped.
    std::map<std::string, screenskit::Route> listAnswers;
    void answerListsByType() {
        web().respond("POST", screenskit::kListPath, [this](const FakeWebBackend::Request& r) {
            auto a = screenskit::args(r);
            std::string type = a["type"];
            if (type == "groups_srv_list") {
                type += ":" + a["srv_group"];
            }
            auto it = listAnswers.find(type);
            return it == listAnswers.end() ? screenskit::dropped() : it->second;
        });
    }
    // How many server-list requests of the type were received.
    size_t listRequests(const std::string& type) {
        size_t n = 0;
        for (const auto& r : web().requestsTo(screenskit::kListPath)) {
            auto a = screenskit::args(r);
            std::string t = a["type"];
            if (t == "groups_srv_list") {
                t += ":" + a["srv_group"];
            }
            n += t == type;
        }
        return n;
    }

    // The five values a successful account login stores for the account.
    void storeLastServer(const std::string& account, int64_t id, const std::string& name, int64_t group) {
        UserStorage& s = store();
        s.setValueStr("account", account);
        s.setValueStr("serverId_" + account, std::to_string(id));
        s.setValueStr("serverName_" + account, name);
        s.setValueStr("serverIP_" + account, "127.0.0.1");
        s.setValueStr("serverPort_" + account, "9100");
        s.setValueStr("serverGroup_" + account, std::to_string(group));
    }
    // The entry screen for the account, as the flow opens it.
    LoginDetailView* openDetail(const std::string& account = loginkit::kAccount) {
        login().setUserName(account);
        app.bus().dispatchEvent(Event::OPEN_LOGIN_DETAIL_VIEW);
        return detail();
    }
    // The exact debug-log lines of the login category equal to the text.
    int logCount(const std::string& line) {
        int n = 0;
        for (const std::string& l : loginLog()) {
            n += l == line;
        }
        return n;
    }
    // Those that begin with the text.
    int logStarting(const std::string& prefix) {
        int n = 0;
        for (const std::string& l : loginLog()) {
            n += l.starts_with(prefix);
        }
        return n;
    }
    int sounds(const std::string& path) {
        int n = 0;
        for (const std::string& s : app.soundsPlayed()) {
            n += s == path;
        }
        return n;
    }
};
