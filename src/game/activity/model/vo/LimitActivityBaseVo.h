#pragma once
#include <cstdint>
#include <vector>

// A limited activity's configuration: its icon number, the order of weight among running
// ones, whether the HUD shows an icon for it, its preview time and the maps it is banned on.
class LimitActivityBaseVo {
public:
    struct Data {
        int64_t id = 0;
        int64_t icon = 0;
        int64_t type = 2;
        int64_t functionId = 0;
        int64_t weight = 0;
        bool showIcon = true;
        int64_t previewTime = 0;
        // The preparation can be entered as a scene.
        bool canEnterPrepare = false;
        std::vector<int64_t> bannedMaps;
    };
    explicit LimitActivityBaseVo(Data d) : mD(std::move(d)) {}

    int64_t getId() const { return mD.id; }
    int64_t getIcon() const { return mD.icon; }
    int64_t getType() const { return mD.type; }
    int64_t getFunctionId() const { return mD.functionId; }
    int64_t getWeight() const { return mD.weight; }
    bool getShowIcon() const { return mD.showIcon; }
    int64_t getPreviewTime() const { return mD.previewTime; }
    bool getCanEnterPrepare() const { return mD.canEnterPrepare; }
    const std::vector<int64_t>& getBannedMaps() const { return mD.bannedMaps; }

private:
    Data mD;
};
