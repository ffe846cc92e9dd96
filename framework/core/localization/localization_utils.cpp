/*
 * Looks an entry up and fills in its arguments, both inside one try block, so a failure in either
 * is logged and costs the translation, not the caller.
 */
#include "framework/core/localization/localization_utils.h"

#include "engine/assets/string_tables.h"
#include "engine/core/log.h"

std::string LocalizationUtils::GetLocalizedStringWith(std::string_view tableName, std::string_view key,
                                                      std::string_view fallback, std::span<const FormatArg> arguments) {
    try {
        if (const std::string* entry = StringTables::Find(tableName, key)) return FormatList(*entry, arguments);
        Log::Warning(Format("No translation found for '{0}' in {1}", key, tableName));
    } catch (const std::exception& failure) {
        Log::Exception(failure);
    }
    // Returned as it stands; the arguments are not applied to it.
    return std::string(fallback);
}
