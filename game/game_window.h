#pragma once

#include <string_view>

#include "game/board.h"

namespace zulvara {

/// All that the rules ask of the main window.
class GameWindow {
public:
    virtual ~GameWindow() = default;

    /// Shows the window for the first time.
    virtual void Open() = 0;

    /// Start: closes the window, reopens it with blank cells, then runs Модуль1::BeginGame.
    virtual void Command1_Click() = 0;

    /// Paints a ring or a cross. Only Start makes a cell blank again.
    virtual void PaintCell(int cell, Mark mark) = 0;

    virtual void ShowSkill(std::string_view skill) = 0;
    virtual void ShowScore(std::string_view score) = 0;
    virtual void EnableStart(bool enabled) = 0;

    /// Tells why a click is no move, and waits until the player has read it.
    virtual void RefuseMove(std::string_view reason) = 0;

    /// Tells how the game has ended, and waits until the player has read it.
    virtual void AnnounceEnd(std::string_view outcome) = 0;
};

}  // namespace zulvara
