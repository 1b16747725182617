#pragma once
// Qualto's help window: its texts, and each Help item's arrangement of the window
// (its size, the Close button's place, the parts it shows, their captions, the help
// texts and pictures it loads). Every item first hides what the item before showed.
// Pictures are SVG files of the program folder under the help's base names.
#include <string>

#include "qualto/data/core/qto_data.h"
#include "qualto/data/core/qto_window_port.h"

namespace ft::qto {

// The help pictures in the program folder.
inline constexpr const char* kTwoComponentPicture = "qto-hlp3.svg";  // "Two Components" tab, loaded with the window
inline constexpr const char* kMappingPicture = "qto-hlp4.svg";       // "Two C. - Mapping" tab
inline constexpr const char* kThreeComponentPicture = "qto-hlp5.svg";  // "Three Components" tab
inline constexpr const char* kFileFormatPicture = "file-format.svg";

// What the help window does beyond its controls: its outer size and its pictures.
class HelpWindowHost {
public:
    virtual ~HelpWindowHost() = default;
    // Width and height of the window, twips.
    virtual void resizeHelpWindow(int width, int height) = 0;
    // The picture file of the program folder into a picture control of the help
    // window; false when it cannot be loaded (the control keeps its picture).
    virtual bool loadHelpPicture(const std::string& control, const std::string& file) = 0;
};

// The texts of the items.
std::string scopeText();
std::string tipsText();
std::string fileFormatsUpperText();
std::string fileFormatsLowerText();
std::string aboutText();
inline constexpr const char* kOneComponentTip =
    "     The 'One Component' option has not real role in treating populations, it has mainly a training "
    "function. Study first Qualto with this settings, how the fitting works, what is the shape of the frequency "
    "and cummulative curves of the different models. ";

// The message of a help picture missing at an item, and at the window's load.
std::string missingHelpPicturesText();
std::string missingTwoComponentPictureText();
inline constexpr const char* kHelpMessageTitle = "SARVEL ";

// Help menu item: shows the help window arranged for it (1 Scope of this Program,
// 2 Tips for Usage, 3 Color Code, 5 File Formats, 6 References, 10 About; any other
// index shows the window empty but for Close). A picture that cannot be loaded
// stops the item with the message; what was set before it stays.
void showHelpItem(const QtoData& d, QtoWindowPort& port, HelpWindowHost& host, int index);

// The window's load step: the picture of the "Two Components" tab; port: the help
// window's own, for the message.
void loadHelpWindow(ControlPort& port, HelpWindowHost& host);

}  // namespace ft::qto
