#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/ui/UIList.h"
#include "support/client/ClientFixture.h"

// The README's list of views that are not built is read against the view registry, so that the
// list cannot go on claiming missing a view that has since been registered.

namespace {

constexpr const char* kDocsSection = "## What the client does not do";
constexpr const char* kDocsViewList = "### Views not built";

// The lines of the sub-list under `heading` inside the README's section `section`: from the
// line after the heading to the next heading of any level.
std::vector<std::string> docsSubListLines(const std::string& readme, const std::string& section,
                                          const std::string& heading) {
    std::istringstream in(readme);
    std::vector<std::string> out;
    bool inSection = false;
    bool inList = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("## ", 0) == 0) {
            inSection = line == section;
            inList = false;
            continue;
        }
        if (!inSection) {
            continue;
        }
        if (line.rfind("#", 0) == 0) {
            inList = line == heading;
            continue;
        }
        if (inList) {
            out.push_back(line);
        }
    }
    return out;
}

struct DocsViewItem {
    std::string text;
    std::vector<std::string> names;
};

// Each item ("- " at the line's start; indented lines continue it) names its views in backticks
// before its first colon: "- `A`, `B`: what opens them".
std::vector<DocsViewItem> docsViewItems(const std::vector<std::string>& lines) {
    static const std::regex name("`([^`]*)`");
    std::vector<DocsViewItem> items;
    for (const std::string& line : lines) {
        if (line.rfind("- ", 0) != 0) {
            continue;
        }
        DocsViewItem item{line, {}};
        std::string head = line.substr(0, line.find(':'));
        for (std::sregex_iterator m(head.begin(), head.end(), name), end; m != end; ++m) {
            item.names.push_back((*m)[1].str());
        }
        items.push_back(std::move(item));
    }
    return items;
}

std::string docsReadme() {
    std::ifstream in(std::filesystem::path(CLIENT_TESTS_DIR).parent_path() / "README.md");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST(Docs, ViewListParseTakesTheNamesBeforeEachItemsColon) {
    const std::string readme = "## What the client does not do\n"
                               "### Other\n"
                               "- `NotAView`: outside the sub-list\n"
                               "### Views not built\n"
                               "Opened by name:\n"
                               "- `AView`, `BView`: opened by `SomeController::open`\n"
                               "  and a continuation with `CView`: not a name\n"
                               "- no name here: `DView`\n"
                               "### After\n"
                               "- `EView`: after the sub-list\n"
                               "## Next section\n"
                               "### Views not built\n"
                               "- `FView`: another section's list\n";
    std::vector<DocsViewItem> items = docsViewItems(docsSubListLines(readme, kDocsSection, kDocsViewList));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].names, (std::vector<std::string>{"AView", "BView"}));
    EXPECT_TRUE(items[1].names.empty()) << "a name after the colon is not the item's view";
}

TEST(Docs, ReadmeViewsNotBuiltHaveNoViewRow) {
    std::vector<DocsViewItem> items = docsViewItems(docsSubListLines(docsReadme(), kDocsSection, kDocsViewList));
    std::vector<std::string> names;
    for (const DocsViewItem& item : items) {
        EXPECT_FALSE(item.names.empty()) << "an item of the list names no view: " << item.text;
        names.insert(names.end(), item.names.begin(), item.names.end());
    }
    // The list holds more than this today; fewer means the section or its form has changed
    // under the parse.
    ASSERT_GE(names.size(), 5u) << "the README's \"" << kDocsViewList << "\" under \"" << kDocsSection
                                << "\" was not found or lost its names";

    ClientFixture app;
    for (const std::string& view : names) {
        EXPECT_FALSE(app.uiList().has(view))
            << view << " is registered: take it out of the README's list of views not built";
    }
}
