/*
 * Connects the controls to the rules and carries out what the rules ask of the screen. Clicks go
 * through the OnClick handlers to rules_, and the rules answer through the GameWindow overrides,
 * which paint cells, fill labels and show messages. Start runs both from its button and from the
 * rules after a win or a loss.
 */
#include "game/main_window.h"

#include <string>
#include <utility>

#include "game/score_code.h"
#include "platform/application.h"

namespace zulvara {

Form1::Form1(const ProgramFolder& folder, CodeNumberSourceFactory create_source)
    : Window({"", {8790, 6645}, IconPicture, CloseBox::EndsProgram}),
      rules_(*this, folder),
      create_source_(std::move(create_source)),
      records_window_(folder) {
    for (int cell = 1; cell <= CellCount; ++cell) {
        // The handler keeps its own copy of cell; a reference would dangle once the loop is over.
        Kletka[cell].OnClick = [this, cell] { Kletka_Click(cell); };
    }
    Command1.OnClick = [this] { Command1_Click(); };
    Command2.OnClick = [] { Command2_Click(); };
    Command3.OnClick = [this] { Command3_Click(); };
    Command4.OnClick = [this] { Command4_Click(); };
    Command5.OnClick = [this] { Command5_Click(); };
}

void Form1::Form_Load() {
    source_ = create_source_(CodeNumberSource::ClassId, CodeNumberSource::InterfaceId);
    // On the first load Main has not set the score yet, so this text is empty until ShowScore
    // fills it.
    Label4.SetText(rules_.ScoreText());

    const auto [major, minor, revision] = ProgramVersion();
    SetTitle("Зульвара     v " + std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(revision));
}

void Form1::Form_Unload(std::int16_t& /*cancel*/) {
    source_.reset();
}

// Start. Reloading the window is what makes its cells blank.
void Form1::Command1_Click() {
    Hide();
    Unload();
    Show();
    // Last, because it fills the labels of the reloaded window and disables Start.
    rules_.BeginGame();
}

// Exit.
void Form1::Command2_Click() {
    EndProgram();
}

// The score code. On purpose it counts the skill that is on show, and drops a game in progress.
void Form1::Command3_Click() {
    std::int64_t& points = rules_.Score.value();
    // Label2 holds the number that ShowSkill put there; std::stoll throws if the text does not
    // begin with one. With 3 points and a skill of 12, the code is built for 15.
    points += std::stoll(Label2.Text());
    const std::string code = BuildScoreCode(points, *source_);
    ShowMessage(BuildScorePrompt(points, code), MessageIcon::Information, "Ваш код");
    // points refers to the score itself. It is cleared after the prompt has used it and before
    // Start shows it again.
    points = 0;
    Command1_Click();
}

void Form1::Command4_Click() {
    help_window_.Show();
}

void Form1::Command5_Click() {
    records_window_.Show();
}

void Form1::Kletka_Click(int cell) {
    rules_.PlayerMove(cell);
}

void Form1::Open() {
    Show();
}

void Form1::PaintCell(int cell, Mark mark) {
    // ShowBoard skips empty cells, so a mark that is not a ring is a cross here.
    const Image& holder = mark == Mark::Ring ? Image1 : Image2;
    Kletka[cell].SetPicture(holder.CurrentPicture());
}

void Form1::ShowSkill(std::string_view skill) {
    Label2.SetText(skill);
}

void Form1::ShowScore(std::string_view score) {
    Label4.SetText(score);
}

void Form1::EnableStart(bool enabled) {
    Command1.SetEnabled(enabled);
}

void Form1::RefuseMove(std::string_view reason) {
    ShowMessage(reason, MessageIcon::Error, "Ошибка хода");
}

void Form1::AnnounceEnd(std::string_view outcome) {
    ShowMessage(outcome, MessageIcon::Information, "Конец игры");
}

}  // namespace zulvara
