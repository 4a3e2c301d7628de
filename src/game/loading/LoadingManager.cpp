/*
 * Draws random tip texts from a config table that is read once. parseConfigData fills two lookups,
 * one by row id and one by scene, and both request methods call it first, so a caller has nothing
 * to prepare. getLoadingTips gathers pointers to the matching texts and pick copies one of them
 * out.
 */
#include "game/loading/LoadingManager.h"

#include <random>

#include "core/common/AppContext.h"
#include "core/global/ConfigManager.h"

LoadingManager::LoadingManager(AppContext& ctx) : Model(ctx) {}

void LoadingManager::parseConfigData() {
    if (mParsed) {
        return;
    }
    ConfigManager::forEachRow(kTableName, [this](const ConfigManager::RowKey& key, const cfg::View& row) {
        // A row whose key is not a number is left out of both lookups.
        std::optional<int64_t> id = key.asNumber();
        if (!id) {
            return;
        }
        Tip tip{std::string(row.getString("content")), row.getInt("create") == 1};
        std::vector<std::string>& sceneTips = mSceneTips[row.getInt("map")];
        if (!tip.create) {
            // The text is copied here because the tip itself is moved into mTips below.
            sceneTips.push_back(tip.content);
        }
        mTips.insert_or_assign(*id, std::move(tip));
    });
    mParsed = true;
}

std::string LoadingManager::getLoadingTips(std::optional<int64_t> sceneId, bool create) {
    parseConfigData();
    std::vector<const std::string*> list;
    if (create) {
        for (const auto& [id, tip] : mTips) {
            if (tip.create) {
                list.push_back(&tip.content);
            }
        }
        return pick(list);
    }
    auto it = mSceneTips.find(sceneId.value_or(0));
    if (it == mSceneTips.end()) {
        it = mSceneTips.find(0);
    }
    if (it != mSceneTips.end()) {
        for (const std::string& text : it->second) {
            list.push_back(&text);
        }
    }
    return pick(list);
}

std::string LoadingManager::getContentByID(int64_t id) {
    parseConfigData();
    auto it = mTips.find(id);
    return it == mTips.end() ? std::string() : it->second.content;
}

std::string LoadingManager::pick(const std::vector<const std::string*>& list) {
    if (list.empty()) {
        return {};
    }
    // Both bounds are included, hence size - 1; without the empty check above, 0 - 1 would wrap to
    // a huge index.
    std::uniform_int_distribution<size_t> draw(0, list.size() - 1);
    return *list[draw(ctx().random())];
}
