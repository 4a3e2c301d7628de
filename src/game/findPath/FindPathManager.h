#pragma once
#include <string_view>

#include "core/common/EventName.h"
#include "core/framework/Model.h"

// The path finder's state: whether it travels for the player. Its travels (`FIND_ELEMENT`) are
// not built yet: until they are, nothing starts one but `setIsAutoFindPath`, and it answers
// false.
class FindPathManager : public Model {
public:
    static constexpr std::string_view kModuleName = "FindPathManager";
    struct LocalEvent {
        // A travel was cancelled.
        static constexpr EventName<> FIND_PATH_CANCEL{"FIND_PATH_CANCEL"};
    };

    explicit FindPathManager(AppContext& ctx) : Model(ctx) {}

    bool getIsAutoFindPath() const { return mIsAutoFindPath; }
    void setIsAutoFindPath(bool on) { mIsAutoFindPath = on; }
    // Ends a travel under way and sends `FIND_PATH_CANCEL`; nothing without one.
    void cancelAutoPath();

    void reset() override { mIsAutoFindPath = false; }

private:
    bool mIsAutoFindPath = false;
};
