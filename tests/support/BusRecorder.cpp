/*
 * Turns event arguments into the text of recorded lines and looks up what a recorder has stored.
 * The DynValue overload passes strings and booleans on to the overloads for those types, and asks
 * the recorder whether a table was given a name.
 */
#include "support/BusRecorder.h"

std::string busText(const BusRecorder& rec, const DynValue& v) {
    if (v.isNil()) {
        return "nil";
    }
    if (v.isTable()) {
        const std::string* name = rec.tableName(v.tableValue());
        return name ? *name : "{table}";
    }
    if (v.isNumber()) {
        return numberToText(v.number());
    }
    if (v.isString()) {
        return busText(rec, v.stringValue());
    }
    // Whatever the checks above let through is read as a boolean, so another kind of value needs
    // its own branch before this line.
    return busText(rec, v.boolValue());
}

std::string busText(const BusRecorder&, const std::string& s) { return '"' + s + '"'; }

const std::string* BusRecorder::tableName(const TablePtr& table) const {
    for (const auto& [t, name] : mNamed) {
        if (t == table) {
            return &name;
        }
    }
    return nullptr;
}

std::vector<std::string> BusRecorder::only(std::string_view prefix) const {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        if (line.starts_with(prefix)) {
            out.push_back(line);
        }
    }
    return out;
}
