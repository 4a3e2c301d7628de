#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "EquipDataProtocol.pb.h"
#include "support/FakeGameServer.h"
#include "support/client/ClientFixture.h"

// The world of the forge model tests: the own role, its worn sets, their forge records, the
// bag and the unlocked functions, set through the services the models read.
namespace forgetest {

inline constexpr int64_t kRole = 7001;
inline constexpr int kCareer = 1;
// Materials of the forge tables.
inline constexpr int64_t kStrengthenStone = 1030001, kMasterStone = 1030014;
inline constexpr int64_t kEvolutionStone = 1032001, kEvolutionStone2 = 1032002, kBreakStone = 1032003;
inline constexpr int64_t kBlessStone = 1035003, kRebirthStone = 1055000, kRebirthJewel = 1055002;
inline constexpr int64_t kEnchantStone = 1033117, kLockStone = 1033118, kEnchantBreakStone = 1033124;
// The quench tables': the items shown for colour-4 and colour-5 points, the quench stone and
// the resonance stone.
inline constexpr int64_t kPurplePointItem = 1033001, kOrangePointItem = 1033002, kQuenchStone = 1033003,
                         kResonanceStone = 1033004;
// The wash moulds: lines of attack (positions 2 and 3) and of life and defence (2 to 11).
inline constexpr int64_t kAtkMould = 1033201, kHpMould = 1033202;

// The worn template of a position; the spare pieces the add-equipment rows ask for (colour 4,
// star 0, positions 2 to 8) of tiers 0 to 2, those of tier 3 of the own career, one of tier 3
// of another career, and one of star 1.
constexpr int64_t wornTid(int pos) { return 900000 + pos; }
constexpr int64_t spareTid(int zs, int pos) { return 800000 + zs * 100 + pos; }
inline constexpr int64_t kStarredSpare = 800099, kOtherCareerSpare = 800098;
// A gem of the tests' gem table: level and type.
constexpr int64_t gemTid(int level, int type) { return 4000000 + level * 1000 + type; }

// A frame the client sent, as its packet's name and fields, for a packet of the protocol file.
std::string decodeFrame(const FakeGameServer::Frame& f, const char* protoFile);

// Runs frames until `done` holds, 600 at the most; whether it holds.
bool pumpUntil(ClientFixture& app, const std::function<bool()>& done);
// Connects the client to the fake game server and runs a second of frames; whether the server
// accepted it.
bool connectToServer(ClientFixture& app);
// Every frame the client sent after the first `from`, decoded as packets of the protocol file,
// after 20 frames more.
std::vector<std::string> sentSince(ClientFixture& app, size_t from, const char* protoFile);

// The item and catalogue tables of the tests, then the extra files given.
FixtureOptions options(std::vector<std::pair<std::string, std::string>> extra = {});

// A detail's saved and unsaved wash lines (attribute, ratio) and its locked line numbers.
using WashLines = std::vector<std::pair<int, double>>;
std::function<void(EquipDataProtocol::SC_EQUIP_DETAIL&)> wash(WashLines saved, WashLines unsaved = {},
                                                              std::vector<int> locks = {});

class Forge {
public:
    explicit Forge(ClientFixture& app);

    // Wears the template of each position in the tier's set; ids are zs x 100 + position.
    void wear(int zs, const std::vector<int>& positions);
    static int64_t pieceId(int zs, int pos) { return zs * 100 + pos; }
    // Sends the forge record of the piece worn there, edited from a plain one.
    void record(int zs, int pos, const std::function<void(EquipDataProtocol::SC_EQUIP_DETAIL&)>& edit = {});
    // The bag becomes these template ids and counts; a count of equipment makes that many items.
    void bag(const std::vector<std::pair<int64_t, int64_t>>& contents);
    void open(int64_t function, bool on = true);
    void mark(int64_t function, bool on);
    void setRoleZsLv(int64_t level);

private:
    ClientFixture& mApp;
};

} // namespace forgetest
