#pragma once
// The option buttons of one control array ("optKinPar(0)", "optKinPar(1)") exclude
// each other; those of two arrays in one container do not, as the AFTInv window wants
// its kinetic parameter and its file type chosen apart.
#include <functional>
#include <map>
#include <string>

class QButtonGroup;
class QWidget;

namespace ft {

class OptionArrays {
public:
    // Every option button of made with an element number joins its array's group.
    OptionArrays(const std::map<std::string, QWidget*>& made, QWidget& owner);

    // The element number of the array's chosen option, -1 for none.
    int checkedIndex(const std::string& array) const;
    // No option of the array chosen.
    void clear(const std::string& array);
    // A click on an element of the array, with its number.
    void onClick(const std::string& array, std::function<void(int index)> handler);

private:
    QButtonGroup* group(const std::string& array) const;
    std::map<std::string, QButtonGroup*> groups_;
};

}  // namespace ft
