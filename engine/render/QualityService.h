#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Forward.h"

namespace engine {

// One numbered sub-level of a quality preset and the values the presets offer for it.
struct QualitySubLevel {
    std::string name;
    int value = 0;
    int min = 0;
    int max = 0;
    bool operator==(const QualitySubLevel&) const = default;
};

// A quality preset: its numbered sub-levels and the named settings it switches.
struct QualityRecord {
    int id = 0;
    std::string name;
    std::map<int, QualitySubLevel> subLevels;
    std::map<std::string, std::string, std::less<>> settings;

    std::optional<int> getSubLevel(int index) const;
    bool offersSubLevel(int index, int value) const;
    // Leaves the record as it is and answers false when the value is not offered.
    bool setSubLevel(int index, int value);
    std::optional<std::string> getSetting(std::string_view name) const;
    bool operator==(const QualityRecord&) const = default;
};

// The render-quality service: presets keyed by id, loaded from an XML file, and the
// record in force. Making a preset current by `setLevel` is announced to the listeners;
// putting a record in force with `applyRecord` is not.
class QualityService {
public:
    using Listener = std::function<void(int level)>;

    explicit QualityService(const FileSystem& files) : mFiles(files) {}

    // Replaces the presets and puts the file's current preset in force, unannounced.
    // On failure the service is left as it was and `why` tells the fault.
    bool loadPresets(std::string_view resPath, std::string* why = nullptr);
    bool loadPresetsFromText(std::string_view xml, std::string* why = nullptr);

    bool hasPreset(int id) const { return mPresets.count(id) != 0; }
    const QualityRecord* getPreset(int id) const;
    std::vector<int> presetIds() const;

    // Nothing before presets are loaded.
    std::optional<int> getLevel() const;
    const QualityRecord* getCurrentLevelRecord() const { return mCurrent ? &*mCurrent : nullptr; }

    // Answers false, changing nothing, for an id without a preset.
    bool setLevel(int id);
    void applyRecord(QualityRecord record);
    // Tells the listeners that the level in force has changed.
    void announceLevelChanged();

    int addChangeListener(Listener listener);
    void removeChangeListener(int token);
    size_t listenerCount() const { return mListeners.size(); }

private:
    const FileSystem& mFiles;
    std::map<int, QualityRecord> mPresets;
    std::optional<QualityRecord> mCurrent;
    std::map<int, Listener> mListeners;
    int mNextToken = 1;
};

} // namespace engine
