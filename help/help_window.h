#pragma once

#include "assets/pictures.h"
#include "platform/controls.h"
#include "platform/window.h"

namespace zulvara {

/// The help window. Its button only hides it; its close box unloads it, so that it comes back centred.
class Form2 final : public Window {
public:
    Form2();

private:
    void Form_Load() override;
    void Command1_Click();

    Image Image1{*this, BannerPicture, {120, 120, 6705, 1215}, Display::Stretched};
    Label Label1{*this, "Label1", {120, 1440, 6615, 4335}, Align::Left, Frame::None, Lines::Wrapped};  // the help text
    Button Command1{*this, "ОК", {120, 5880, 6615, 375}};
};

}  // namespace zulvara
