// Marks a field as fed by a remote value, for as long as the marker lives. Each sync overwrites the field, with its
// current value as the default.
//
//     float speed = 4;
//     RemoteAttribute remoteSpeed{"dog-speed", speed};
#pragma once

#include <string>
#include <variant>
#include <vector>

class RemoteAttribute final {
public:
    template <class Field>
    RemoteAttribute(std::string key, Field& field) : key(std::move(key)), field(&field) {
        Register();
    }
    RemoteAttribute(const RemoteAttribute&) = delete;
    RemoteAttribute& operator=(const RemoteAttribute&) = delete;
    ~RemoteAttribute();

    static void SyncAll();

private:
    void Register();

    std::string key;
    std::variant<std::string*, int*, float*, bool*, std::vector<std::string>*, std::vector<int>*, std::vector<float>*,
                 std::vector<bool>*>
        field;
};
