#pragma once

#include "common/numbered.h"
#include "common/program_folder.h"
#include "platform/controls.h"
#include "platform/window.h"
#include "records/records_table.h"

namespace zulvara {

/// The table of records. Nothing unloads this window, so record.dat is read once in a run, when it is first shown.
class Form3 final : public Window {
public:
    explicit Form3(ProgramFolder folder);

private:
    void Form_Load() override;
    void Command1_Click();

    static int TopOf(int row) { return 600 + 360 * (row - 1); }

    Label Label1{*this, "Имя", {120, 120, 2175, 255}, Align::Centre, Frame::Sunken};
    Label Label2{*this, "Очки", {2520, 120, 1335, 255}, Align::Centre, Frame::Sunken};

    // The names and their points.
    Numbered<Label, RowCount> Fio{[this](int row) {
        return Label{*this, "", {120, TopOf(row), 2175, 255}, Align::Left, Frame::Flat};
    }};
    Numbered<Label, RowCount> Ochki{[this](int row) {
        return Label{*this, "", {2520, TopOf(row), 1335, 255}, Align::Left, Frame::Flat};
    }};

    Button Command1{*this, "ОК", {120, 4200, 3735, 375}};

    ProgramFolder folder_;
};

}  // namespace zulvara
