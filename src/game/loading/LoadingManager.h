#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/Model.h"

// The tip lines of the loading screens, from the table "loading_content": general tips by
// the scene they are meant for (0: any scene) and the lines for the first entry after a role
// was created. The lookups are built on the first request and kept for the run.
class LoadingManager : public Model {
public:
    static constexpr std::string_view kModuleName = "LoadingManager";
    static constexpr const char* kTableName = "loading_content";

    explicit LoadingManager(AppContext& ctx);

    // One tip drawn from the context's random source: a creation line when `create`, else a
    // general tip of the scene (of scene 0 for a scene without tips of its own; no scene is
    // scene 0). A list without entries gives "".
    std::string getLoadingTips(std::optional<int64_t> sceneId, bool create = false);
    // The row's text, or "" when the table has no such row.
    std::string getContentByID(int64_t id);
    // Builds the lookups when they are not built yet.
    void parseConfigData();

    bool isParsed() const { return mParsed; }

private:
    struct Tip {
        std::string content;
        bool create = false;
    };
    std::string pick(const std::vector<const std::string*>& list);

    bool mParsed = false;
    // The general tips of each scene named by a row, in table order.
    std::map<int64_t, std::vector<std::string>> mSceneTips;
    std::map<int64_t, Tip> mTips;
};
