#include "platform/ui/services.h"

namespace ft {

QtServices::QtServices(QString programName) : messageBox(nullptr, std::move(programName)) {}

void QtServices::setDialogParent(QWidget* parent) {
    messageBox.setParent(parent);
    fileDialog.setParent(parent);
    printSetup.setParent(parent);
}

}  // namespace ft
