#include "DevWorld.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <nlohmann/json.hpp>

#include "LoginProtocol.pb.h"
#include "SysProtocol.pb.h"

namespace {

using json = nlohmann::json;
using Route = FakeWebBackend::Route;

Route reply(const json& data, int status = 1) {
    return Route{.status = 200, .body = json{{"status", status}, {"data", data}}.dump(), .headers = {}};
}

// The packet types the log names and shows field by field: those of the login and the link.
const google::protobuf::Message* prototypeOf(uint32_t id) {
    static const std::map<uint32_t, const google::protobuf::Message*> byId = [] {
        std::map<uint32_t, const google::protobuf::Message*> out;
        const google::protobuf::FileDescriptor* files[] = {LoginProtocol::CS_ACCOUNT_LOGIN::descriptor()->file(),
                                                           SysProtocol::SC_SYS_KICK::descriptor()->file()};
        auto* factory = google::protobuf::MessageFactory::generated_factory();
        for (const auto* file : files) {
            for (int i = 0; i < file->message_type_count(); ++i) {
                const google::protobuf::Descriptor* d = file->message_type(i);
                if (uint32_t pid = packetIdOf(d)) {
                    out[pid] = factory->GetPrototype(d);
                }
            }
        }
        return out;
    }();
    auto it = byId.find(id);
    return it == byId.end() ? nullptr : it->second;
}

} // namespace

DevWorld::DevWorld(Settings settings, Log log)
    : mSettings(std::move(settings)), mLog(std::move(log)), mGame(&mClock, mSettings.gamePort), mLogin(mGame),
      mWeb(mSettings.webPort) {
    mLogin.expectDevSign(mSettings.signKey);
    pt::pt_login_player& first = mLogin.roles.emplace_back();
    first.set_player_id(5000001);
    first.set_nick("开发者甲");
    first.set_lvl(60);
    first.set_career(1);
    first.set_sex(1);
    first.set_camp(1);
    first.set_avatar_id(1001);
    pt::pt_login_player& second = mLogin.roles.emplace_back();
    second.set_player_id(5000002);
    second.set_nick("开发者乙");
    second.set_lvl(35);
    second.set_career(2);
    second.set_sex(2);
    second.set_camp(2);
    second.set_avatar_id(2001);
    mLogin.nextRoleId = 5000003;
    mLogin.takenNames = {"开发者甲", "开发者乙"};
    // Every path: the client's backends differ by path only, and all share the one base.
    for (const char* method : {"GET", "POST"}) {
        mWeb.respondAny(method, [this](const FakeWebBackend::Request& r) { return answer(r); });
    }
}

Route DevWorld::answer(const FakeWebBackend::Request& r) {
    std::string why;
    std::optional<FakeWebBackend::Fields> args = FakeWebBackend::verifySigned(r, mSettings.webKey, &why);
    if (!args) {
        mLog("web " + r.method + " " + r.path + " refused: " + why);
        return Route{.status = 403, .body = "bad sign", .headers = {}};
    }
    std::map<std::string, std::string> a(args->begin(), args->end());
    mLog("web " + r.method + " " + r.path + " accepted" + (a.count("type") ? " type=" + a["type"] : ""));
    const json server = {{"srv_id", std::to_string(kServerId)}, {"srv_name", kServerName},
                         {"srv_type", 1},                        {"domain", "127.0.0.1"},
                         {"client_port", mGame.port()},          {"status", "1"},
                         {"style_status", 0}};
    if (r.path.find("pfRecommendSrvSingle") != std::string::npos) {
        return reply(json::array({server}));
    }
    const std::string type = a.count("type") ? a["type"] : "";
    if (type == "all_groups") {
        return reply(json::array({{{"srv_type", 1}, {"type_name", "本地区"}}}));
    }
    if (type == "player_info") {
        return reply(json::object());
    }
    if (type == "recommend_srv_list" || type.rfind("groups_srv_list", 0) == 0) {
        return reply(json::array({server}));
    }
    // The uploads (statistics, logs, voice files) are taken as they come.
    return reply(json::array());
}

void DevWorld::poll() {
    mGame.poll();
    if (mGame.accepted() != mAccepted) {
        mAccepted = mGame.accepted();
        mLog("game connection " + std::to_string(mAccepted) + " accepted");
    }
    logPackets();
    mLogin.answer();
    mWeb.poll();
}

void DevWorld::logPackets() {
    const std::vector<FakeGameServer::Frame>& all = mGame.received();
    for (; mPacketsLogged < all.size(); ++mPacketsLogged) {
        const FakeGameServer::Frame& f = all[mPacketsLogged];
        std::string line = "game " + std::to_string(f.id);
        if (const google::protobuf::Message* proto = prototypeOf(f.id)) {
            std::unique_ptr<google::protobuf::Message> m(proto->New());
            line += " " + proto->GetDescriptor()->name();
            if (m->ParseFromString(f.body)) {
                // The sign of a login is checked, never shown.
                if (auto* login = dynamic_cast<LoginProtocol::CS_ACCOUNT_LOGIN*>(m.get())) {
                    login->clear_sign();
                }
                line += " {" + m->ShortDebugString() + "}";
            }
        }
        mLog(line);
    }
}

bool DevWorld::command(const std::string& word) {
    if (word == "drop") {
        mLog("command drop: the link is reset");
        mGame.resetClient();
    } else if (word == "kick") {
        mLog("command kick");
        SysProtocol::SC_SYS_KICK k;
        k.set_reason(1);
        mGame.send(k);
    } else if (word == "close") {
        mLog("command close: the link is closed");
        mGame.closeClient();
    } else {
        return false;
    }
    return true;
}
