/*
 * Copies the table of records into two columns of labels when the window loads. The button hides
 * the window without unloading it, so the rows stay as they are for the next showing.
 */
#include "records/records_window.h"

#include <string>
#include <utility>

#include "assets/pictures.h"

namespace zulvara {

Form3::Form3(ProgramFolder folder)
    : Window({"Таблица рекордов", {3990, 4635}, IconPicture, CloseBox::None}), folder_(std::move(folder)) {
    Command1.OnClick = [this] { Command1_Click(); };
}

void Form3::Form_Load() {
    const auto table = ReadRecordsTable(folder_.PathOf("record.dat"));
    for (int row = 1; row <= RowCount; ++row) {
        Fio[row].SetText(table[row].name);
        Ochki[row].SetText(std::to_string(table[row].points));
    }
}

void Form3::Command1_Click() {
    Hide();
}

}  // namespace zulvara
