#pragma once

// The files of data/, by their paths below it ("config/enemies/slime.json"). Each is parsed once, on first use, and its
// nodes live as long as the application. A missing or malformed file throws DataError.

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/data_node.h"

namespace DataFiles {

bool Exists(std::string_view path);
std::string Read(std::string_view path);
// The name by which errors call the file that `path` reads: "data/config/shop.json", or an overlay's file.
std::string Origin(std::string_view path);

// The paths of all files at any depth below `folder` that end in `extension`, in name order.
std::vector<std::string> List(std::string_view folder, std::string_view extension);
// The path of the file `stem` + `extension` at any depth below `folder`, or "". Two such files are an error.
std::string FindByStem(std::string_view folder, std::string_view stem, std::string_view extension);
// "icons/gear/boots.svg" -> "boots".
std::string_view Stem(std::string_view path);

// The root element.
const DataNode& Xml(std::string_view path);
// Each file that the assets lay over the path (`AssetFolder::ReadOvers`) is laid on in turn: a record's members over
// the record's, deep into records, while any other value, a list among them, replaces the one beneath. Every node keeps
// the file and line that it came from.
const DataNode& Json(std::string_view path);

// `name`.json and every .json file below the folder `name`, each with its over files laid on, merged in name order:
// records are united, lists are joined, and a value that is given twice is an error.
const DataNode& Table(std::string_view name);

} // namespace DataFiles
