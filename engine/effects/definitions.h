// The named definitions in a folder of XML files, each of which may extend another. They are read on first use.
#pragma once

#include "engine/assets/data_files.h"
#include "engine/assets/fields.h"

#include <map>
#include <memory>

// T describes its own fields, and is handed a copy of its base to do so.
template <class T>
class Definitions {
public:
    // Only indexes the nodes by name; no T is built yet. The entries point into the parsed files,
    // so those nodes must stay in place as long as this object is used.
    Definitions(std::string_view folder, std::string kind) : kind(std::move(kind)) {
        for (const std::string& path : DataFiles::List(folder, ".xml")) {
            for (const DataNode& node : DataFiles::Xml(path).items) {
                const std::string& name = node.At("name").text;
                if (!entries.try_emplace(name, Entry{&node}).second) node.Fail("\"" + name + "\" is defined twice");
            }
        }
    }

    bool Has(std::string_view name) const { return entries.contains(name); }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& [name, entry] : entries) names.push_back(name);
        return names;
    }

    // Builds a definition at the first request and hands out the same shared object afterwards.
    std::shared_ptr<const T> Get(std::string_view name) {
        const auto found = entries.find(name);
        if (found == entries.end()) throw DataError("no " + kind + " \"" + std::string(name) + "\"");
        Entry& entry = found->second;
        if (entry.value) return entry.value;
        // The flag goes up before Load, which calls Get again for the base. If A extends B and B
        // extends A, the second request for A finds the flag set and fails instead of recursing
        // without end. It stays set after success, where the value above is returned first.
        if (std::exchange(entry.isLoading, true)) entry.node->Fail("\"" + found->first + "\" is built on itself");
        try {
            entry.value = Load(*entry.node);
        } catch (...) {
            // Without this, a later request would report a cycle in place of the real error.
            entry.isLoading = false;
            throw;
        }
        return entry.value;
    }

private:
    struct Entry {
        const DataNode* node;
        std::shared_ptr<const T> value = nullptr;
        bool isLoading = false;
    };

    std::shared_ptr<const T> Load(const DataNode& node) {
        const auto value = std::make_shared<T>();
        Fields::ReadRecord(node, [&](Fields& fields) {
            std::string name;
            fields("name", name);
            // The base is copied before Describe runs, so the node's own fields overwrite
            // inherited ones. The copy leaves the shared base untouched.
            if (std::string base; fields.Reference("extends", base, kind)) *value = *Get(base);
            value->Describe(fields);
        });
        return value;
    }

    std::string kind; // of its Catalog
    // std::less<> allows lookup by string_view without making a string.
    std::map<std::string, Entry, std::less<>> entries;
};
