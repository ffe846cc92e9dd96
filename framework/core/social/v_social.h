// The bridge to the platform's share sheet.
#pragma once

#include <string>

class VSocial final {
public:
    static void ShareImage(const std::string& path, const std::string& title, const std::string& subject,
                           const std::string& text);
};
