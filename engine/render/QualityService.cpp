/*
 * Reads quality presets from XML and keeps a separate copy of one record as the level in force.
 * Parsing helpers throw a Fault that the loader catches and turns into false plus a text, so it
 * does not reach the caller. Loading and applying a record change the state silently, while
 * setting a level copies its preset and then tells the listeners. A caller who applies a record
 * and wants it known must announce it afterwards.
 */
#include "engine/render/QualityService.h"

#include <charconv>
#include <cstring>
#include <pugixml.hpp>

#include "engine/storage/FileSystem.h"

namespace engine {

std::optional<int> QualityRecord::getSubLevel(int index) const {
    auto it = subLevels.find(index);
    return it == subLevels.end() ? std::nullopt : std::optional<int>(it->second.value);
}

bool QualityRecord::offersSubLevel(int index, int value) const {
    auto it = subLevels.find(index);
    return it != subLevels.end() && value >= it->second.min && value <= it->second.max;
}

bool QualityRecord::setSubLevel(int index, int value) {
    if (!offersSubLevel(index, value)) {
        return false;
    }
    // The check above proved the index exists; otherwise the brackets would insert an empty
    // sub-level.
    subLevels[index].value = value;
    return true;
}

std::optional<std::string> QualityRecord::getSetting(std::string_view name) const {
    auto it = settings.find(name);
    return it == settings.end() ? std::nullopt : std::optional<std::string>(it->second);
}

namespace {

struct Fault {
    std::string text;
};

// A whole number, nothing around it.
int wholeAttribute(const pugi::xml_node& node, const char* name, std::optional<int> fallback = std::nullopt) {
    pugi::xml_attribute a = node.attribute(name);
    if (!a) {
        if (fallback) {
            return *fallback;
        }
        throw Fault{std::string("<") + node.name() + "> lacks " + name};
    }
    const char* text = a.value();
    const char* end = text + std::strlen(text);
    int v = 0;
    auto [ptr, ec] = std::from_chars(text, end, v);
    // The parse must use up the whole text: "12px" stops at the p, while an empty text, a leading
    // space or plus sign, and a number too large for int report an error. "-3" passes.
    if (ec != std::errc() || ptr != end || ptr == text) {
        std::string msg = "<";
        msg += node.name();
        msg += "> ";
        msg += name;
        msg += " is not a whole number: \"";
        msg += text;
        msg += '"';
        throw Fault{msg};
    }
    return v;
}

std::string levelText(int id) {
    std::string s = "level ";
    s += std::to_string(id);
    return s;
}

QualityRecord readLevel(const pugi::xml_node& level) {
    QualityRecord r;
    r.id = wholeAttribute(level, "id");
    r.name = level.attribute("name").value();
    for (pugi::xml_node sub : level.children("SubLevel")) {
        int index = wholeAttribute(sub, "index");
        QualitySubLevel s;
        s.name = sub.attribute("name").value();
        s.value = wholeAttribute(sub, "value");
        s.min = wholeAttribute(sub, "min", 0);
        // A sub-level with only value 2 offers 0 to 2. One with only value -1 is refused, since
        // min falls back to 0.
        s.max = wholeAttribute(sub, "max", s.value);
        if (s.min > s.value || s.value > s.max) {
            throw Fault{levelText(r.id) + ": sub-level " + std::to_string(index) + " value outside min..max"};
        }
        // Inserting does not overwrite, so a failed insert is how a repeated index shows.
        if (!r.subLevels.emplace(index, s).second) {
            throw Fault{levelText(r.id) + ": sub-level " + std::to_string(index) + " given twice"};
        }
    }
    for (pugi::xml_node set : level.children("Setting")) {
        std::string name = set.attribute("name").value();
        if (name.empty()) {
            throw Fault{levelText(r.id) + ": a setting without a name"};
        }
        if (!r.settings.emplace(name, set.attribute("value").value()).second) {
            throw Fault{levelText(r.id) + ": setting " + name + " given twice"};
        }
    }
    return r;
}

} // namespace

bool QualityService::loadPresets(std::string_view resPath, std::string* why) {
    std::string text;
    if (!mFiles.readRes(resPath, text)) {
        if (why) {
            *why = "cannot read ";
            *why += resPath;
        }
        return false;
    }
    return loadPresetsFromText(text, why);
}

bool QualityService::loadPresetsFromText(std::string_view xml, std::string* why) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    try {
        if (!parsed) {
            throw Fault{std::string("XML: ") + parsed.description() + " at offset " + std::to_string(parsed.offset)};
        }
        pugi::xml_node root = doc.child("QualityLevels");
        if (!root) {
            throw Fault{"no <QualityLevels> root"};
        }
        std::map<int, QualityRecord> presets;
        for (pugi::xml_node level : root.children("Level")) {
            QualityRecord r = readLevel(level);
            // The id is copied because the record has been moved from by the time the fault text
            // needs it.
            int id = r.id;
            if (!presets.emplace(id, std::move(r)).second) {
                throw Fault{levelText(id) + " given twice"};
            }
        }
        if (presets.empty()) {
            throw Fault{"no <Level>"};
        }
        // Without the attribute the lowest id is taken, as the map is sorted: levels 3 and 1 give
        // 1. The empty check must come first, since an empty map has no first element to read.
        int current = wholeAttribute(root, "current", presets.begin()->first);
        if (!presets.count(current)) {
            std::string msg = "current ";
            msg += levelText(current);
            msg += " has no preset";
            throw Fault{msg};
        }
        // The members change only here, after every check has passed, so a bad file leaves the old
        // presets and level in force.
        mPresets = std::move(presets);
        mCurrent = mPresets.at(current);
        return true;
    } catch (const Fault& f) {
        if (why) {
            *why = f.text;
        }
        return false;
    }
}

const QualityRecord* QualityService::getPreset(int id) const {
    auto it = mPresets.find(id);
    return it == mPresets.end() ? nullptr : &it->second;
}

std::vector<int> QualityService::presetIds() const {
    std::vector<int> ids;
    for (const auto& [id, r] : mPresets) {
        ids.push_back(id);
    }
    return ids;
}

std::optional<int> QualityService::getLevel() const {
    return mCurrent ? std::optional<int>(mCurrent->id) : std::nullopt;
}

bool QualityService::setLevel(int id) {
    const QualityRecord* preset = getPreset(id);
    if (!preset) {
        return false;
    }
    // A copy, so the preset stays as loaded when another record is applied. Setting the level
    // already in force restores its preset values and is announced again.
    mCurrent = *preset;
    announceLevelChanged();
    return true;
}

// The record need not match a preset; its id is what the level then reads as.
void QualityService::applyRecord(QualityRecord record) { mCurrent = std::move(record); }

void QualityService::announceLevelChanged() {
    if (!mCurrent) {
        return;
    }
    int level = mCurrent->id;
    // A listener may remove itself or others while it is told.
    std::vector<int> tokens;
    // Tokens are collected first, so the walk does not depend on map iterators that a removal
    // would invalidate. A listener added during the round is not told until the next one.
    for (const auto& [token, fn] : mListeners) {
        tokens.push_back(token);
    }
    for (int token : tokens) {
        auto it = mListeners.find(token);
        if (it != mListeners.end()) {
            // Called through a copy, because a listener that removes itself would otherwise
            // destroy the function while it runs.
            Listener fn = it->second;
            fn(level);
        }
    }
}

int QualityService::addChangeListener(Listener listener) {
    // Tokens count up from 1 and are not handed out again, so removing with an old token does not
    // hit a later listener.
    int token = mNextToken++;
    mListeners.emplace(token, std::move(listener));
    return token;
}

void QualityService::removeChangeListener(int token) { mListeners.erase(token); }

} // namespace engine
