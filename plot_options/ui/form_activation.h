#pragma once
// When a window's activation step runs: each time the user comes back to it from
// another window of the program. Coming back from a message box or a file dialog that
// the window itself opened, or from another program, is no such return: what the user
// typed stays in the boxes.
class QWidget;

namespace ft {

class FormActivation {
public:
    // From the window's changeEvent on an activation change: whether the activation
    // step is to run now.
    bool activationChanged(const QWidget& window);

private:
    bool leftForOwnWindow_ = false;
};

}  // namespace ft
