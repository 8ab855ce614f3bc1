/*
 * Lays out the main window and owns what it works with: the rules, the source of code numbers and
 * the two other windows. The window passes itself to the rules as their GameWindow; because that
 * base is private, other code starts the game through Rules(). Control positions are fixed
 * numbers, and only those of the cells are computed.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "assets/pictures.h"
#include "common/numbered.h"
#include "common/program_folder.h"
#include "game/game_window.h"
#include "game/rules.h"
#include "help/help_window.h"
#include "platform/code_number_source.h"
#include "platform/controls.h"
#include "platform/window.h"
#include "records/records_window.h"

namespace zulvara {

/// The main window. One object serves the whole run, however often Start closes and reopens it.
class Form1 final : public Window, private GameWindow {
public:
    // create_source is only stored here. It is called on each load, so a source that cannot be
    // created fails then and not during construction.
    explicit Form1(const ProgramFolder& folder, CodeNumberSourceFactory create_source = CreateCodeNumberSource);

    Модуль1& Rules() { return rules_; }

private:
    void Form_Load() override;
    void Form_Unload(std::int16_t& cancel) override;
    // The rules call this as well as the button, after a win or a loss.
    void Command1_Click() override;
    static void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Kletka_Click(int cell);

    // Private here, yet the rules can call these because they are public in GameWindow.
    void Open() override;
    void PaintCell(int cell, Mark mark) override;
    void ShowSkill(std::string_view skill) override;
    void ShowScore(std::string_view score) override;
    void EnableStart(bool enabled) override;
    void RefuseMove(std::string_view reason) override;
    void AnnounceEnd(std::string_view outcome) override;

    // The cells. The window's background shows between them and so draws the grid.
    Numbered<Image, CellCount> Kletka{[this](int cell) {
        // Cell 6 has column 5 % 3 = 2 and row 5 / 3 = 1, which puts it at 4440, 2280. The step of
        // 2160 exceeds the cell's 2115 by 2100, leaving gaps of 45 and 60.
        const int column = (cell - 1) % 3;
        const int row = (cell - 1) / 3;
        return Image{*this, BlankPicture, {120 + 2160 * column, 120 + 2160 * row, 2115, 2100}};
    }};

    // These two stay hidden and serve as a store: PaintCell takes the ring or the cross from them.
    Image Image1{*this, RingPicture, {5040, 4920, 540, 540}, Display::Hidden};
    Image Image2{*this, CrossPicture, {4920, 5760, 555, 540}, Display::Hidden};
    Image Image3{*this, LogoPicture, {6720, 120, 1920, 1155}, Display::Stretched};

    Button Command1{*this, "Старт", {6720, 1320, 1935, 375}};
    Button Command2{*this, "Выход", {6720, 3360, 1935, 375}};
    Button Command3{*this, "Получить код", {6720, 1800, 1935, 375}};
    Button Command4{*this, "Помощь", {6720, 2280, 1935, 375}};
    Button Command5{*this, "Таблица рекордов", {6720, 2760, 1935, 375}};

    Label Label1{*this, "Умение  компьютера", {6720, 4200, 1935, 255}, Align::Centre};
    Label Label2{*this, "Label2", {6720, 4560, 1935, 255}, Align::Centre};  // the computer's skill
    Label Label3{*this, "Ваши очки", {6720, 5160, 1935, 255}, Align::Centre};
    Label Label4{*this, "0", {6720, 5640, 1935, 255}, Align::Centre};  // the player's points
    Label Label5{*this, "24 декабря 2001г.", {6720, 6360, 2055, 255}, Align::Centre};

    // Gets *this before the window is fully built, which works because its constructor only keeps
    // the reference and calls nothing.
    Модуль1 rules_;
    CodeNumberSourceFactory create_source_;
    std::unique_ptr<CodeNumberSource> source_;  // lives from each load to the next unload
    Form2 help_window_;
    Form3 records_window_;
};

}  // namespace zulvara
