#include "core/global/ConfigValue.h"

#include <algorithm>
#include <functional>

namespace cfg {

namespace {
// Records with more fields than this look their fields up by hash.
constexpr size_t kIndexFrom = 8;
} // namespace

const char* kindName(Kind k) {
    switch (k) {
    case Kind::Int: return "integer";
    case Kind::Real: return "real";
    case Kind::String: return "string";
    case Kind::Table: return "table";
    }
    return "?";
}

Shape::Shape(std::vector<std::string_view> names) : mNames(std::move(names)) {
    if (mNames.size() > kIndexFrom) {
        for (size_t i = 0; i < mNames.size(); ++i) {
            mIndex.emplace(mNames[i], static_cast<uint32_t>(i));
        }
    }
}

long Shape::find(std::string_view name) const {
    if (!mIndex.empty()) {
        auto it = mIndex.find(name);
        return it == mIndex.end() ? -1 : static_cast<long>(it->second);
    }
    for (size_t i = 0; i < mNames.size(); ++i) {
        if (mNames[i] == name) {
            return static_cast<long>(i);
        }
    }
    return -1;
}

const Value* Table::find(int64_t key) const {
    if (mIsList) {
        return key >= 1 && static_cast<uint64_t>(key) <= mIntCount ? &mList[key - 1] : nullptr;
    }
    const IntEntry* end = mInts + mIntCount;
    const IntEntry* it = std::lower_bound(mInts, end, key, [](const IntEntry& e, int64_t k) { return e.key < k; });
    return it != end && it->key == key ? &it->value : nullptr;
}

const Value* Table::find(std::string_view field) const {
    if (!mShape) {
        return nullptr;
    }
    long at = mShape->find(field);
    return at < 0 ? nullptr : &mFields[at];
}

// The first block of the tree is about the size of the text: one large block rather than a
// run of growing ones serves most tables, and it is not given back to the system and asked
// for again (page by page) when tables come and go.
Document::Document(std::string name, std::string text)
    : mName(std::move(name)), mText(std::move(text)), mArena(mText.size() + 1024) {}

namespace {
// Field names are short: compared in place rather than through a library call.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}
} // namespace

const Document::ShapeRecord& Document::shapeOf(std::span<const Named> named) {
    auto same = [&](const ShapeRecord& r) {
        if (r.sequence.size() != named.size()) {
            return false;
        }
        for (size_t i = 0; i < named.size(); ++i) {
            if (!sameName(r.sequence[i], named[i].name)) {
                return false;
            }
        }
        return true;
    };
    // Rows of one table come one after another with the same fields, and so do the records
    // nested in them: the shapes used last are tried first, the latest in front.
    for (size_t k = 0; k < mRecentShapes.size() && mRecentShapes[k]; ++k) {
        if (same(*mRecentShapes[k])) {
            const ShapeRecord* hit = mRecentShapes[k];
            std::rotate(mRecentShapes.begin(), mRecentShapes.begin() + static_cast<std::ptrdiff_t>(k),
                        mRecentShapes.begin() + static_cast<std::ptrdiff_t>(k) + 1);
            return *hit;
        }
    }
    size_t h = named.size();
    for (const Named& n : named) {
        h = h * 1000003u ^ std::hash<std::string_view>()(n.name);
    }
    auto [lo, hi] = mShapeIndex.equal_range(h);
    for (auto it = lo; it != hi; ++it) {
        if (same(it->second)) {
            remember(&it->second);
            return it->second;
        }
    }
    // A new sequence: a field named twice takes the slot of its first naming.
    ShapeRecord r;
    std::vector<std::string_view> names;
    for (const Named& n : named) {
        r.sequence.push_back(n.name);
        auto found = std::find(names.begin(), names.end(), n.name);
        r.slots.push_back(static_cast<uint32_t>(found - names.begin()));
        if (found == names.end()) {
            names.push_back(n.name);
        }
    }
    mShapes.push_back(std::make_unique<Shape>(std::move(names)));
    r.shape = mShapes.back().get();
    const ShapeRecord* made = &mShapeIndex.emplace(h, std::move(r))->second;
    remember(made);
    return *made;
}

void Document::remember(const ShapeRecord* shape) {
    std::move_backward(mRecentShapes.begin(), mRecentShapes.end() - 1, mRecentShapes.end());
    mRecentShapes[0] = shape;
}

const Table* Document::makeTable(std::span<IntEntry> ints, std::span<const Named> named) {
    Table* t = allocate<Table>(1);
    new (t) Table();
    if (!ints.empty()) {
        if (!std::is_sorted(ints.begin(), ints.end(),
                            [](const IntEntry& a, const IntEntry& b) { return a.key < b.key; })) {
            std::stable_sort(ints.begin(), ints.end(),
                             [](const IntEntry& a, const IntEntry& b) { return a.key < b.key; });
        }
        // The later of equal keys wins.
        size_t out = 0;
        for (size_t i = 0; i < ints.size(); ++i) {
            if (out > 0 && ints[out - 1].key == ints[i].key) {
                ints[out - 1] = ints[i];
            } else {
                ints[out++] = ints[i];
            }
        }
        ints = ints.first(out);
    }
    bool list = named.empty();
    for (size_t i = 0; list && i < ints.size(); ++i) {
        list = ints[i].key == static_cast<int64_t>(i) + 1;
    }
    t->mIsList = list;
    t->mIntCount = static_cast<uint32_t>(ints.size());
    if (list) {
        Value* values = allocate<Value>(ints.size());
        for (size_t i = 0; i < ints.size(); ++i) {
            new (&values[i]) Value(ints[i].value);
        }
        t->mList = values;
    } else {
        IntEntry* entries = allocate<IntEntry>(ints.size());
        std::uninitialized_copy(ints.begin(), ints.end(), entries);
        t->mInts = entries;
    }
    if (!named.empty()) {
        const ShapeRecord& r = shapeOf(named);
        Value* fields = allocate<Value>(r.shape->size());
        for (size_t i = 0; i < named.size(); ++i) {
            new (&fields[r.slots[i]]) Value(named[i].value);
        }
        t->mShape = r.shape;
        t->mFields = fields;
    }
    return t;
}

} // namespace cfg
