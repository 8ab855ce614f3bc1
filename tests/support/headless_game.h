#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/rules.h"

namespace zulvara {

/// The real rules behind a window that only remembers what it was told.
///
/// Boards are written row by row, as "OX. .O. ..X", and a player's clicks as the digits of the cells, as "1357".
class HeadlessGame final : public GameWindow {
public:
    explicit HeadlessGame(const ProgramFolder& folder) : Rules(*this, folder) { Rules.Main(); }

    void Click(std::string_view clicks) {
        for (const char digit : clicks) {
            Rules.PlayerMove(digit - '0');
        }
    }

    /// Presses Start and clicks. Boxes then holds the boxes of this game alone.
    void Play(std::string_view clicks) {
        Boxes.clear();
        Command1_Click();
        Click(clicks);
    }

    void Open() override { Painted = "... ... ..."; }
    void Command1_Click() override {
        Open();
        Rules.BeginGame();
    }
    void PaintCell(int cell, Mark mark) override {
        const auto index = static_cast<std::size_t>(cell - 1);
        Painted.at(index + index / 3) = mark == Mark::Ring ? 'O' : 'X';
    }
    void ShowSkill(std::string_view skill) override { Skill = skill; }
    void ShowScore(std::string_view score) override { Score = score; }
    void EnableStart(bool enabled) override { StartEnabled = enabled; }
    void RefuseMove(std::string_view reason) override { Boxes.emplace_back(reason); }
    void AnnounceEnd(std::string_view outcome) override {
        Boxes.emplace_back(outcome);
        PaintedUnderBox = Painted;
    }

    std::string Painted;
    std::string PaintedUnderBox;
    std::string Skill;
    std::string Score;
    bool StartEnabled = true;
    std::vector<std::string> Boxes;
    Модуль1 Rules;
};

/// The position key of a board written as "OX. .O. ..X".
inline std::string Key(std::string_view board) {
    std::string key;
    char cell = '1';
    for (const char mark : board) {
        if (mark != ' ') {
            key += static_cast<char>('0' + std::string_view{".OX"}.find(mark));
            key += cell++;
        }
    }
    return key;
}

}  // namespace zulvara
