// The only way to read translated text. Every call carries a finished English fallback, so there is always something
// to show. The arguments fill the entry's placeholders, "{0}" or "{count}":
//
//     LocalizationUtils::GetLocalizedString("InGame", "kills", Format("{0} kills", kills), Named("count", kills));
#pragma once

#include "engine/core/format.h"

class LocalizationUtils final {
public:
    // A missing entry logs a warning and gives the fallback.
    static std::string GetLocalizedString(std::string_view tableName, std::string_view key, std::string_view fallback,
                                          const auto&... arguments) {
        const std::array<FormatArg, sizeof...(arguments)> list{FormatArg(arguments)...};
        return GetLocalizedStringWith(tableName, key, fallback, list);
    }

    // The same, for arguments gathered at run time.
    static std::string GetLocalizedStringWith(std::string_view tableName, std::string_view key,
                                              std::string_view fallback, std::span<const FormatArg> arguments);
};
