/*
 * Fills in the help text on loading, while the button hides the window without unloading it.
 */
#include "help/help_window.h"

#include "help/help_text.h"

namespace zulvara {

Form2::Form2() : Window({"Справка", {6870, 6375}, IconPicture, CloseBox::UnloadsWindow}) {
    Command1.OnClick = [this] { Command1_Click(); };
}

void Form2::Form_Load() {
    Label1.SetText(HelpText());
}

void Form2::Command1_Click() {
    Hide();
}

}  // namespace zulvara
