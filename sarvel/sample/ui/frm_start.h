#pragma once
// The start window: chooses the settings file the program works with, the default
// one of the program folder or one the user picks. A successful read opens the main
// window and closes this one; a failed read or a cancelled choice keeps it open so
// that the user can try again.
#include <QWidget>

#include "sarvel/sample/ui/sarvel_context.h"

class QPushButton;

namespace ft {

class PictureBox;

class FrmStart : public QWidget {
    Q_OBJECT
public:
    explicit FrmStart(SarvelContext& ctx, QWidget* parent = nullptr);

public slots:
    void cmdDefault_Click();
    void cmdSpecial_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void drawPicture();
    void openMainWindow();

    SarvelContext& ctx_;
    PictureBox* picture1_ = nullptr;
    QPushButton* cmdDefault_ = nullptr;
    QPushButton* cmdSpecial_ = nullptr;
    bool centred_ = false;
};

}  // namespace ft
