#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FashionProtocol.pb.h"
#include "core/common/Lifetime.h"
#include "game/fashion/model/FashionConst.h"
#include "game/fashion/model/FashionManager.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"
#include "support/client/ServerWire.h"

struct TabRequest;

namespace FashionConst {
inline std::string busText(const BusRecorder&, Type t) { return std::to_string(static_cast<int>(t)); }
} // namespace FashionConst

namespace fashiontest {

using Type = FashionConst::Type;
inline constexpr int64_t kNow = 1767225600;
inline constexpr int64_t kRole = 7001;

// A costume record of the server.
FashionProtocol::pt_fashion rec(int64_t id, int star = 1, int64_t expire = 0, bool wearing = false, int isNew = 1,
                                int64_t fight = 0, int64_t nextFight = 0);

// The open requests of the role-information window: the tab type and the item tid of its
// parameters (none without them).
struct RoleInfoEar : Lifetime {
    std::vector<std::pair<std::optional<int64_t>, std::optional<int64_t>>> opens;
    std::vector<std::optional<int64_t>> reminderAtOpen;
    ClientFixture* t = nullptr;
    void on(const std::optional<TabRequest>& request);
};

// A started client with a connected server, a male own character and the costume feature
// unlocked.
class FashionFixture {
public:
    FashionFixture();
    ~FashionFixture();

    ClientFixture t{Start::NoWindows};
    std::unique_ptr<ServerWire> wire;

    FashionManager& m() { return t.module<FashionManager>(); }
    void info(const std::vector<FashionProtocol::pt_fashion>& list, int64_t total = 0);
    // The bag holds exactly these items (tid, count).
    void bag(const std::vector<std::pair<int64_t, int64_t>>& items);
    void unlock(bool open);
    template <class Msg>
    void receive(const Msg& msg) {
        wire->receive(msg);
    }
};

} // namespace fashiontest
