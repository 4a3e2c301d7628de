#include "core/utils/DynTable.h"

#include <cmath>

namespace {

int kindRank(const DynKey& k) {
    if (k.isNumber()) return 0;
    if (k.isString()) return 1;
    return 2;
}

const DynValue kNil;

} // namespace

DynKey::DynKey(double v) {
    if (std::isfinite(v) && v == std::floor(v) && v >= -9.2e18 && v <= 9.2e18) {
        mV = static_cast<int64_t>(v);
    } else {
        mV = v;
    }
}

std::strong_ordering DynKey::operator<=>(const DynKey& o) const {
    int a = kindRank(*this), b = kindRank(o);
    if (a != b) {
        return a <=> b;
    }
    if (a == 0) {
        if (isInt() && o.isInt()) {
            return intValue() <=> o.intValue();
        }
        double x = isInt() ? double(intValue()) : realValue();
        double y = o.isInt() ? double(o.intValue()) : o.realValue();
        if (x < y) return std::strong_ordering::less;
        if (x > y) return std::strong_ordering::greater;
        // An integer and a real never hold the same value (whole reals are integers).
        return isInt() <=> o.isInt();
    }
    if (a == 1) {
        return stringValue() <=> o.stringValue();
    }
    return boolValue() <=> o.boolValue();
}

DynValue::DynValue(const DynKey& k) {
    if (k.isInt()) {
        mV = k.intValue();
    } else if (k.isReal()) {
        mV = k.realValue();
    } else if (k.isString()) {
        mV = k.stringValue();
    } else {
        mV = k.boolValue();
    }
}

bool DynValue::operator==(const DynValue& o) const {
    if (isNumber() && o.isNumber()) {
        if (isInt() && o.isInt()) {
            return intValue() == o.intValue();
        }
        return number() == o.number();
    }
    return mV == o.mV;
}

TablePtr DynTable::list(std::initializer_list<DynValue> values) {
    TablePtr t = make();
    for (const DynValue& v : values) {
        t->set(DynKey(int64_t(t->len() + 1)), v);
    }
    return t;
}

const DynValue& DynTable::get(const DynKey& key) const {
    if (key.isInt() && key.intValue() >= 1 && static_cast<uint64_t>(key.intValue()) <= mList.size()) {
        return mList[static_cast<size_t>(key.intValue() - 1)];
    }
    auto it = mHash.find(key);
    return it == mHash.end() ? kNil : it->second;
}

// Entries that now follow the list part join it.
void DynTable::absorb() {
    for (auto it = mHash.find(DynKey(int64_t(mList.size() + 1))); it != mHash.end();
         it = mHash.find(DynKey(int64_t(mList.size() + 1)))) {
        mList.push_back(std::move(it->second));
        mHash.erase(it);
    }
}

void DynTable::set(const DynKey& key, DynValue value) {
    const bool inList = key.isInt() && key.intValue() >= 1 && static_cast<uint64_t>(key.intValue()) <= mList.size();
    if (value.isNil()) {
        if (!inList) {
            mHash.erase(key);
            return;
        }
        // The list part ends before the removed position; what followed keeps its keys.
        size_t at = static_cast<size_t>(key.intValue() - 1);
        for (size_t i = at + 1; i < mList.size(); ++i) {
            mHash.emplace(DynKey(int64_t(i + 1)), std::move(mList[i]));
        }
        mList.resize(at);
        return;
    }
    if (inList) {
        mList[static_cast<size_t>(key.intValue() - 1)] = std::move(value);
    } else if (key.isInt() && static_cast<uint64_t>(key.intValue()) == mList.size() + 1) {
        mHash.erase(key);
        mList.push_back(std::move(value));
        absorb();
    } else {
        mHash[key] = std::move(value);
    }
}

DynValue DynTable::removeAt(size_t position) {
    if (position < 1 || position > mList.size()) {
        return {};
    }
    DynValue out = std::move(mList[position - 1]);
    mList.erase(mList.begin() + static_cast<std::ptrdiff_t>(position - 1));
    return out;
}

void DynTable::insertAt(size_t position, DynValue value) {
    if (value.isNil() || position < 1 || position > mList.size() + 1) {
        return;
    }
    mList.insert(mList.begin() + static_cast<std::ptrdiff_t>(position - 1), std::move(value));
    absorb();
}

void DynTable::forEach(const std::function<bool(const DynKey&, const DynValue&)>& visit) const {
    for (size_t i = 0; i < mList.size(); ++i) {
        if (!visit(DynKey(int64_t(i + 1)), mList[i])) {
            return;
        }
    }
    for (const auto& [k, v] : mHash) {
        if (!visit(k, v)) {
            return;
        }
    }
}

std::vector<std::pair<DynKey, DynValue>> DynTable::entries() const {
    std::vector<std::pair<DynKey, DynValue>> out;
    out.reserve(count());
    forEach([&](const DynKey& k, const DynValue& v) {
        out.emplace_back(k, v);
        return true;
    });
    return out;
}
