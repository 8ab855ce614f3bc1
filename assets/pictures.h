/*
 * Gives each picture file a compile-time name, so that windows refer to a constant instead of
 * repeating a file name.
 */
#pragma once

#include "platform/picture.h"

namespace zulvara {

inline constexpr Picture BlankPicture{"blank.bmp"};
inline constexpr Picture RingPicture{"ring.bmp"};
inline constexpr Picture CrossPicture{"cross.bmp"};
inline constexpr Picture IconPicture{"icon.ico"};
inline constexpr Picture LogoPicture{"logo.ico"};
inline constexpr Picture BannerPicture{"banner.bmp"};

}  // namespace zulvara
