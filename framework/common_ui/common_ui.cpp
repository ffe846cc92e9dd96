/*
 * Loads the settings from the data table that the component's "config" field names; without that
 * field the defaults stay.
 */
#include "framework/common_ui/common_ui.h"

#include "engine/assets/data_files.h"
#include "engine/assets/fields.h"

REGISTER_COMPONENT(CommonUi);

void CommonUi::Describe(Fields& fields) {
    if (std::string table; fields("config", table)) config = ReadAs<CommonUiConfig>(DataFiles::Table(table));
}
