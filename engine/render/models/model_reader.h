// Reads model files, with the models that they are based on.
#pragma once

#include <string_view>

class Model;
struct DataNode;

// The <model> element of the file with this stem, or null.
const DataNode* FindModelDefinition(std::string_view id);
// Throws DataError at the first mistake.
void ReadModel(const DataNode& definition, Model& model);
