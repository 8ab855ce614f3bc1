#pragma once

namespace zulvara {

/// Cells are numbered row by row from the top left:
///
///     1 2 3
///     4 5 6
///     7 8 9
inline constexpr int CellCount = 9;

/// What a cell holds: the player's ring or the computer's cross. The values are the digits of a position key.
enum class Mark { Empty = 0, Ring = 1, Cross = 2 };

}  // namespace zulvara
