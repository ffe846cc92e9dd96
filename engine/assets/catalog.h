#pragma once

#include <string_view>

struct DataPlace;

// One kind of thing that data refers to by name: "template", "text", "icon", "sound" ... Its owner defines one
// constant,
//
//     const Catalog ICONS("icon", [](std::string_view id) { return ...; });
//
// and anyone can then have a reference checked as it loads, through `Fields::Reference`. The id of a text is
// "Table/key".
class Catalog final {
public:
    using Test = bool (*)(std::string_view id);

    Catalog(std::string_view kind, Test test);

    static bool Has(std::string_view kind, std::string_view id);
    // Fails at `place` with 'no <kind> "<id>"' unless the thing exists.
    static void Require(std::string_view kind, std::string_view id, const DataPlace& place);
};
