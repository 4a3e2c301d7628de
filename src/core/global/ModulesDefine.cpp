#include "core/global/ModulesDefine.h"

#include <google/protobuf/descriptor.h>

#include <atomic>
#include <cstdint>

#include "core/common/Network.h"
#include "core/framework/Controller.h"
#include "core/framework/Model.h"
#include "core/utils/LogUtil.h"

// The rows come from the feature folders' registrations and the program's own.
ModulesDefine::ModulesDefine(AppContext& ctx) : mCtx(ctx) {}

ModulesDefine::~ModulesDefine() {
    while (!mPublished.empty()) {
        // Out of the index first: what its destructor looks up is still there, it is not.
        auto last = std::move(mPublished.back());
        mPublished.pop_back();
        mIndex.erase(last.first);
    }
}

namespace {

// The row of a name; a name the registry does not hold is a programming error.
template <class Rows>
auto& findRow(Rows& rows, std::string_view name, const char* kind) {
    auto* row = rows.find(name);
    GAME_ASSERT(row != nullptr, std::string("no ") + kind + " is registered as " + std::string(name));
    return *row;
}

} // namespace

void ModulesDefine::addProtocol(std::string_view name) {
    Protocols.emplace(std::string(name), ProtocolRow{std::string(name) + ".proto"});
}

void ModulesDefine::initController(std::string_view name) {
    createOnce(findRow(Controllers, name, "controller"), "init controller : ", true);
}

void ModulesDefine::initModel(std::string_view name) {
    createOnce(findRow(Models, name, "model"), "init model : ", false);
}

// The row is marked only once the instance is made (and initialised): a failure leaves it
// as it was, and the instance made so far goes here, with every registration it made.
void ModulesDefine::createOnce(std::pair<std::string, ModuleRow>& row, const char* logText, bool init) {
    if (row.second.isInit) {
        return;
    }
    log_info(logText + row.first);
    Instance made = row.second.create(mCtx);
    if (init) {
        made.controller()->init();
    }
    row.second.isInit = true;
    publish(row.first, std::move(made));
}

const google::protobuf::FileDescriptor* ModulesDefine::protocolFile(const ProtocolRow& row) {
    return google::protobuf::DescriptorPool::generated_pool()->FindFileByName(row.filename);
}

void ModulesDefine::initProtocol(Network& network, std::string_view name) {
    auto& row = findRow(Protocols, name, "protocol file");
    if (row.second.isInit) {
        return;
    }
    const google::protobuf::FileDescriptor* file = protocolFile(row.second);
    GAME_ASSERT(file != nullptr, "no packets are linked for the protocol file " + row.second.filename);
    network.registerProto(file);
    row.second.isInit = true;
}

void ModulesDefine::publish(std::string name, Instance instance) {
    GAME_ASSERT(!has(name), name + " is already published");
    mIndex.emplace(name, mPublished.size());
    mPublished.emplace_back(std::move(name), std::move(instance));
}

size_t ModulesDefine::nextModuleSlot() {
    static std::atomic<size_t> next{0};
    return next++;
}

const ModulesDefine::Instance* ModulesDefine::cachedAt(size_t slot) const {
    if (slot >= mSlots.size() || mSlots[slot] >= mPublished.size()) {
        return nullptr;
    }
    return &mPublished[mSlots[slot]].second;
}

void ModulesDefine::remember(size_t slot, std::string_view name) const {
    auto it = mIndex.find(name);
    if (it == mIndex.end()) {
        return;
    }
    if (mSlots.size() <= slot) {
        mSlots.resize(slot + 1, SIZE_MAX);
    }
    mSlots[slot] = it->second;
}

std::vector<std::string> ModulesDefine::publishedNames() const {
    std::vector<std::string> names;
    names.reserve(mPublished.size());
    for (const auto& p : mPublished) {
        names.push_back(p.first);
    }
    return names;
}
