#pragma once

// Translated texts. Every file in data/text/<locale>/ holds {"Table": {"key": "text"}}, and they are merged;
// data/text/locales.json gives each locale's code and its language's own name. The first locale is the default.

#include <string>
#include <string_view>
#include <vector>

namespace StringTables {

struct Locale {
    std::string code;
    std::string nativeName;
};

const std::vector<Locale>& Locales();
const Locale& SelectedLocale();
// False, and no change, for an unknown code.
bool SelectLocale(std::string_view code);

bool HasTable(std::string_view table);
// The text in the selected locale, or null.
const std::string* Find(std::string_view table, std::string_view key);

} // namespace StringTables
