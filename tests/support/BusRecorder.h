#pragma once
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/common/EventName.h"
#include "core/common/Lifetime.h"
#include "core/global/GlobalEventSet.h"
#include "core/utils/DynTable.h"
#include "core/utils/NumberText.h"

class BusRecorder;

// The text of an event argument in a recorded line. Other argument types get their own
// `busText(const BusRecorder&, const T&)` beside their tests, found by argument lookup.
std::string busText(const BusRecorder& rec, const DynValue& v);
std::string busText(const BusRecorder& rec, const std::string& s);
inline std::string busText(const BusRecorder&, bool b) { return b ? "true" : "false"; }
template <class T>
    requires std::integral<T> || std::floating_point<T> std::string busText(const BusRecorder&, T n) {
        return numberToText(n);
    }
template <class T>
std::string busText(const BusRecorder& rec, const std::optional<T>& o) {
    return o ? busText(rec, *o) : "nil";
}

// Records the events it listens to on the bus (or on any event set, a model's), in order, one line each: the event's
// name and then its arguments ("OPEN_UI_LIST_CHANGE \"A\"", "REQUEST_OPEN_BOSS WorldBoss P"); a string shows quoted,
// nil as "nil", a table as "{table}" or the name given to it.
class BusRecorder {
public:
    template <class... Events>
    explicit BusRecorder(EventSet& bus, const Events&... events) : mBus(bus) {
        (listen(events), ...);
    }
    BusRecorder(const BusRecorder&) = delete;
    BusRecorder& operator=(const BusRecorder&) = delete;

    template <class... A>
    void listen(const EventName<A...>& ev);
    // A table argument that is this one shows as the name.
    void nameTable(TablePtr table, std::string name) { mNamed.emplace_back(std::move(table), std::move(name)); }
    const std::string* tableName(const TablePtr& table) const;

    std::vector<std::string> lines;
    // Only the lines that start with the prefix.
    std::vector<std::string> only(std::string_view prefix) const;
    void clear() { lines.clear(); }

private:
    EventSet& mBus;
    std::vector<std::pair<TablePtr, std::string>> mNamed;
    std::vector<std::shared_ptr<Lifetime>> mEars;
};

template <class... A>
void BusRecorder::listen(const EventName<A...>& ev) {
    struct Ear : Lifetime {
        BusRecorder* rec = nullptr;
        std::string name;
        void on(const std::decay_t<A>&... args) {
            std::string line = name;
            ((line += ' ', line += busText(*rec, args)), ...);
            rec->lines.push_back(std::move(line));
        }
    };
    auto ear = std::make_shared<Ear>();
    ear->rec = this;
    ear->name = std::string(ev.name());
    mBus.addEventListener<&Ear::on>(ev, ear.get());
    mEars.push_back(std::move(ear));
}
