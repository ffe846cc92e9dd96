/*
 * Holds the list of locales and the texts of the selected one, and answers lookups by table and
 * key. Selecting another locale replaces all tables at once, so pointers that `Find` gave out
 * before no longer hold.
 */
#include "engine/assets/string_tables.h"

#include <algorithm>

#include "engine/assets/catalog.h"
#include "engine/assets/data_files.h"
#include "engine/assets/fields.h"
#include "engine/core/app_static.h"

namespace StringTables {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

struct State {
    State() {
        const DataNode& list = DataFiles::Json("text/locales.json");
        for (const DataNode& locale : list.members) locales.push_back({locale.key, ReadAs<std::string>(locale)});
        // Must come before `Select`, which indexes the list.
        if (locales.empty()) list.Fail("there must be a locale");
        Select(0);
    }

    void Select(size_t index) {
        // The new tables are read in full before the old ones go, and `selected` changes last, so
        // a failure while reading leaves the previous locale in place.
        tables = ReadAs<decltype(tables)>(DataFiles::Table("text/" + locales[index].code));
        selected = index;
    }

    std::vector<Locale> locales;
    size_t selected = 0;
    std::map<std::string, Table, std::less<>> tables;
};

AppStatic<State> state;

// Splits at the first slash: "Menu/quit/ask" looks up "quit/ask" in "Menu". An id without a slash
// is unknown.
const Catalog TEXTS("text", [](std::string_view id) {
    const size_t slash = id.find('/');
    return slash != id.npos && Find(id.substr(0, slash), id.substr(slash + 1)) != nullptr;
});

} // namespace

const std::vector<Locale>& Locales() {
    return state->locales;
}

const Locale& SelectedLocale() {
    return state->locales[state->selected];
}

bool SelectLocale(std::string_view code) {
    const size_t index = std::ranges::find(state->locales, code, &Locale::code) - state->locales.begin();
    if (index == state->locales.size()) return false;
    // Choosing the current locale again succeeds without reading its files.
    if (index != state->selected) state->Select(index);
    return true;
}

bool HasTable(std::string_view table) {
    return state->tables.contains(table);
}

const std::string* Find(std::string_view table, std::string_view key) {
    const auto texts = state->tables.find(table);
    if (texts == state->tables.end()) return nullptr;
    const auto text = texts->second.find(key);
    return text == texts->second.end() ? nullptr : &text->second;
}

} // namespace StringTables
