#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/numbered.h"
#include "common/program_folder.h"
#include "common/record_file.h"
#include "game/board.h"
#include "game/game_window.h"

namespace zulvara {

/// The state of the game and its rules. One instance serves the whole run.
///
/// The procedures nest: a move repaints the board, the repaint tests for the end, and a win or a loss runs Start. A
/// procedure may therefore find a fresh game when a call returns. None of them catches a failure of code.dat.
class Модуль1 {
public:
    Модуль1(GameWindow& window, ProgramFolder folder);

    Numbered<Mark, CellCount> Board;
    Numbered<int, CellCount> MoveHistory;  // the cell of each mark of the game: odd entries rings, even ones crosses
    int MoveCount = 1;                     // the number that the next mark will bear
    bool GameActive = false;
    std::optional<std::int64_t> Score;  // the player's points; none until Main has counted the skill
    std::string PositionKey;            // what the computer learns if it loses now
    std::filesystem::path DataPath;     // code.dat

    // rules.cpp

    /// Start-up: opens the window and fills its counters. Play then waits for Start.
    void Main();

    /// What Start does once the window has been reopened.
    void BeginGame();

    /// 18 digits: for each cell its mark, then its number. The empty board is 010203040506070809.
    std::string BuildPositionKey() const;

    std::string ScoreText() const;

    // player_move.cpp

    /// A click on a cell: refuses it, or plays the ring and the computer's reply.
    void PlayerMove(int cell);

    // computer_move.cpp

    /// Puts a cross into the first empty cell that leads to no position known to lose, or gives up.
    void ComputerMove();

    // game_end.cpp

    /// Paints every marked cell, then tests for the end of the game.
    void ShowBoard();
    void CheckGameEnd();

    // learned_positions.cpp: each of these opens code.dat afresh and closes it again.

    /// The number of learned positions plus one, which the player sees as the computer's skill.
    RecordNumber FirstEmptyRecord() const;
    bool IsLosingPosition(std::string_view key) const;

    /// Appends PositionKey to the learned positions.
    void RecordLosingPosition();

private:
    void GiveUp();
    bool HasLine(Mark mark) const;
    void EndGame();

    GameWindow& window_;
    ProgramFolder folder_;
};

}  // namespace zulvara
