/*
 * Fills a table from the records of the same numbers, both counted from 1. In each record the text
 * is read before the integer, because the integer lies behind it.
 */
#include "records/records_table.h"

#include "common/code_page.h"
#include "common/record_file.h"

namespace zulvara {

Numbered<Entry, RowCount> ReadRecordsTable(const std::filesystem::path& path) {
    RecordFile file{path, RecordFile::Access::Read};
    Numbered<Entry, RowCount> table;
    for (int row = 1; row <= RowCount; ++row) {
        Record record = file.Read(row);
        table[row].name = DecodeWindows1251(record.ReadText());
        table[row].points = record.ReadInteger();
    }
    file.Close();
    return table;
}

}  // namespace zulvara
