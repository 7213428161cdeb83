#pragma once

#include <filesystem>
#include <string>

#include "foundation/tables/table.h"

namespace sf {

/// Downloads data/<file> from the spreadsheet that data/design_sheet.json names, in the background. It does nothing
/// in a player's build, or while no host is named.
void FetchFromDesignSheet(const std::string& file, RowReader check);

/// The address of one sheet's CSV export.
std::string SheetExportUrl(std::string_view host, std::string_view docID, int sheetID);

/// Writes a downloaded sheet as a table. Unless it has rows and each passes `check`, this throws and leaves the file
/// be.
void WriteFetchedTable(const std::filesystem::path& file, std::string_view csv, const RowReader& check);

}  // namespace sf
