#pragma once
#include <string_view>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "core/Forward.h"
#include "core/common/EventSet.h"
#include "core/utils/DynTable.h"
#include "engine/Forward.h"
#include "game/event/Event.h"

// The function-id links: any place opens any feature by its function id, without knowing who
// owns it. For an unlocked feature the link sends that feature's open event on the global
// bus with the tab to show and the caller's parameters; for a locked one it tells the player,
// in a toast, what unlocks it. It keeps nothing between calls: every answer comes from the
// unlock service and the other services at the moment of the call.
//
// The rows of the features that have a folder are entered by their registrations, with the
// gates of those that unlock by their own rule; the table keeps the rest. The router reaches
// the services it asks through the registry's typed lookup of published instances.
class OpenLinkUtil : public EventSet {
public:
    static constexpr std::string_view kModuleName = "OpenLinkUtil";
    // Makes and publishes the one instance, at its place in the core load.
    static OpenLinkUtil& load(AppContext& ctx);
    static constexpr int64_t kSevenDayRefused = 170003;
    static constexpr int64_t kFirstRechargeDone = 26102;
    static constexpr int64_t kSoulNeedsWeapon = 2424;
    static constexpr int64_t kRebirthWord = 60010;
    static constexpr int64_t kByMainTask = 1046;
    static constexpr int64_t kByOtherTask = 2969;
    static constexpr int64_t kByRebirth = 1047;
    static constexpr int64_t kByLevel = 1048;
    static constexpr int64_t kByOpenDay = 1052;
    static constexpr int64_t kClosingWords = 9145;
    static constexpr const char* kBackCooling = "回城cd中，cd剩余：";

    explicit OpenLinkUtil(AppContext& ctx);
    ~OpenLinkUtil() override;
    OpenLinkUtil(const OpenLinkUtil&) = delete;
    OpenLinkUtil& operator=(const OpenLinkUtil&) = delete;

    // True when the feature counted as unlocked and its row ran (a row may toast instead of
    // opening; an id without a row does nothing); false when it is locked; nothing when the
    // seven-day event refused it, return to town is cooling down, for the sound switch and
    // for a locked become-stronger link.
    std::optional<bool> open(int64_t functionId, const DynValue& params = {});

    // Sets all sound on or off when it is not so already.
    void setVoiceIsOpen(bool isOpen);
    // The sound entry of a menu shows the sound state: its icon `imgIcon` takes the main-menu
    // icon of its record (parameter "data"), with "_1" while all sound is off.
    void checkVoiceIsOpen(engine::Widget& item);

    // Whether the id has a row of its own.
    bool hasRoute(int64_t functionId) const { return mRoutes.count(functionId) != 0; }

    struct Call {
        int64_t id;
        const DynValue& params;
        int64_t tid;
    };
    // Runs the row of an unlocked id; answers the result of `open`.
    using Route = std::function<std::optional<bool>(OpenLinkUtil&, const Call&)>;
    // A feature folder enters the rows of its own function ids from its registration; an id
    // has one row, so a second is an assertion.
    void route(int64_t functionId, Route r);

    // The usual kinds of row, for the table and for the folders that enter their own.
    // An event with no argument.
    static Route plain(const EventName<>& ev);
    // Open events that also carry a tab elsewhere, sent here with none.
    static Route bare(const Event::TabEvent& ev);
    static Route bareNumber(const Event::NumberEvent& ev);
    // tab X: the tab and the caller's parameters.
    static Route tab(const Event::TabEvent& ev, int64_t type);
    // tab X only.
    static Route only(const Event::TabEvent& ev, int64_t type);
    // A request the row builds from the call.
    static Route request(const Event::TabEvent& ev, std::function<TabRequest(const Call&)> make);
    // The caller's parameters as they came.
    static Route params(const Event::ParamsEvent& ev);
    static Route number(const Event::NumberEvent& ev, int64_t value);

    // A number as a whole number; nothing for any other value.
    static std::optional<int64_t> numberOf(const DynValue& v);
    // A whole-number field of a parameter record; nothing when the parameters are no record or
    // the field is no number.
    static std::optional<int64_t> numberField(const DynValue& params, const char* field);
    // The caller's parameters as a tab request, for the links that pass them on as they came:
    // the fields a window reads, taken from a record; nothing for no parameters.
    static std::optional<TabRequest> requestOf(const DynValue& params);
    static TabRequest tabOnly(int64_t type);
    static TabRequest tabWith(int64_t type, const DynValue& params);

    // A feature whose ids unlock by a rule of its own enters a gate for each from its
    // registration: handed the unlock service's answer, it says whether the id counts as
    // unlocked, or nothing to refuse the link (it has told the player why). One per id.
    using Gate = std::function<std::optional<bool>(OpenLinkUtil&, int64_t functionId, bool unlocked)>;
    void gate(int64_t functionId, Gate g);

    // Whether the unlock service counts the id as unlocked.
    bool isUnlocked(int64_t functionId) const;
    // Tells the player, in a toast.
    void toast(const std::string& text);

    AppContext& ctx() const { return mCtx; }

private:
    void buildRoutes();
    std::optional<bool> openLocked(const Call& call);

    AppContext& mCtx;
    std::unordered_map<int64_t, Route> mRoutes;
    std::unordered_map<int64_t, Gate> mGates;
};
