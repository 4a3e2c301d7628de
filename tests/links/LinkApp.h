#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/common/Lifetime.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/DynTable.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/event/Event.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "support/ResFolder.h"
#include "support/TestApp.h"

class GlobalEventSet;

// Every open event the links send, heard on the bus and written down as one line each:
// the event's name and its arguments, a tab request as "{field=value,...}" with the fields
// that are set, the caller's parameter record `params` as "P".
class EventSpy {
public:
    EventSpy(GlobalEventSet& bus, TablePtr params);
    ~EventSpy();
    std::vector<std::string> lines;

private:
    template <class... A>
    void listen(const EventName<A...>& ev);
    std::string describe(const DynValue& v) const;
    std::string describe(const std::optional<TabRequest>& r) const;
    std::string describe(const std::optional<int64_t>& n) const;
    std::string describe(bool b) const;
    std::string describe(SceneConst::SceneType s) const;

    GlobalEventSet& mBus;
    TablePtr mParams;
    std::vector<std::shared_ptr<void>> mHearings;
};

// A started client, loading run to the end, with the language rows of the links' toasts:
// each row's text is its id in brackets followed by its placeholder, "[1048:{0}]".
class LinkApp {
public:
    LinkApp();
    TestApp& app() { return *mApp; }
    AppContext& ctx() { return mApp->ctx(); }
    OpenLinkUtil& links();
    ModuleOpenManager& unlock();
    template <class T>
    T& model(const char* name) {
        return ctx().modules().get<T>(name);
    }
    // The toasts shown so far, newest last; each toast is released before the next starts.
    std::vector<std::string> toasts();
    // Lets the toast queue and the duplicate check pass.
    void settle();

private:
    ShippedResCopy mRes;
    std::unique_ptr<TestApp> mApp;
    std::vector<std::string> mToasts;
    size_t mSeen = 0;
};
