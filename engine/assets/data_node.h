#pragma once

// The parsed form of every XML and JSON file in data/: a tree whose nodes know where they were written.
//
//             JSON                 XML
//   VALUE     number, text, flag   attribute
//   LIST      array (`items`)
//   RECORD    object (`members`)   element (`members` are its attributes, `items` its child elements)

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data_error.h"

// A place in a data file.
struct DataPlace {
    std::shared_ptr<const std::string> file;
    int line = 0;

    std::string ToString() const;
    // Throws a DataError that names this place.
    [[noreturn]] void Fail(std::string_view reason) const;
};

struct DataNode {
    enum class Kind { NONE, VALUE, LIST, RECORD };

    // Both throw DataError. JSON may hold comments.
    static DataNode ParseXml(std::string_view source, std::string_view fileName);
    static DataNode ParseJson(std::string_view source, std::string_view fileName);

    // The member of that name, or null.
    const DataNode* Find(std::string_view name) const;
    // The member of that name; fails when there is none.
    const DataNode& At(std::string_view name) const;
    [[noreturn]] void Fail(std::string_view reason) const { place.Fail(reason); }

    Kind kind = Kind::NONE;
    std::string key;  // the member's name, or the element's tag
    std::string text; // the value as it was written, or the element's inner text
    std::vector<DataNode> members;
    std::vector<DataNode> items;
    DataPlace place;
};

// `text` as a JSON string, quotes included.
std::string JsonQuote(std::string_view text);
