#include "core/utils/ExtendTable.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <unordered_map>
#include <vector>

#include "core/utils/LogUtil.h"
#include "core/utils/NumberText.h"
#include "engine/text/CharClass.h"
#include "engine/text/NumberLiteral.h"

namespace ExtendTable {

namespace {

using engine::text::isIdentChar;
using engine::text::isIdentStart;

// A value as plain text: numbers by the one number rule, texts unquoted.
std::string plainText(const DynValue& v) {
    if (v.isNil()) return "nil";
    if (v.isBool()) return v.boolValue() ? "true" : "false";
    if (v.isInt()) return numberToText(v.intValue());
    if (v.isReal()) return numberToText(v.realValue());
    if (v.isString()) return v.stringValue();
    return opaque(*v.tableValue());
}

std::string keyText(const DynKey& k) { return plainText(DynValue(k)); }

void replaceAll(std::string& s, std::string_view from, std::string_view to) {
    for (size_t pos = 0; (pos = s.find(from, pos)) != std::string::npos; pos += to.size()) {
        s.replace(pos, from.size(), to);
    }
}

// The first key met in enumeration order is not a number.
bool startsAsHash(const DynTable& t) {
    bool hash = false;
    t.forEach([&](const DynKey& k, const DynValue&) {
        hash = !k.isNumber();
        return false;
    });
    return hash;
}

} // namespace

std::string opaque(const DynTable& t) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "table: %p", static_cast<const void*>(&t));
    return buf;
}

void push(DynTable& t, DynValue v) { t.set(DynKey(int64_t(t.len() + 1)), std::move(v)); }

DynValue pop(DynTable& t) { return t.removeAt(t.len()); }

DynValue shift(DynTable& t) { return t.removeAt(1); }

bool insert_unique(DynTable& t, const DynValue& v) {
    for (size_t i = 1; i <= t.len(); ++i) {
        if (t.get(DynKey(int64_t(i))) == v) {
            return false;
        }
    }
    push(t, v);
    return true;
}

TablePtr concatOrderly(const DynTable& a, const DynTable& b) {
    TablePtr out = DynTable::make();
    for (const DynTable* src : {&a, &b}) {
        for (size_t i = 1; i <= src->len(); ++i) {
            push(*out, src->get(DynKey(int64_t(i))));
        }
    }
    return out;
}

void merge(DynTable& list, const DynTable& t) {
    for (const auto& [k, v] : t.entries()) {
        push(list, v);
    }
}

void remove_if(DynTable& t, const Predicate& pred) {
    if (!t.empty() && startsAsHash(t)) {
        log_error("Error!!!!!!!!! can not remove from hash table");
    }
    const size_t n = t.len();
    for (size_t i = 1; i <= n && i <= t.len(); ++i) {
        if (pred(t.get(DynKey(int64_t(i))))) {
            t.removeAt(i);
            return;
        }
    }
}

void remove_all_if(DynTable& t, const Predicate& pred) {
    if (!t.empty() && startsAsHash(t)) {
        log_error("Error!!!!!!!!! can not remove from hash table");
    }
    for (size_t i = 1; i <= t.len();) {
        if (pred(t.get(DynKey(int64_t(i))))) {
            t.removeAt(i);
        } else {
            ++i;
        }
    }
}

std::optional<DynKey> key(const DynTable& t, const DynValue& v) {
    std::optional<DynKey> found;
    t.forEach([&](const DynKey& k, const DynValue& x) {
        if (x == v) {
            found = k;
            return false;
        }
        return true;
    });
    return found;
}

DynValue indexof(const DynTable& t, const DynValue& v) {
    std::optional<DynKey> k = key(t, v);
    return k ? DynValue(*k) : DynValue(int64_t(-1));
}

bool contains(const DynTable& t, const DynValue& v) { return key(t, v).has_value(); }

DynValue find_if(const DynTable& t, const Predicate& pred) {
    DynValue found;
    t.forEach([&](const DynKey&, const DynValue& x) {
        if (pred(x)) {
            found = x;
            return false;
        }
        return true;
    });
    return found;
}

TablePtr find_all_if(const DynTable& t, const Predicate& pred) {
    TablePtr out = DynTable::make();
    t.forEach([&](const DynKey&, const DynValue& x) {
        if (pred(x)) {
            push(*out, x);
        }
        return true;
    });
    return out;
}

void remove_val(DynTable& t, const DynValue& v) {
    std::optional<DynKey> k = key(t, v);
    if (!k) {
        return;
    }
    if (k->isInt() && k->intValue() >= 1 && static_cast<size_t>(k->intValue()) <= t.len()) {
        t.removeAt(static_cast<size_t>(k->intValue()));
    } else {
        t.set(*k, DynValue());
    }
}

size_t len(const DynTable& t) { return t.count(); }

size_t size(const DynValue& v) { return v.isTable() ? v.tableValue()->count() : 0; }

bool compareDic(const DynTable& a, const DynTable& b) {
    bool same = true;
    a.forEach([&](const DynKey& k, const DynValue& v) {
        same = b.get(k) == v;
        return same;
    });
    return same;
}

TablePtr reorder(const DynTable* records) {
    TablePtr out = DynTable::make();
    if (!records) {
        return out;
    }
    records->forEach([&](const DynKey&, const DynValue& r) {
        if (r.isTable()) {
            const DynValue& k = r.tableValue()->has("key") ? r.tableValue()->get("key") : r.tableValue()->get("type");
            const DynValue& v = r.tableValue()->get("value");
            if (k.isNumber()) {
                out->set(k.isInt() ? DynKey(k.intValue()) : DynKey(k.realValue()), v);
            } else if (k.isString()) {
                out->set(DynKey(k.stringValue()), v);
            } else if (k.isBool()) {
                out->set(DynKey(k.boolValue()), v);
            }
        }
        return true;
    });
    return out;
}

DynTable& addtb(DynTable& a, const DynTable& b) {
    for (const auto& [k, v] : a.entries()) {
        const DynValue& add = b.get(k);
        if (v.isNumber() && add.isNumber()) {
            if (v.isInt() && add.isInt()) {
                a.set(k, v.intValue() + add.intValue());
            } else {
                a.set(k, v.number() + add.number());
            }
        }
    }
    return a;
}

TablePtr clone_list(const DynTable& t) {
    TablePtr out = DynTable::make();
    t.forEach([&](const DynKey& k, const DynValue& v) {
        out->set(k, v);
        return true;
    });
    return out;
}

DynValue deepCopy(const DynValue& v) {
    if (!v.isTable()) {
        return {};
    }
    TablePtr out = DynTable::make();
    v.tableValue()->forEach([&](const DynKey& k, const DynValue& x) {
        out->set(k, x.isTable() ? deepCopy(x) : x);
        return true;
    });
    return out;
}

namespace {

DynValue cloneWith(const DynValue& v, std::unordered_map<const DynTable*, TablePtr>& made) {
    if (!v.isTable()) {
        return v;
    }
    const DynTable* src = v.tableValue().get();
    if (auto it = made.find(src); it != made.end()) {
        return it->second;
    }
    TablePtr out = DynTable::make();
    made.emplace(src, out);
    for (const auto& [k, x] : src->entries()) {
        out->set(k, cloneWith(x, made));
    }
    return out;
}

} // namespace

DynValue clone(const DynValue& v) {
    std::unordered_map<const DynTable*, TablePtr> made;
    return cloneWith(v, made);
}

// The one-line form. A backslash is doubled, so that the reader gives it back.
std::string val_to_str(const DynValue& v) {
    if (!v.isString()) {
        return plainText(v);
    }
    std::string s = v.stringValue();
    replaceAll(s, "\\", "\\\\");
    replaceAll(s, "\n", "\\n");
    if (s.find('"') != std::string::npos && s.find('\'') == std::string::npos) {
        return "'" + s + "'";
    }
    replaceAll(s, "\"", "\\\"");
    return "\"" + s + "\"";
}

std::string key_to_str(const DynKey& k) {
    if (k.isString() && engine::text::isIdentifier(k.stringValue())) {
        return k.stringValue();
    }
    return "[" + val_to_str(DynValue(k)) + "]";
}

std::string tostring(const DynTable& t) {
    std::string out = "{";
    bool first = true;
    auto item = [&](const std::string& s) {
        if (!first) {
            out += ',';
        }
        first = false;
        out += s;
    };
    const size_t n = t.len();
    t.forEach([&](const DynKey& k, const DynValue& v) {
        if (k.isInt() && k.intValue() >= 1 && static_cast<size_t>(k.intValue()) <= n) {
            item(val_to_str(v));
        } else {
            item(key_to_str(k) + "=" + val_to_str(v));
        }
        return true;
    });
    return out + "}";
}

namespace {

// The reader of the one-line form: data only.
class OneLineReader {
public:
    explicit OneLineReader(std::string_view s) : mS(s) {}

    TablePtr read() {
        TablePtr t = DynTable::make();
        space();
        if (!eat('{')) {
            return nullptr;
        }
        int64_t position = 0;
        space();
        while (!at('}')) {
            if (done()) {
                return nullptr;
            }
            if (eat('[')) {
                space();
                std::optional<DynValue> k = value();
                space();
                if (!k || !eat(']') || (space(), !eat('='))) {
                    return nullptr;
                }
                space();
                std::optional<DynValue> v = value();
                if (!v || !setKeyed(*t, *k, *v)) {
                    return nullptr;
                }
            } else if (isIdentStart(peek())) {
                size_t start = mI;
                while (!done() && isIdentChar(peek())) {
                    ++mI;
                }
                std::string name(mS.substr(start, mI - start));
                space();
                if (eat('=')) {
                    space();
                    std::optional<DynValue> v = value();
                    if (!v) {
                        return nullptr;
                    }
                    t->set(DynKey(name), *v);
                } else if (name == "true" || name == "false") {
                    t->set(DynKey(++position), DynValue(name == "true"));
                } else {
                    return nullptr;
                }
            } else {
                std::optional<DynValue> v = value();
                if (!v) {
                    return nullptr;
                }
                t->set(DynKey(++position), *v);
            }
            space();
            if (eat(',')) {
                space();
            } else if (!at('}')) {
                return nullptr;
            }
        }
        ++mI;
        space();
        return done() ? t : nullptr;
    }

private:
    bool done() const { return mI >= mS.size(); }
    char peek() const { return done() ? '\0' : mS[mI]; }
    bool at(char c) const { return peek() == c && !done(); }
    bool eat(char c) {
        if (at(c)) {
            ++mI;
            return true;
        }
        return false;
    }
    void space() {
        while (!done() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) {
            ++mI;
        }
    }

    static bool setKeyed(DynTable& t, const DynValue& k, const DynValue& v) {
        if (k.isInt()) {
            t.set(DynKey(k.intValue()), v);
        } else if (k.isReal()) {
            t.set(DynKey(k.realValue()), v);
        } else if (k.isString()) {
            t.set(DynKey(k.stringValue()), v);
        } else if (k.isBool()) {
            t.set(DynKey(k.boolValue()), v);
        } else {
            return false;
        }
        return true;
    }

    std::optional<DynValue> value() {
        char c = peek();
        if (c == '"' || c == '\'') {
            return text(c);
        }
        if (isIdentStart(c)) {
            for (std::string_view word : {"true", "false"}) {
                if (mS.substr(mI, word.size()) == word &&
                    (mI + word.size() >= mS.size() || !isIdentChar(mS[mI + word.size()]))) {
                    mI += word.size();
                    return DynValue(word == "true");
                }
            }
            return std::nullopt;
        }
        return number();
    }

    // In both quote forms: \\ is a backslash, \" a double quote, \n a line feed; any other
    // backslash stands for itself.
    std::optional<DynValue> text(char quote) {
        ++mI;
        std::string out;
        while (!done() && peek() != quote) {
            char c = mS[mI++];
            if (c == '\\' && !done()) {
                char n = peek();
                if (n == '\\' || n == '"') {
                    out += n;
                    ++mI;
                    continue;
                }
                if (n == 'n') {
                    out += '\n';
                    ++mI;
                    continue;
                }
            }
            out += c;
        }
        if (!eat(quote)) {
            return std::nullopt;
        }
        return DynValue(std::move(out));
    }

    std::optional<DynValue> number() {
        engine::text::NumberLiteral lit = engine::text::scanNumber(mS.substr(mI), {.plusSign = true});
        if (lit.text.empty()) {
            return std::nullopt;
        }
        mI += lit.text.size();
        // A whole number beyond 64 bits is read as a real.
        if (lit.whole) {
            if (std::optional<int64_t> i = engine::text::wholeValue(lit.text)) {
                return DynValue(*i);
            }
        }
        std::optional<double> d = engine::text::realValue(lit.text);
        if (!d) {
            return std::nullopt;
        }
        return DynValue(*d);
    }

    std::string_view mS;
    size_t mI = 0;
};

void printInto(std::string& out, const DynTable& t, int indent, std::set<const DynTable*>& shown) {
    const std::string ind(static_cast<size_t>(indent), ' ');
    t.forEach([&](const DynKey& k, const DynValue& v) {
        std::string key = k.isNumber() ? "[" + keyText(k) + "]" : keyText(k);
        if (v.isTable() && shown.insert(v.tableValue().get()).second) {
            out += ind + key + " = {\n";
            printInto(out, *v.tableValue(), indent + 2, shown);
            out += ind + "}\n";
        } else {
            out += ind + key + " = \"" + plainText(v) + "\"\n";
        }
        return true;
    });
}

void dumpInto(std::vector<std::string>& lines, const DynTable& t, const std::string& indent,
              std::set<const DynTable*>& shown) {
    t.forEach([&](const DynKey& k, const DynValue& v) {
        std::string key = keyText(k);
        std::string head = indent + "[" + key + "] => ";
        if (!v.isTable()) {
            lines.push_back(head + (v.isString() ? "\"" + v.stringValue() + "\"" : plainText(v)));
        } else if (!shown.insert(v.tableValue().get()).second) {
            lines.push_back(head + "*" + opaque(*v.tableValue()));
        } else {
            lines.push_back(head + opaque(*v.tableValue()) + " {");
            dumpInto(lines, *v.tableValue(), indent + std::string(key.size() + 8, ' '), shown);
            lines.push_back(indent + std::string(key.size() + 6, ' ') + "}");
        }
        return true;
    });
}

std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default:
            if (c < 0x20 || c == 0x7f) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\%03d", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

std::string serializedKey(const DynKey& k) {
    if (k.isString()) {
        return "[" + quoted(k.stringValue()) + "]";
    }
    double n = k.isInt() ? double(k.intValue()) : k.realValue();
    if (n > 268435455.0) {
        return "[" + (k.isInt() ? numberToText(k.intValue()) : numberToText(k.realValue())) + "]";
    }
    if (k.isInt()) {
        return "[" + numberToText(k.intValue()) + "]";
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6f", k.realValue());
    return std::string("[") + buf + "]";
}

void serializeInto(std::string& out, const DynTable& t, int level, int limit, bool sort,
                   std::vector<const DynTable*>& path) {
    const std::string ind(static_cast<size_t>(4 * (level - 1)), ' ');
    std::vector<std::pair<DynKey, DynValue>> items = t.entries();
    std::erase_if(items, [](const auto& e) { return !e.first.isNumber() && !e.first.isString(); });
    if (sort) {
        std::stable_sort(items.begin(), items.end(),
                         [](const auto& a, const auto& b) { return keyText(a.first) < keyText(b.first); });
    }
    out += "{\n";
    path.push_back(&t);
    for (const auto& [k, v] : items) {
        std::string value;
        if (v.isNumber()) {
            value = plainText(v);
        } else if (v.isString()) {
            value = quoted(v.stringValue());
        } else if (v.isBool() && k.isString()) {
            value = v.boolValue() ? "true" : "false";
        } else if (v.isTable()) {
            const DynTable* child = v.tableValue().get();
            if (std::find(path.begin(), path.end(), child) != path.end()) {
                log_error("无法继续存储，table中包含循环引用，");
                continue;
            }
            if (level + 1 > limit) {
                log_error("待存储table超过可允许的table深度");
                continue;
            }
            serializeInto(value, *child, level + 1, limit, sort, path);
        } else {
            continue;
        }
        out += ind + serializedKey(k) + " = " + value + ",";
    }
    path.pop_back();
    out += ind + "}";
}

// The top table is not marked as shown: met again inside itself, it is written once more.
std::string printOf(const DynTable& t) {
    std::set<const DynTable*> shown;
    std::string out;
    printInto(out, t, 0, shown);
    return "{" + out + "}";
}

} // namespace

TablePtr fromstring(std::string_view text) { return OneLineReader(text).read(); }

std::string print(const DynValue& v) { return v.isTable() ? printOf(*v.tableValue()) : plainText(v) + "\n"; }

void printTable(const DynValue& v) {
    log_traceback("调用打印table");
    std::vector<std::string> lines;
    if (v.isTable()) {
        std::set<const DynTable*> shown{v.tableValue().get()};
        lines.push_back(opaque(*v.tableValue()) + " {");
        dumpInto(lines, *v.tableValue(), "", shown);
        lines.push_back("}");
    } else {
        lines.push_back(v.isString() ? "\"" + v.stringValue() + "\"" : plainText(v));
    }
    lines.push_back("");
    std::string text;
    for (const std::string& l : lines) {
        text += l + "\n";
    }
    std::cout << text;
    log_info(text);
}

std::optional<std::string> serialize(const DynValue& t, int depthLimit, bool sort) {
    if (!t.isTable()) {
        std::cout << "invalid arg for tab.serialize\t" << plainText(t) << "\t" << depthLimit << "\n";
        return std::nullopt;
    }
    std::string out;
    std::vector<const DynTable*> path;
    serializeInto(out, *t.tableValue(), 1, depthLimit, sort, path);
    return out;
}

bool save(const DynValue& t, const std::string& path) {
    if (!t.isTable() || path.empty()) {
        std::cout << "invalid arg for table.save\t" << plainText(t) << "\t" << path << "\n";
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        return false;
    }
    out << "return \n" << *serialize(t);
    return static_cast<bool>(out);
}

} // namespace ExtendTable

std::string toLogText(const DynTable& t) { return ExtendTable::printOf(t); }

std::string toLogText(const TablePtr& t) { return t ? ExtendTable::printOf(*t) : std::string("nil"); }
