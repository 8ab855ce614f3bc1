// code.dat holds one position key in each record; the first record with an empty text ends the list.
//
// On purpose there is neither a cache nor a lock: the file is all the memory that the computer has, and whatever is in
// it counts from the very next search.

#include "game/rules.h"

namespace zulvara {
namespace {

// Even a search asks for the right to write, so that a computer unable to learn says so at start-up, not after a win.
RecordFile OpenLearnedPositions(const std::filesystem::path& path) {
    return {path, RecordFile::Access::ReadWrite};
}

RecordNumber FindEndOfList(RecordFile& file) {
    RecordNumber number = 1;
    while (!file.Read(number).ReadText().empty()) {
        ++number;
    }
    return number;
}

bool ListHolds(RecordFile& file, std::string_view key) {
    for (RecordNumber number = 1;; ++number) {
        const std::string_view text = file.Read(number).ReadText();
        if (text.empty()) {
            return false;
        }
        if (text == key) {
            return true;
        }
    }
}

}  // namespace

RecordNumber Модуль1::FirstEmptyRecord() const {
    RecordFile file = OpenLearnedPositions(DataPath);
    const RecordNumber number = FindEndOfList(file);
    file.Close();
    return number;
}

bool Модуль1::IsLosingPosition(std::string_view key) const {
    RecordFile file = OpenLearnedPositions(DataPath);
    const bool found = ListHolds(file, key);
    file.Close();
    return found;
}

void Модуль1::RecordLosingPosition() {
    // The fifth ring got no reply, so the position to avoid is the one before it.
    if (MoveCount > CellCount) {
        Board[MoveHistory[CellCount]] = Mark::Empty;
        PositionKey = BuildPositionKey();
    }

    RecordFile file = OpenLearnedPositions(DataPath);
    file.WriteText(FindEndOfList(file), PositionKey);
    file.Close();
}

}  // namespace zulvara
