#pragma once
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/global/ConfigView.h"

// The base of the value objects: one row of a configuration table behind typed getters.
// Loaded tables live as long as the context, so the object keeps a view of its row and
// copies nothing out of it; it is moved, never copied.
class BaseVo {
public:
    explicit BaseVo(cfg::View row) : mRow(std::move(row)) {}
    BaseVo(const BaseVo&) = delete;
    BaseVo& operator=(const BaseVo&) = delete;
    BaseVo(BaseVo&&) = default;
    BaseVo& operator=(BaseVo&&) = default;

    const cfg::View& row() const { return mRow; }

protected:
    ~BaseVo() = default;

    // A missing field reads as 0 or the empty text; a field of another type is an error
    // that names the table, the row and the field.
    bool has(std::string_view field) const { return mRow.has(field); }
    int64_t getInt(std::string_view field) const { return mRow.getInt(field); }
    double getReal(std::string_view field) const { return mRow.getReal(field); }
    std::string_view getString(std::string_view field) const { return mRow.getString(field); }

private:
    cfg::View mRow;
};
